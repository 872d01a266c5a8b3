/*
 * Shows sale prices at four levels in a grid, with the individual change next to each price, and
 * lets the user edit, delete, filter, search and print them. The subject given to the constructor
 * decides the title, the leading columns, the enabled filters and the search keys. Choosing
 * another customer, group or item does not reload the grid: the window is closed and a new one
 * opened for the new subject. Editing and deleting instead replace one row in place, with the row
 * handed back by the editor or by removeIndividualPrice.
 */
#include "prices/price_list.h"

#include "core/default_warehouse.h"
#include "goods/goods_field.h"
#include "lines/current_warehouse.h"
#include "lines/pickers.h"
#include "platform/ui/printout.h"
#include "platform/ui/search_window.h"
#include "prices/price_editor.h"
#include "suite/fields/customer_field.h"

namespace sp {
namespace {

// Code indexes the levels from 0 to levels - 1, while column ids and filter names count from 1.
// The prices, types and values of a row must hold at least this many entries.
constexpr int levels = 4;

// The first filled part wins: customer, then group, then goods. An empty subject adds nothing, so
// the title is "Cennik indywidualny" followed directly by the current warehouse in brackets.
std::string titleOf(const PriceListSubject& subject) {
    std::string whose;
    if (!subject.customer.empty()) {
        whose = " dla kontrahenta " + text::trim(subject.customer);
    } else if (!subject.group.empty()) {
        whose = " dla grupy kontrahentów " + text::trim(subject.group);
    } else if (subject.goods) {
        whose = " dla towaru " + text::trim(subject.goods->index);
    }
    return "Cennik indywidualny" + whose + " [" + currentWarehouseName() + "]";
}

std::string indexOf(const PriceListRow& row) {
    return row.goods.index;
}

}  // namespace

// The base class is initialised before subject_, so titleOf reads the subject before it is moved
// from.
PlanCennika::PlanCennika(PriceListSubject subject) : Plan(titleOf(subject), {795, 500}), subject_(std::move(subject)) {}

bool PlanCennika::init() {
    przegladarka_.setColumns(columns());
    przegladarka_.setRows(readPriceList(subject_));
    // Must be set before addButtons, because the "Zmień" button below is given this same handler.
    przegladarka_.itemSelected = przegladarka_.onCurrent([this](const PriceListRow& row) { edytuj(row); });
    setGrid(przegladarka_);
    setUpFilter();
    addButtons({
        {"Kontrahent", Icon::Customer, Key::F2, [this] { wybierzKontrahenta(); }},
        {"Grupa", Icon::Group, Key::None, [this] { wybierzGrupe(); }},
        {"Towar", Icon::Goods, Key::F3, [this] { wybierzTowar(); }},
        {"Zmień", Icon::Edit, Key::F4, przegladarka_.itemSelected},
        {"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }},
        {"Filtry", Icon::Filter, Key::F6, [this] { ustawFiltr(); }},
        {"Usuń", Icon::Delete, Key::F8, przegladarka_.onCurrent([this](const PriceListRow& row) { usun(row); })},
        {"Wyszukaj", Icon::Search, Key::None, [this] { wyszukaj(); }},
        {"Spichrz", Icon::Warehouse, Key::F9, [this] { zmienSpichrz(); }},
    });
    ramka().rozmiesc(5);
    return true;
}

// A subject that lists neither goods nor customers gets just the "Ind" mark and the price columns.
std::vector<Column<PriceListRow>> PlanCennika::columns() const {
    std::vector<Column<PriceListRow>> columns = {{"Ind", 3, &PriceListRow::individual, {.frozen = true}}};
    if (subject_.listsGoods()) {
        columns.push_back({"Indeks", 30, indexOf, {.frozen = true}});
        columns.push_back({"Nazwa", 60, &PriceListRow::name});
    } else if (subject_.listsCustomers()) {
        columns.push_back({"Nazwa skrócona\nkontrahenta", 25, &PriceListRow::customer, {.frozen = true}});
    }
    // Adds a price column and a change column per level; level 0 gets the ids "Cena 1" and "Zmiana
    // 1", which do not depend on the configurable caption. The lambdas copy level because the loop
    // variable is gone by the time the grid calls them.
    for (int level = 0; level < levels; ++level) {
        const std::string caption = priceLevelCaption(level, "\n");
        columns.push_back({caption,
                           12,
                           [level](const PriceListRow& row) { return row.prices[level]; },
                           {.id = "Cena " + std::to_string(level + 1), .decimals = settings().SpichrzIMPP}});
        columns.push_back({"Zmiana\n" + caption,
                           12,
                           [level](const PriceListRow& row) { return zmianaCeny(row.types[level], row.values[level]); },
                           {.id = "Zmiana " + std::to_string(level + 1), .right = true}});
    }
    return columns;
}

void PlanCennika::setUpFilter() {
    // Both sides are trimmed, so padding in the stored or the entered index does not prevent a
    // match.
    filtr_.add<PoleTowaru>("Indeks", [](const PriceListRow& row, const std::string& index) {
        return text::trim(row.goods.index) == text::trim(index);
    });
    // A list of customers is about a single item, so filtering by index would keep all rows or
    // none. The customer filter is switched off for a list of goods in the same way.
    filtr_.enable("Indeks", !subject_.listsCustomers());
    filtr_.add<PoleKlienta>("Kontrahent", [](const PriceListRow& row, const std::string& customer) {
        return text::trim(row.customer) == text::trim(customer);
    });
    filtr_.enable("Kontrahent", !subject_.listsGoods());
    filtr_.addChoice("Rodzaj", {{"Ceny indywidualne", [](const PriceListRow& row) { return row.individual; }},
                                {"Ceny normalne", [](const PriceListRow& row) { return !row.individual; }}});
    for (int level = 0; level < levels; ++level) {
        filtr_.addAmount("Cena sprzedaży " + std::to_string(level + 1), {9, settings().SpichrzIMPP},
                         [level](const PriceListRow& row) { return row.prices[level]; });
    }
    filtr_.addAmount("Stan spichrzowy", {9, settings().IloscIMPP, false, "j.m."}, &PriceListRow::stock);
}

// The subject is taken by value, so zmienSpichrz can pass subject_ itself and the new window still
// gets its own copy after this one is destroyed.
void PlanCennika::resetuj(PriceListSubject subject) {
    destroy();
    open<PlanCennika>(std::move(subject));
}

void PlanCennika::wybierzKontrahenta() {
    WybierzPozycje().wybierzKontrahenta(guarded([this](const std::string& name) { resetuj({.customer = name}); }));
}

void PlanCennika::wybierzGrupe() {
    WybierzPozycje().wybierzGrupeKontrahentow(guarded([this](const std::string& name) { resetuj({.group = name}); }));
}

void PlanCennika::wybierzTowar() {
    WybierzPozycje().wybierzTowar(guarded([this](const GoodsKey& goods) { resetuj({.goods = goods}); }));
}

// Goods are listed per warehouse, so a goods list is reopened with the same subject. A list of
// customers is tied to an item of the old warehouse, so the user has to choose an item again. With
// neither, there are no rows to renew and the title is enough.
void PlanCennika::zmienSpichrz() {
    ZmienSpichrz(guarded([this] {
        if (subject_.listsGoods()) return resetuj(subject_);
        if (subject_.listsCustomers()) return wybierzTowar();
        setTitle(titleOf(subject_));
    }));
}

void PlanCennika::edytuj(const PriceListRow& row) {
    // The index is captured when the editor opens, so the saved row returns to the place it was
    // taken from, whatever row is current by then.
    open<EdycjaCennika>(row, guarded([this, index = przegladarka_.currentIndex()](const PriceListRow& stored) {
                            przegladarka_.replace(index, stored);
                        }));
}

void PlanCennika::usun(const PriceListRow& row) {
    // A row with normal prices has no individual price to remove, so F8 does nothing on it.
    if (!row.individual) return;
    const int index = przegladarka_.currentIndex();
    const std::string whose = row.customer.empty() ? " dla grupy kontrahentów " + text::trim(row.group)
                                                   : " dla kontrahenta " + text::trim(row.customer);
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć wybraną cenę indywidualną towaru " + text::trim(row.goods.index) +
                 " - " + text::trim(row.name) + " z spichrzu " + text::trim(row.goods.warehouse) + whose + "?")) {
        return;
    }
    // The row is not dropped from the grid: what removeIndividualPrice returns takes its place.
    przegladarka_.replace(index, removeIndividualPrice(row));
    przegladarka_.setInputFocus();
}

void PlanCennika::ustawFiltr() {
    filtr_.ustawFiltr(guarded([this] {
        przegladarka_.setFilter(filtr_.test());
        // The old position counted rows under the previous filter, so the grid starts again from
        // the top.
        przegladarka_.setPosition(0);
        przegladarka_.setInputFocus();
    }));
}

void PlanCennika::wyszukaj() {
    if (subject_.listsGoods()) {
        OknoSzukania::open(przegladarka_, {{"Indeks", indexOf}, {"Nazwa", &PriceListRow::name}});
    } else if (subject_.listsCustomers()) {
        OknoSzukania::open(przegladarka_, {{"Nazwa skrócona kontrahenta", &PriceListRow::customer}});
    }
}

void PlanCennika::drukuj() {
    // An empty optional stands for all levels; the entries added below pass one level each.
    std::vector<MenuItem> items = {{"Wszystkie ceny", guarded([this] { print(std::nullopt); })}, {}};
    for (int level = 0; level < levels; ++level) {
        items.push_back({settings().aCenySprzedazy[level], guarded([this, level] { print(level); })});
    }
    popUpMenu(std::move(items));
}

// The sheet may go to the customer, so it shows the prices and not how they were arrived at.
void PlanCennika::print(std::optional<int> onlyLevel) const {
    // Without a goods or customer list there is no leading column to identify the rows, so nothing
    // is printed.
    if (!subject_.listsGoods() && !subject_.listsCustomers()) return;
    GridContents sheet;
    if (subject_.listsGoods()) {
        sheet.headings = {{"Indeks", 20}, {"Nazwa", 50}};
    } else {
        sheet.headings = {{"Kontrahent", 25}};
    }
    // Level 2 gives first = last = 2 and one price column; an empty optional gives 0 to 3 and four
    // columns.
    const int first = onlyLevel.value_or(0);
    const int last = onlyLevel.value_or(levels - 1);
    for (int level = first; level <= last; ++level)
        sheet.headings.push_back({priceLevelCaption(level, "\n"), 14, true});

    for (const PriceListRow* row : przegladarka_.shown()) {
        // The leading cells must match the leading headings above, two for goods and one for
        // customers, or the prices shift under the wrong captions.
        auto& cells = sheet.rows.emplace_back(subject_.listsGoods() ? std::vector{row->goods.index, row->name}
                                                                    : std::vector{row->customer});
        for (int level = first; level <= last; ++level) {
            cells.push_back(row->prices[level].fixed(settings().SpichrzIMPP, ','));
        }
    }
    previewList(title(), filtr_.describe(), std::move(sheet));
}

}  // namespace sp
