/*
 * Gathers what the kinds of sheet share: the table behind a mode, the order of its rows, the
 * parameters it was made with and its worth. Parameters are recovered from the first stored row
 * and can then be put into words by describe. Sums are built from amounts already rounded per row,
 * so they agree with the single rows.
 */
#include "stocktaking/sheet.h"

#include <algorithm>

#include "platform/values/text.h"

namespace sp {
namespace {

using namespace sheet;

std::string basisText(int basis) {
    switch (basis) {
        case price_basis::purchase: return " według cen zakupu";
        case price_basis::sale: return " według cen sprzedaży";
        case price_basis::weighted: return " według cen ważonych";
        default: return {};
    }
}

}  // namespace

const Table& sheetTable(SheetMode mode) {
    if (mode == SheetMode::Stocktaking) return remanent::table;
    return mode == SheetMode::VatList ? arkuszv::table : arkuszi::table;
}

std::string sheetName(SheetMode mode) {
    if (mode == SheetMode::Stocktaking) return "Przygotowanie i rozliczenie inwentaryzacji";
    return mode == SheetMode::VatList ? "Spis z natury dla celów VAT" : "Spis z natury";
}

Query sheetRows(SheetMode mode) {
    return from(sheetTable(mode)).orderBy({SPICHRZ, INDEX, CENA, STAWKAVAT});
}

SheetParameters SheetParameters::stored(SheetMode mode) {
    // By order of entry, since a row added by hand records no parameters.
    const auto first = from(sheetTable(mode)).first();
    // An empty sheet answers the defaults, whose basis of 0 makes describe say only "ostatnio
    // utworzony".
    if (!first) return {};
    return {(*first)[DATA], (*first)[KATEGORIA], (*first)[WSZYS_M], (*first)[SPICHRZ]};
}

std::string SheetParameters::describe(SheetMode mode, const std::optional<std::string>& warehouseName) const {
    if (basis == 0) return "ostatnio utworzony";
    std::string day = "na dzień " + date.toString();
    if (mode == SheetMode::VatList) return day;
    const std::string scope = allWarehouses
                                  ? "Wszystkie spichrzy"
                                  : "Spichrz " + text::trim(warehouse) + (warehouseName ? " " + *warehouseName : "");
    return scope + " " + day + basisText(basis);
}

Decimal bookValue(const Row& row) {
    return zaokraglij(row[ILOSC] * row[CENA], 2);
}

void SheetTotals::add(const Row& row) {
    // Rounding comes before adding: two rows of 1 at 1.004 make 2.00, not 2.01.
    net += bookValue(row);
    vat += row[VAT];
}

SheetTotals SheetTotals::of(const Query& rows) {
    SheetTotals totals;
    for (const Row& row : rows.only({ILOSC, CENA, VAT}).rows()) totals.add(row);
    return totals;
}

std::vector<RateAmount> amountsByRate(const Query& rows) {
    std::vector<RateAmount> amounts;
    for (const Row& row : rows.only({STAWKAVAT, NETTO, VAT}).rows()) {
        auto amount = std::ranges::find(amounts, row[STAWKAVAT], &RateAmount::code);
        // Inserting at the end keeps the order of first occurrence. The iterator must be replaced
        // by the result, since the vector may have moved its elements.
        if (amount == amounts.end()) amount = amounts.insert(amount, {.code = row[STAWKAVAT]});
        amount->net += row[NETTO];
        amount->vat += row[VAT];
    }
    return amounts;
}

}  // namespace sp
