/*
 * Works out what documents are worth, from single lines up to stored totals. Line values are first
 * summed by VAT code in `wartoscDokumentu`; `sumyDokumentu` then splits each sum into net and VAT
 * and adds up the document. The versions that take a key read the header and lines and pass them
 * to those that take rows. `zapiszWartoscDokumentu` is the one function here that writes to
 * storage. A `Restriction` is applied while lines are summed, so totals made from those sums cover
 * only the chosen amounts.
 */
#include "suite/business/document_values.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "suite/business/currency.h"

namespace sp::FunkcjeSpichrzu {
namespace {

bool isCorrection(const Row& line) {
    return Symbol(line[line::SYMBOL]).isCorrection();
}

bool isSubstrate(const Row& line) {
    // The symbol is tested first, so `ILOSC_RZ` is read only from a "PR" line. Such a line with a
    // negative `ILOSC_RZ` adds nothing to the document's value.
    return line[line::SYMBOL] == "PR" && line[obrotyt::ILOSC_RZ] < 0;
}

bool counts(const Row& line, const Restriction& only) {
    if (isSubstrate(line)) return false;
    if (only.goods && GoodsKey::of(line) != *only.goods) return false;
    // The scheme comes last because finding it takes a lookup of the item and perhaps of its
    // warehouse, which is needless when no scheme was asked for.
    return !only.scheme || schematKsiegowania(GoodsKey::of(line)) == *only.scheme;
}

/// The part of a line of a margin invoice that bears VAT.
Decimal taxedMargin(const Row& header, const Row& line) {
    // The purchase cost is converted to the document's currency unrounded and rounded once, below,
    // for the whole line.
    const Decimal cost = Kursy::przeliczOdwrotnieBezZaokraglenia(line[line::ILOSC] * line[obrotyt::CENA_ZAK],
                                                                 header[header::KURS], header[header::WALUTA]);
    // A line sold for 100 that cost 70 has a margin of 30. One sold for 60 at the same cost has 0,
    // as a loss must not reduce the VAT of other lines.
    return std::max(wartosc(line) - zaokraglij(cost, 2), Decimal(0));
}

}  // namespace

Decimal cenaPoRabacie(Decimal price, Decimal discount) {
    // A price of 10 becomes 8.50 at a discount of 15, and 11 at a discount of -10. The result is
    // rounded even when there is no discount.
    return zaokraglij(discount.isZero() ? price : price * (100 - discount) / 100, settings().SpichrzIMPP);
}

Decimal wartosc(Decimal quantity, Decimal price, Decimal discount) {
    // The price is rounded before it is multiplied. With two price decimals, 9.99 less 15% is
    // 8.49, so 100 pieces are worth 849.00, not 849.15.
    return zaokraglij(quantity * cenaPoRabacie(price, discount), 2);
}

Decimal wartosc(const Row& line) {
    // In a correction `ILOSC` is the change in quantity, not the new quantity. With 10 pieces
    // before, a change of -2 and an undiscounted price of 5 throughout, the line is worth 40 - 50
    // = -10.
    if (isCorrection(line)) return wartoscPoKorekcie(line) - wartoscPrzedKorekta(line);
    return wartosc(line[line::ILOSC], line[line::CENA], line[line::RABAT]);
}

Decimal wartoscPrzedKorekta(const Row& line) {
    return wartosc(line[obrotyt::ILOSC_RZ], line[obrotyt::CENA_RZ], line[obrotyt::RABAT_RZ]);
}

Decimal wartoscPoKorekcie(const Row& line) {
    return wartosc(line[obrotyt::ILOSC_RZ] + line[line::ILOSC], line[line::CENA], line[obrotyt::RABAT_RZ]);
}

bool fakturaMarza(const Row& header) {
    // The column is checked first because headers of other tables, which have no `FAKTURAT`, come
    // here too.
    return header.table().has(obrotyd::FAKTURAT) && !header[obrotyd::FAKTURAT].empty();
}

ValuesByRate wartoscDokumentu(const Row& header, const std::vector<Row>& lines, const Restriction& only) {
    ValuesByRate values;
    const auto add = [&](int code, Decimal amount) {
        // The code is compared as the line stores it, before `sumyDokumentu` translates it to the
        // document's date.
        if (!only.code || code == *only.code) values[StawkiVat::positionOf(code)] += amount;
    };

    const bool marginScheme = fakturaMarza(header);
    for (const Row& line : lines) {
        if (!counts(line, only)) continue;
        if (marginScheme) {
            const Decimal margin = taxedMargin(header, line);
            add(line[line::STAWKAVAT], margin);
            // The rest of the line goes under the code for amounts not subject to VAT, so both
            // parts together still make the line's value: 30 and 70 for a sale of 100 with a
            // margin of 30.
            add(vat_code::notSubject, wartosc(line) - margin);
        } else if (isCorrection(line)) {
            add(line[line::STAWKAVAT], wartoscPoKorekcie(line));
            // The old value is taken off under its old code. If only the code changes on a line
            // worth 100, the new code gets 100 and the old one -100, which a single difference of
            // 0 would hide.
            add(line[obrotyt::STAWKA_RZ], -wartoscPrzedKorekta(line));
        } else {
            add(line[line::STAWKAVAT], wartosc(line));
        }
    }
    return values;
}

ValuesByRate wartoscDokumentu(const DocumentKey& key, const Restriction& only) {
    const auto header = findHeader(key);
    return header ? wartoscDokumentu(*header, linesOf(key).all(), only) : ValuesByRate();
}

DocumentTotals sumyDokumentu(const Row& header, const ValuesByRate& values) {
    const Date date = header[header::DATA_DOK];
    const Date delivery = header.table().has(obrotyd::DATA_DOST) ? header[obrotyd::DATA_DOST] : Date();
    const bool grossPrices = header[header::CENA_BRT];

    DocumentTotals totals;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A code whose amounts cancel out is left out of `rates`, just like one that was never
        // used.
        if (values[i].isZero()) continue;
        const int code = StawkiVat::wDacie(StawkiVat::wszystkieStawki[i], delivery, date);
        // VAT is computed once from the sum for each code, not line by line, so rounding
        // differences don't pile up with the number of lines.
        const Decimal vat = StawkiVat::vatOf(values[i], grossPrices, code, date);
        // With gross prices the net is what remains after VAT, so net and VAT add up exactly to
        // the amount that was priced.
        const Decimal net = grossPrices ? values[i] - vat : values[i];
        totals.rates.push_back({code, net, vat});
        totals.net += net;
        totals.vat += vat;
    }
    totals.gross = totals.net + totals.vat;
    return totals;
}

DocumentTotals sumyDokumentu(const Row& header, const std::vector<Row>& lines, const Restriction& only) {
    return sumyDokumentu(header, wartoscDokumentu(header, lines, only));
}

DocumentTotals sumyDokumentu(const DocumentKey& key, const Restriction& only) {
    const auto header = findHeader(key);
    return header ? sumyDokumentu(*header, linesOf(key).all(), only) : DocumentTotals();
}

NetAndGross wartoscDokumentuNettoIBrutto(const DocumentKey& key, std::optional<bool> grossPrices) {
    auto header = findHeader(key);
    if (!header) return {};
    // The basis has to be replaced before the totals are made, since `sumyDokumentu` reads it from
    // the header. Nothing here saves the change.
    if (grossPrices) (*header)[header::CENA_BRT] = *grossPrices;
    const DocumentTotals totals = sumyDokumentu(*header, linesOf(key).all());
    return {totals.net, totals.gross};
}

Decimal wartoscDokumentuNetto(const DocumentKey& key, const Restriction& only) {
    return sumyDokumentu(key, only).net;
}

Decimal wartoscDokumentuBrutto(const DocumentKey& key, const Restriction& only) {
    return sumyDokumentu(key, only).gross;
}

Decimal wartoscZamowieniaNetto(const DocumentKey& order) {
    return wartoscDokumentuNetto(order);
}

Decimal wartoscZamowieniaBrutto(const DocumentKey& order) {
    return wartoscDokumentuBrutto(order);
}

Decimal wartoscOfertyNetto(const DocumentKey& offer) {
    return wartoscDokumentuNetto(offer);
}

Decimal wartoscOfertyBrutto(const DocumentKey& offer) {
    return wartoscDokumentuBrutto(offer);
}

NetAndGross zapiszWartoscDokumentu(const DocumentKey& key) {
    const auto found = findHeader(key);
    if (!found) return {};
    // The header is locked before the totals are computed, and they are computed from the locked
    // row that is then saved.
    LockedRow header = lock(*found);
    const DocumentTotals totals = sumyDokumentu(header, linesOf(key).all());
    header[header::WARTOSC_D] = totals.net;
    if (header.table().has(obrotyd::WARTOSC_F)) header[obrotyd::WARTOSC_F] = totals.gross;
    header.save();
    return {totals.net, totals.gross};
}

std::string schematKsiegowania(const GoodsKey& goods) {
    // An item that isn't found and one with a blank scheme are treated alike: both fall through to
    // the warehouse.
    if (const auto item = findGoods(goods); item && !(*item)[towar::SCHEMATKS].empty())
        return (*item)[towar::SCHEMATKS];
    const auto warehouse = findWarehouse(goods.warehouse);
    return warehouse ? (*warehouse)[spichrz::SCHEMATKS] : "";
}

std::vector<std::string> schematyKsiegowaniaDokumentu(const std::vector<Row>& lines) {
    std::vector<std::string> schemes;
    for (const Row& line : lines) {
        std::string scheme = schematKsiegowania(GoodsKey::of(line));
        // A linear search keeps the order of first appearance, which a sorted set would lose. A
        // blank scheme is listed too.
        if (std::ranges::find(schemes, scheme) == schemes.end()) schemes.push_back(std::move(scheme));
    }
    return schemes;
}

std::vector<std::string> schematyKsiegowaniaDokumentu(const DocumentKey& key) {
    return schematyKsiegowaniaDokumentu(linesOf(key).all());
}

}  // namespace sp::FunkcjeSpichrzu
