/*
 * Offers the norms of the current warehouse and hands the chosen product to a callback. The title
 * records which warehouse is loaded, so the query is set again only when the name in it no longer
 * matches. The last sort order and the last choice outlive the window and are restored by the next
 * one.
 */
#include "production/product_picker.h"

#include "core/default_warehouse.h"
#include "data/production_tables.h"
#include "lines/current_warehouse.h"
#include "platform/ui/search_window.h"
#include "production/norms.h"

namespace sp {
namespace {

// Shared by all production windows until the program ends.
std::string lastSort = "Indeks";
// Set when a product is chosen; cancelling leaves the earlier choice.
std::optional<GoodsKey> lastChoice;

}  // namespace

ProductPicker::ProductPicker(std::function<void(const GoodsKey&)> chosen)
    : OknoModalne("Wybierz produkt", {660, 480}), chosen_(std::move(chosen)) {}

bool ProductPicker::init() {
    using namespace produkt;
    przegladarka_.setColumns({{"Indeks", 20, PR_INDEX}, {"Opis", 30, OPIS}});
    przegladarka_.itemSelected = [this] { wybierz(); };
    form().place(przegladarka_, {10, 45, 640, 425});
    addButtons({
        {"Wybierz", Icon::Ok, Key::F2, przegladarka_.itemSelected},
        {"Wyszukaj", Icon::Search, Key::F7,
         [this] {
             OknoSzukania::open(przegladarka_, {{"Indeks", {PR_INDEX}}, {"Opis", {OPIS}}});
         }},
        {"Spichrz", Icon::Warehouse, Key::F9, [] { ZmienSpichrz(); }},
        {"Anuluj", Icon::Cancel, Key::F10, [this] { anuluj(); }},
    });
    rememberLayout("WprowadzanieProdukcjiWybierzProdukt");

    // Loads the title and the query first; the sort order and the seek below need rows to work on.
    focusRegained();
    if (!lastSort.empty()) przegladarka_.indeksuj(lastSort);
    // The remembered product is sought only if the option for it is on.
    if (lastChoice && Opcje().ZapamietajPozycjeWyboruTowaru) przegladarka_.seek(lastChoice->matchesAsProduct());
    return true;
}

void ProductPicker::focusRegained() {
    przegladarka_.setInputFocus();
    const std::string wanted = "Wybierz produkt [" + currentWarehouseName() + "]";
    if (title() == wanted) return;
    setTitle(wanted);
    przegladarka_.setQuery(norms::ofCurrentWarehouse());
}

void ProductPicker::closing() {
    lastSort = przegladarka_.sortedBy();
}

void ProductPicker::wybierz() {
    // The marked row is copied before the window closes. With none marked, the window closes and
    // the callback doesn't run.
    const std::optional<Row> norm = przegladarka_.current();
    destroy();
    if (!norm) return;
    const GoodsKey product = GoodsKey::productOf(*norm);
    lastChoice = product;
    chosen_(product);
}

}  // namespace sp
