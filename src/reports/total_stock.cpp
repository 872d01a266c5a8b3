/*
 * Adds up the goods register across warehouses and lists the sums in a window. totalStockRows()
 * makes one pass over the register, and init() calls it once to fill the grid.
 */
#include "reports/total_stock.h"

#include "data/goods_tables.h"
#include "platform/ui/dialogs.h"
#include "reports/cells.h"
#include "reports/grouping.h"

namespace sp {

std::vector<TotalStockRow> totalStockRows() {
    using namespace towar;
    const Query goods = from(table).where(TOWAR == true).only({INDEX, JM, NAZWA, SWW, STAN});
    OknoPostepu progress(goods.count(), "Trwa obliczanie łącznych stanów spichrzowych");
    // The unit is part of the key, so an index kept in two units gives two rows and their
    // quantities are not mixed.
    Groups<TotalStockRow, 2> groups;
    for (const Row& item : goods.rows()) {
        TotalStockRow& row = groups[{item[INDEX], item[JM]}];
        // The old sums are read before the row is overwritten: stocks of 5 and 7 give 12 in 2
        // warehouses.
        row = {item[INDEX], item[JM], item[NAZWA], item[SWW], row.stock + item[STAN], row.warehouses + 1};
        progress.zrob();
    }
    return std::move(groups).sorted();
}

bool RaportSpichrzu::init() {
    grid_.setColumns({
        {"Indeks", 20, &TotalStockRow::index, {.frozen = true}},
        {"Nazwa", 40, &TotalStockRow::name},
        {"Symbol\nPKWiU", 20, &TotalStockRow::classification},
        {"Stan", 14, &TotalStockRow::stock, quantityColumn()},
        {"Jednostka\nmiary", 12, &TotalStockRow::unit},
        {"Ilość spichrzów\nw których\nznajduje się towar", 10, &TotalStockRow::warehouses},
    });
    addButtons({printButton()});
    showRows(totalStockRows());
    return true;
}

}  // namespace sp
