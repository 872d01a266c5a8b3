/*
 * Lets the user pick a warehouse from a grid and keeps the choice in the settings. Selecting a row
 * and pressing OK both end in `choose`, which stores the kind, leaves the code and the name to
 * `nameDefaultWarehouse` and then runs the caller's action.
 */
#include "core/default_warehouse.h"

#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "platform/values/text.h"

namespace sp {
namespace {

class DefaultWarehouseDialog : public OknoModalne {
public:
    explicit DefaultWarehouseDialog(Action then)
        : OknoModalne("Zmiana domyślnego spichrzu", {500, 470}), then_(std::move(then)) {}

private:
    bool init() override {
        warehouses_.setColumns({{"Spichrz", 13, spichrz::SPICHRZ}, {"Opis", 50, spichrz::OPIS}});
        warehouses_.setQuery(from(spichrz::table));
        warehouses_.indeksuj("Spichrz");
        // Starts on the present default, so that OK without a move keeps it.
        warehouses_.seek(spichrz::SPICHRZ == settings().cDomyslnySpichrz);
        warehouses_.itemSelected = [this] { choose(); };
        form().place(warehouses_, {10, 45, 480, 415});
        addOkCancel([this] { choose(); });
        return true;
    }

    void choose() {
        // With no current row, a blank one stands in and its values are stored.
        const Row warehouse = warehouses_.current().value_or(Row(spichrz::table));
        changeSettings([&](Settings& changed) { changed.nDomyslnySpichrzTyp = warehouse[spichrz::TYP]; });
        nameDefaultWarehouse(warehouse);
        destroy();
        // Runs once the settings are changed, so it finds the new warehouse there.
        if (then_) then_();
    }

    Action then_;
    ProstaPrzegladarka warehouses_;
};

}  // namespace

void ZmienSpichrz(Action then) {
    open<DefaultWarehouseDialog>(std::move(then));
}

void nameDefaultWarehouse(const Row& warehouse) {
    changeSettings([&](Settings& changed) {
        changed.cDomyslnySpichrz = warehouse[spichrz::SPICHRZ];
        changed.cDomyslnySpichrzNazwa = text::trim(warehouse[spichrz::OPIS]);
    });
    GOkno::Aktualizuj();
}

}  // namespace sp
