/*
 * Builds the grid columns of a sheet: labels common to all modes, then the figures of a count or
 * of a valuation. Decimals and the choice of price columns are read from the settings while the
 * columns are built, so a changed setting shows only once they are built again.
 */
#include "stocktaking/sheet_columns.h"

#include "data/settings.h"
#include "goods/goods_texts.h"
#include "platform/values/text.h"

namespace sp {
namespace {

using namespace sheet;
using Columns = std::vector<Column<Row>>;

constexpr Color shortage{240, 173, 78};
constexpr Color surplus{51, 183, 122};

/// A warehouse is named in the first of its rows only, and so is an item that has several prices.
Columns labelColumns() {
    const auto warehouse = [](const Row& row, const Row* above) {
        return above && (*above)[SPICHRZ] == row[SPICHRZ] ? "" : row[SPICHRZ];
    };
    const auto ofItem = [](const Field<std::string>& field) {
        return [field](const Row& row, const Row* above) {
            // The whole key is compared, so the same index in another warehouse is written out
            // again. The first row has none above it and shows its labels.
            return above && GoodsKey::of(*above) == GoodsKey::of(row) ? "" : text::trim(row[field]);
        };
    };
    return {
        {sheetWarehouseColumn, 3, warehouse, {.frozen = true, .order = {SPICHRZ, INDEX, CENA, STAWKAVAT}}},
        {"Indeks", 20, ofItem(INDEX), {.frozen = true, .order = {INDEX}}},
        {"Nazwa", 45, ofItem(NAZWA), {.order = {NAZWA}}},
    };
}

Column<Row> quantity(std::string heading, CellOf<Row> cell) {
    return {std::move(heading), 14, std::move(cell), {.decimals = stockDecimals(), .right = true}};
}

Column<Row> price(std::string heading, const Field<Decimal>& field) {
    // The heading "Stwierdzono" serves both a quantity and a price, so the field's name gives the
    // price column an id of its own.
    return {std::move(heading), 14, field, {.id = std::string(field.name), .decimals = settings().SpichrzIMPP}};
}

Cell countedDifference(const Row& row) {
    // Equal quantities leave the cell empty instead of showing 0; 8 counted against 10 booked
    // shows -2.
    return row[ILOSC_S] == row[ILOSC] ? Cell() : Cell(row[ILOSC_S] - row[ILOSC]);
}

Columns countColumns() {
    Columns columns = {quantity("Stan", ILOSC), quantity("Stwierdzono", ILOSC_S)};
    if (Opcje().SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji) {
        columns.push_back(price("W cenie", CENA));
        columns.push_back(price("Stwierdzono", CENA_S));
    } else {
        // The counted price is shown even without the setting, because the editor still lets it be
        // entered for a row with no book stock.
        columns.push_back(price("W cenie", CENA_S));
    }
    columns.push_back(quantity("Różnica", countedDifference));
    return columns;
}

Columns valueColumns(SheetMode mode) {
    Columns columns = {quantity("Ilość", ILOSC), price("Cena", CENA)};
    if (mode == SheetMode::VatList) {
        const auto rate = [](const Row& row) { return FunkcjeSpichrzu::stawkaVAT(row[STAWKAVAT]); };
        columns.push_back({"Stawka\nVAT", 9, rate, {.right = true}});
        columns.push_back({"Wartość netto", 16, NETTO});
        columns.push_back({"Wartość VAT", 16, VAT});
    } else {
        // Worked out as it is shown, since net values are stored only on a list for VAT.
        columns.push_back({"Wartość", 16, bookValue});
    }
    return columns;
}

}  // namespace

std::vector<Column<Row>> sheetColumns(SheetMode mode) {
    Columns columns = labelColumns();
    const Columns figures = mode == SheetMode::Stocktaking ? countColumns() : valueColumns(mode);
    columns.insert(columns.end(), figures.begin(), figures.end());
    return columns;
}

RowColors differenceColors(const Row& row) {
    // Only quantities matter here: a row whose price alone was changed stays uncoloured.
    if (row[ILOSC] == row[ILOSC_S]) return {};
    return {.background = row[ILOSC] > row[ILOSC_S] ? shortage : surplus};
}

}  // namespace sp
