/*
 * Works out what a document line adds to a report: amountsOf turns the line into one amount, or
 * into a before and after pair for a correction, and the net and gross functions then convert the
 * price of each. Discounts are applied and rounded first, so VAT is worked out on a rounded price.
 */
#include "reports/line_amounts.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "suite/business/vat.h"

namespace sp {

Condition otherThan(const std::optional<GoodsKey>& goods) {
    return goods ? !goods->matches() : Condition();
}

Decimal discountedPrice(Decimal price, Decimal discount) {
    // A price of 80 with a discount of 25 gives 80 * 75 / 100 = 60.
    return zaokraglij(discount.isZero() ? price : price * (100 - discount) / 100, settings().SpichrzIMPP);
}

LineAmounts amountsOf(const Row& line, const Pairing& pairing) {
    using namespace obrotyt;
    const bool hasTwins = line.table().has(RABAT_RZ);
    const Decimal price = discountedPrice(line[CENA], line[hasTwins ? RABAT_RZ : RABAT]);
    if (!pairing.corrections.contains(line[SYMBOL])) return LineAmount{line[ILOSC], price, line[STAWKAVAT]};

    const LineAmount before{line[ILOSC_RZ], discountedPrice(line[CENA_RZ], line[RABAT_RZ]), line[STAWKA_RZ]};
    LineAmount after = before;
    if (before.quantity.isZero()) {
        after = {line[ILOSC], discountedPrice(line[CENA], line[pairing.discountFromZero]), line[STAWKAVAT]};
    } else if (line[STAWKAVAT] != before.vatCode) {
        after.vatCode = line[STAWKAVAT];
    } else if (line[ILOSC].isZero()) {
        after.price = price;
    } else {
        // On a correction ILOSC holds the change, not the new state: ILOSC_RZ 10 with ILOSC -3
        // gives the amounts -10 and 7, which sum to -3.
        after.quantity += line[ILOSC];
    }
    return {{-before.quantity, before.price, before.vatCode}, after};
}

Decimal netPriceOf(const LineAmount& amount, const ReportHeader& header, Date date) {
    if (!header.grossPrices || !oFirma().CzyWVAT) return amount.price;
    return FunkcjeSpichrzu::cenaNetto(amount.price, amount.vatCode, date);
}

Decimal grossPriceOf(const LineAmount& amount, const ReportHeader& header, Date date) {
    if (header.grossPrices || !oFirma().CzyWVAT) return amount.price;
    return FunkcjeSpichrzu::cenaBrutto(amount.price, amount.vatCode, date);
}

}  // namespace sp
