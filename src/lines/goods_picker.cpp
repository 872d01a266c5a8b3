/*
 * Lists the goods and services of the current warehouse and reports the chosen one through the
 * callbacks in the setup. init prepares the columns and the query, then brings back the sort and
 * possibly the row of the last use. When the window regains focus, aktualizuj compares the title
 * with the applied one, so a changed warehouse or show-all switch rebuilds the list. Choosing,
 * cancelling and scanning close the window before they call back. A picker that is not modal can
 * be found through oInstance while it is open.
 */
#include "lines/goods_picker.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/default_warehouse.h"
#include "data/codes.h"
#include "goods/goods_editor.h"
#include "lines/current_warehouse.h"
#include "lines/show_all_switch.h"
#include "navigation/goods.h"
#include "platform/ui/search_window.h"

namespace sp {
namespace {

// Consulted only when everything is shown: these documents then list services beside goods, the
// others goods alone.
constexpr SymbolGroup takingServices{"WZ", "WZ+", "PZ", "KWZ", "KPZ", "RR",  "KRR", "ZD",  "ZO",
                                     "OF", "PR",  "FW", "KFW", "FP",  "KFP", "FA",  "FA+", "KFA"};
// Consulted when the list is limited to what is available. These documents show services whatever
// their stock.
constexpr SymbolGroup servicesAlwaysAvailable{"WZ", "WZ+", "PZ", "RR"};
constexpr SymbolGroup internalIssues{"RW", "MM-"};

struct Selection {
    Condition rows;
    std::string kind = "towar bądź usługę";
};

// The order of the tests matters, with servicesOnly above everything. In the limited list a
// service with a stock of 0 appears for WZ but not for FA, which asks for stock alone; RW shows
// goods in stock and no services.
Selection selectionFor(const Symbol& symbol, bool servicesOnly, bool everything) {
    const Condition goods = towar::TOWAR == true;
    const Condition services = towar::TOWAR == false;
    const Condition inStock = towar::STAN > 0;
    if (servicesOnly) return {services, "usługę"};
    // Selection{} has an empty condition, so the warehouse's rows are not narrowed further.
    if (everything) return symbol.in(takingServices) ? Selection{} : Selection{goods, "towar"};
    if (symbol.in(servicesAlwaysAvailable)) return {services || inStock};
    if (symbol.in(internalIssues)) return {goods && inStock, "towar"};
    return {inStock};
}

struct LastUse {
    std::string sortedBy;
    std::optional<GoodsKey> chosen;
};

LastUse& lastUse(const GoodsPickerSetup& setup) {
    // Lives as long as the program and is not stored. Pickers with the same key share an entry,
    // and a reference to it stays valid because a std::map does not move its elements.
    static std::map<std::string, LastUse> uses;
    return uses[setup.memoryKey.empty() ? setup.layoutKey : setup.memoryKey];
}

// Weak, so that this record does not keep a closed picker alive.
std::weak_ptr<OknoWyboruTowaru> openPicker;

}  // namespace

PrzegladarkaWyboruTowaru::PrzegladarkaWyboruTowaru(Window& window, Symbol symbol, bool servicesOnly)
    : window_(window), symbol_(std::move(symbol)), servicesOnly_(servicesOnly) {}

void PrzegladarkaWyboruTowaru::useColumns(const std::vector<PickerColumn>& columns, const PickerPrices& prices) {
    using enum PickerColumn;
    for (const PickerColumn which : columns) {
        std::optional<Column<Row>> column = pickerColumn(which, prices);
        if (!column) continue;
        // The headings are noted before the column is moved into the grid. Stock columns can then
        // be hidden by name, and only index, name and EAN can be restored as a sort.
        if (which == Available || which == Minimum || which == Reserved) stockColumns_.push_back(column->heading);
        if (which == Index || which == Name || which == Ean) sharedSorts_.push_back(column->heading);
        addColumn(std::move(*column));
    }
}

void PrzegladarkaWyboruTowaru::restoreSort(const std::string& column) {
    // The remembered column may be missing from this picker or be one that is not shared, such as
    // a price. The order by index then stays.
    if (std::ranges::count(sharedSorts_, column) > 0) indeksuj(column);
}

void PrzegladarkaWyboruTowaru::aktualizuj() {
    for (const std::string& column : stockColumns_) {
        // Done on every call, before the title is compared, because it depends on the kind of
        // warehouse and not on the text of the title.
        showColumn(column, settings().nDomyslnySpichrzTyp != warehouse_kind::services);
    }
    const Selection selection = selectionFor(symbol_, servicesOnly_, lPokazWszystkie);
    const std::string title = "Wybierz " + selection.kind + pickerTitleEnding(lPokazWszystkie);
    // The title names all that the rows depend on.
    if (std::exchange(appliedTitle_, title) == title) return;
    // Reached on the first call and after a change of warehouse or of lPokazWszystkie. Regaining
    // focus alone leaves the query as it is.
    setQuery(goodsOfCurrentWarehouse().where(selection.rows));
    window_.setTitle(title);
}

void PrzegladarkaWyboruTowaru::follow(const std::shared_ptr<OknoEdycji>& editor) {
    if (!editor) return;
    editor->bNaOK = window_.guarded([this](const Row& stored) {
        // A new item has to be in the grid before goTo can find it.
        refreshAll();
        goTo(stored.id());
    });
}

void PrzegladarkaWyboruTowaru::nowy() {
    follow(servicesOnly_ ? EdycjaTowarow::nowaUsluga() : EdycjaTowarow::nowyTowar());
}

void PrzegladarkaWyboruTowaru::edytuj() {
    if (const auto goods = current()) {
        follow(EdycjaTowarow::edytuj(GoodsKey::of(*goods),
                                     servicesOnly_ ? "Edycja danych usługi" : "Edycja danych towaru"));
    }
}

void PrzegladarkaWyboruTowaru::klonuj() {
    if (const auto goods = current()) {
        follow(EdycjaTowarow::klonuj(GoodsKey::of(*goods), servicesOnly_ ? "Klonowanie usługi" : "Klonowanie towaru"));
    }
}

void PrzegladarkaWyboruTowaru::wyszukaj() {
    using namespace towar;
    OknoSzukania::open(*this,
                       {{"Indeks", {INDEX}}, {"Nazwa", {NAZWA}}, {"Symbol PKWiU/PKOB", {SWW}}, {"EAN-13", {EAN13}}});
}

void PrzegladarkaWyboruTowaru::rezerwacje() {
    if (const auto goods = current()) navigation::showReservations(GoodsKey::of(*goods));
}

// The base class reads `setup` before it is moved into setup_, and the grid then reads setup_. So
// setup_ has to be declared before przegladarka_ in the class.
OknoWyboruTowaru::OknoWyboruTowaru(GoodsPickerSetup setup)
    : OknoModalne("Wybierz towar", {795, 480}, setup.modal ? Kind::Dialog : Kind::Floating),
      setup_(std::move(setup)),
      przegladarka_(*this, setup_.symbol, setup_.servicesOnly) {}

std::shared_ptr<OknoWyboruTowaru> OknoWyboruTowaru::oInstance() {
    const auto picker = openPicker.lock();
    // A closed window may still be held by someone, so a successful lock() does not prove that the
    // picker is open.
    return picker && !picker->closed() ? picker : nullptr;
}

bool OknoWyboruTowaru::init() {
    // Done here because shared_from_this() does not work in a constructor. Modal pickers are not
    // registered.
    if (!setup_.modal) openPicker = std::static_pointer_cast<OknoWyboruTowaru>(shared_from_this());
    // The stored switch is read only if the picker has the button to change it; otherwise the user
    // could not get back from it.
    if (std::ranges::count(setup_.buttons, PickerButton::All) > 0) {
        przegladarka_.lPokazWszystkie = ShowAllSwitch(setup_.layoutKey).stored(true);
    }
    rememberLayout(setup_.layoutKey);

    przegladarka_.useColumns(setup_.columns, setup_.prices);
    if (setup_.marksIndividualPrices) przegladarka_.colorBlock = individualPriceColors(setup_.prices.customer);
    przegladarka_.aktualizuj();
    // The sort and the row can be restored only after aktualizuj has set the query.
    const LastUse& last = lastUse(setup_);
    przegladarka_.restoreSort(last.sortedBy);
    if (last.chosen && Opcje().ZapamietajPozycjeWyboruTowaru) przegladarka_.seek(last.chosen->matches());
    przegladarka_.itemSelected = [this] { wybierz(); };
    form().place(przegladarka_, {10, 75, 775, 395}).setInputFocus();

    ramka_.dodaj({"Wybierz", Icon::Ok, Key::F2, przegladarka_.itemSelected});
    for (const PickerButton which : setup_.buttons) ramka_.dodaj(buttonFor(which));
    ramka_.dodaj({"Anuluj", Icon::Cancel, Key::F10, [this] { anuluj(); }});
    // Half of all the buttons, rounded up, counting "Wybierz" and "Anuluj": 6 from the setup make
    // 8 and give (6 + 3) / 2 = 4, and 5 make 7 and give 4 as well.
    ramka_.rozmiesc(static_cast<int>(setup_.buttons.size() + 3) / 2);
    form().place(ramka_, {10, 5, 775, 62});
    return true;
}

Button OknoWyboruTowaru::buttonFor(PickerButton which) {
    const auto history = [this](auto show) {
        return przegladarka_.onCurrent(
            [this, show](const Row& goods) { show(GoodsKey::of(goods), setup_.prices.customer); });
    };
    const auto switchAll = [this] {
        ShowAllSwitch(setup_.layoutKey).toggle(przegladarka_.lPokazWszystkie);
        // Toggling does not move the focus, so the refresh that goes with regaining it is called
        // directly.
        focusRegained();
    };
    switch (which) {
        case PickerButton::New: return {"Nowy", Icon::New, Key::F3, [this] { przegladarka_.nowy(); }};
        case PickerButton::Clone: return {"Klonuj", Icon::Clone, Key::None, [this] { przegladarka_.klonuj(); }};
        case PickerButton::Edit: return {"Edytuj", Icon::Edit, Key::F4, [this] { przegladarka_.edytuj(); }};
        case PickerButton::Turnover:
            return {"Obroty", Icon::Turnover, Key::None, history(navigation::showTurnoverHistory)};
        case PickerButton::Sales: return {"Sprzedaż", Icon::Sales, Key::F6, history(navigation::showSalesHistory)};
        case PickerButton::Search: return {"Wyszukaj", Icon::Search, Key::F7, [this] { przegladarka_.wyszukaj(); }};
        case PickerButton::All: return {"Wszystko", Icon::All, Key::F8, switchAll};
        case PickerButton::Reservations:
            return {"Rezerwacje", Icon::Reserve, Key::None, [this] { przegladarka_.rezerwacje(); }};
        // No refresh is needed here. When the focus comes back, aktualizuj finds another warehouse
        // in the title and sets the query again.
        case PickerButton::Warehouse: return {"Spichrz", Icon::Warehouse, Key::F9, [] { ZmienSpichrz(); }};
    }
    throw std::logic_error("Unknown picker button");
}

void OknoWyboruTowaru::focusRegained() {
    przegladarka_.aktualizuj();
    przegladarka_.setInputFocus();
}

void OknoWyboruTowaru::closing() {
    // The sort is kept however the window closes, whereas the chosen goods are remembered only in
    // wybierz.
    lastUse(setup_).sortedBy = przegladarka_.sortedBy();
}

void OknoWyboruTowaru::wybierz() {
    const std::optional<Row> goods = przegladarka_.current();
    // Without a current row there are three outcomes: chosenNothing is called if it was given,
    // else a modal picker stays open and any other is cancelled.
    if (!goods && setup_.chosenNothing) {
        destroy();
        return setup_.chosenNothing();
    }
    if (!goods) return setup_.modal ? void() : anuluj();
    // Copied out while the window is still open, since the callback gets the key after destroy().
    const GoodsKey key = GoodsKey::of(*goods);
    lastUse(setup_).chosen = key;
    destroy();
    if (setup_.chosen) setup_.chosen(key);
}

void OknoWyboruTowaru::anuluj() {
    // Keeps a second call from reporting the cancellation again, or from reporting one after a
    // choice.
    if (closed()) return;
    destroy();
    if (setup_.cancelled) setup_.cancelled();
}

bool OknoWyboruTowaru::barcode(const std::string& code) {
    if (setup_.scanned) {
        destroy();
        setup_.scanned(code);
    }
    // The code counts as handled even without a `scanned` callback; the picker then simply stays
    // open.
    return true;
}

}  // namespace sp
