/*
 * Feeds two grids from the same list of document lines, one taking the products and the other the
 * substrates. Both share a set of columns, in which the sign passed in picks the widths and turns
 * substrate quantities positive. Each update filters and numbers the lines anew.
 */
#include "production/production_grids.h"

#include "data/document_tables.h"
#include "data/settings.h"
#include "production/product_lines.h"

namespace sp {
namespace {

using namespace obrotyt;

std::vector<Column<ProductionRow>> columnsWithSign(int sign) {
    const bool products = sign > 0;
    using R = const ProductionRow&;
    const auto text = [](const Field<std::string>& field) { return [field](R row) { return row.line[field]; }; };
    // A substrate stored as -6 shows 6, and its value below is the price times 6.
    const auto quantity = [sign](R row) { return row.line[ILOSC] * sign; };
    return {
        {"Lp", products ? 4 : 3, &ProductionRow::number, {.frozen = true}},
        {"Spi", 6, text(SPICHRZ)},
        {"Indeks", 20, text(INDEX)},
        {"Cena",
         products ? 13 : 12,
         [](R row) { return row.blank() ? Cell() : Cell(row.line[CENA]); },
         {.decimals = settings().SpichrzIMPP, .right = true}},
        {"Ilość", 12, quantity, {.decimals = settings().ProdukcjaIMPP}},
        {"JM", 10, text(JM)},
        {"Wartość",
         16,
         [quantity](R row) { return row.blank() ? Cell() : Cell(row.line[CENA] * quantity(row)); },
         {.right = true}},
        {"Nazwa", 50, text(NAZWA)},
    };
}

std::vector<ProductionRow> rowsOf(const std::vector<Row>& lines, bool (*wanted)(const Row&)) {
    std::vector<ProductionRow> rows;
    for (const Row& line : lines) {
        // The number comes from the rows kept so far, so lines passed over leave no gaps.
        if (wanted(line)) rows.push_back({static_cast<int>(rows.size()) + 1, line});
    }
    return rows;
}

}  // namespace

PrzegladarkaProduktow::PrzegladarkaProduktow() {
    setColumns(columnsWithSign(1));
    aktualizuj({});
}

void PrzegladarkaProduktow::aktualizuj(const std::vector<Row>& lines) {
    std::vector<ProductionRow> products = rowsOf(lines, isProductLine);
    // A row that was never stored has the id 0, which is how blank() knows it.
    if (products.empty()) products.push_back({.line = Row(table)});
    // Worked out before the rows are moved away. With the third of three products marked, position
    // 2, and two left, 2 >= 2 sends the mark to the first row.
    const bool placeIsGone = position() >= std::ssize(products);
    setRows(std::move(products));
    if (placeIsGone) setPosition(0);
}

std::optional<Row> PrzegladarkaProduktow::currentLine() const {
    const std::optional<ProductionRow> row = current();
    if (!row || row->blank()) return std::nullopt;
    return row->line;
}

PrzegladarkaSubstratow::PrzegladarkaSubstratow() {
    setColumns(columnsWithSign(-1));
}

void PrzegladarkaSubstratow::aktualizuj(const std::vector<Row>& lines) {
    // Unlike the products, an empty list stays empty here.
    setRows(rowsOf(lines, isSubstrateLine));
}

}  // namespace sp
