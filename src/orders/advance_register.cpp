/*
 * Lists the whole table of advances without a filter and opens at its end; a chosen row leads to
 * its order, shown in preview mode.
 */
#include "orders/advance_register.h"

#include "data/order_tables.h"
#include "orders/order_window.h"
#include "registers/columns.h"

namespace sp {

PlanZaliczek::PlanZaliczek() : Plan("Zestawienie zaliczek", {400, 250}) {}

bool PlanZaliczek::init() {
    przegladarka_.setColumns({
        columns::documentNumber("Numer\nzamówienia"),
        {"Data\nzaliczki", 10, zaliczk::DATA_ZAL},
        {"Zaliczka", 15, zaliczk::ZALICZKA},
    });
    przegladarka_.setQuery(from(zaliczk::table));
    przegladarka_.itemSelected = przegladarka_.onCurrent([](const Row& advance) {
        // The advance carries its order's key, so the order opens without another look at the
        // table.
        open<NoweZamowienie>(EntryRequest{EntryMode::Preview, DocumentKey::of(advance)});
    });
    setGrid(przegladarka_);
    addButtons({{"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }}});
    przegladarka_.skoczNaKoniec();
    return true;
}

}  // namespace sp
