/*
 * Loads the substrates of a product into a grid that keeps at least one row. When there are none,
 * a blank row fills the place, so callers must ask hasSubstrates instead of counting rows.
 */
#include "production/norm_grid.h"

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/production_tables.h"
#include "data/settings.h"
#include "production/norms.h"

namespace sp {

PrzegladarkaNormProdukcji::PrzegladarkaNormProdukcji() {
    setColumns({
        {"Lp", 5, &NormRow::number, {.frozen = true}},
        {"Spi", 3, [](const NormRow& row) { return row.substrate.warehouse; }},
        {"Indeks", 20, [](const NormRow& row) { return row.substrate.index; }},
        {"Nazwa", 40, &NormRow::name},
        {"Ilość", 14, &NormRow::quantity, {.decimals = settings().ProdukcjaIMPP}},
        {"JM", 10, &NormRow::unit},
    });
    setRows({NormRow()});
}

void PrzegladarkaNormProdukcji::aktualizuj(const GoodsKey& product) {
    std::vector<NormRow> found;
    for (const Row& row : norms::substratesOf(product).all()) {
        const GoodsKey substrate = GoodsKey::substrateOf(row);
        // A substrate missing from the goods table is still listed, with the name and unit of an
        // empty goods row.
        const Row goods = findGoods(substrate).value_or(Row(towar::table));
        found.push_back(
            {static_cast<int>(found.size()) + 1, substrate, goods[towar::NAZWA], row[normyp::ILOSC], goods[towar::JM]});
    }
    hasSubstrates_ = !found.empty();
    if (found.empty()) found.emplace_back();

    // Computed before found is moved from. Deleting the last of five rows leaves position 4 with
    // size 4, so the grid returns to 0; position 2 would be kept.
    const bool placeIsGone = position() >= std::ssize(found);
    setRows(std::move(found));
    if (placeIsGone) setPosition(0);
}

}  // namespace sp
