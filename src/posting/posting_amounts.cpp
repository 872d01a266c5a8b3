/*
 * Works out net and VAT by rate for postings, and adds such lists together. Values in the
 * document's currency become złoty amounts in `obliczVat`; the functions that add and total work
 * on its results and convert nothing.
 */
#include "posting/posting_amounts.h"

#include <algorithm>

#include "data/document_fields.h"
#include "suite/business/currency.h"

namespace sp {

VatBasis VatBasis::of(const Row& header) {
    return {header[header::DATA_DOK], header[header::CENA_BRT], FunkcjeSpichrzu::fakturaMarza(header)};
}

PostingAmounts obliczVat(const Row& header, const ValuesByRate& values) {
    const auto inZloty = [&](Decimal amount) {
        return Kursy::przelicz(amount, header[header::KURS], header[header::WALUTA]);
    };
    PostingAmounts amounts = FunkcjeSpichrzu::sumyDokumentu(header, values).rates;
    for (RateAmount& amount : amounts) {
        // The sign is tested before conversion; the net amount stays as it was.
        if (amount.vat < 0 && FunkcjeSpichrzu::fakturaMarza(header)) amount.vat = 0;
        amount = {amount.code, inZloty(amount.net), inZloty(amount.vat)};
    }
    return amounts;
}

PostingAmounts addAmounts(PostingAmounts sum, const PostingAmounts& more) {
    for (const RateAmount& amount : more) {
        // Rates missing from `sum` are appended, so its own order is kept: A 100 and B 20 plus A
        // 50 and C 10 give A 150, B 20, C 10.
        const auto found = std::ranges::find(sum, amount.code, &RateAmount::code);
        if (found == sum.end()) {
            sum.push_back(amount);
        } else {
            found->net += amount.net;
            found->vat += amount.vat;
        }
    }
    return sum;
}

PostingAmounts polaczKwoty(const PostingAmounts& first, const PostingAmounts& second, const VatBasis& basis) {
    PostingAmounts merged = addAmounts(first, second);
    for (RateAmount& amount : merged) {
        const Decimal value = basis.grossPrices ? amount.gross() : amount.net;
        // With gross prices the gross sum is kept and net is the remainder: 123.00 at 23% gives
        // VAT 23.00 and net 100.00. With net prices the net sum is kept.
        const Decimal vat = StawkiVat::vatOf(value, basis.grossPrices, amount.code, basis.date);
        if (basis.marginScheme && vat < 0) {
            amount.vat = 0;
        } else {
            amount = {amount.code, basis.grossPrices ? value - vat : value, vat};
        }
    }
    return merged;
}

NetAndGross sumaZKwot(const PostingAmounts& amounts) {
    NetAndGross total;
    for (const RateAmount& amount : amounts) {
        total.net += amount.net;
        total.gross += amount.gross();
    }
    return total;
}

ValuesByRate withAdvancesAsRevenue(const Row& header, const std::vector<Row>& lines, const GoodsKey& advanceItem) {
    ValuesByRate values = FunkcjeSpichrzu::wartoscDokumentu(header, lines);
    // Lines that deduct an advance total below zero, so subtracting them adds: −500 raises the
    // value not subject to VAT by 500.
    values[StawkiVat::positionOf(vat_code::notSubject)] -=
        FunkcjeSpichrzu::sumyDokumentu(header, lines, {.goods = advanceItem}).net;
    return values;
}

}  // namespace sp
