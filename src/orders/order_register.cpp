/*
 * Lists the stored orders in a grid, narrows them by filter choices and starts work on the
 * selected one from a row of buttons. Buttons such as "Usuń" go through onKey, which passes the
 * current row's key to a function of Zamowienia, while "Zapotrzeb." takes the row itself because
 * it decides from fields already in it. The selected row also drives lines_, which follows it.
 */
#include "orders/order_register.h"

#include "data/order_tables.h"
#include "orders/order_operations.h"
#include "orders/order_window.h"
#include "orders/requirements_plan.h"
#include "registers/criteria.h"

namespace sp {
namespace {

using namespace zamowd;

// Blank for a realised or late order. With the date on the 10th it gives 3 on the 7th, 0 on the
// 10th and nothing from the 11th.
Cell daysLeft(const Row& order) {
    if (order[ZREALIZ] || order[TERMIN] < today()) return {};
    return order[TERMIN] - today();
}

// The plan reads open orders only and makes rows for the needs of ZO orders, counting ZD ones as
// deliveries, so an order refused here would give an empty plan.
void zapotrzebowanie(const Row& order) {
    if (order[SYMBOL] != "ZO") {
        niepowodzenie("Zapotrzebowanie na zamówienie można obliczyć jedynie dla zamówienia ZO");
    } else if (order[ZREALIZ]) {
        niepowodzenie("To zamówienie jest już zrealizowane");
    } else {
        open<PlanZapotrzebowania>(DocumentKey::of(order));
    }
}

}  // namespace

// The lambda must capture nothing, since the base takes a plain function pointer.
PlanZamowien::PlanZamowien()
    : RealisableRegister("Zestawienie zamówień", table,
                         [](const EntryRequest& request) { open<NoweZamowienie>(request); }) {}

bool PlanZamowien::init() {
    filtr_.addChoice("Symbol", {{"ZD", SYMBOL == "ZD"}, {"ZO", SYMBOL == "ZO"}}, {1});
    criteria::customer(filtr_);
    filtr_.addChoice("Zamówienia", {{"zarezerwowane", ZAREZERW == true}, {"nie zarezerwowane", ZAREZERW == false}});
    addStateAndPeriods("Zamówienia", "Data zamówienia");

    przegladarka_.setColumns(columns::joined({
        leadingColumns("zamówienia", "Numer zamówienia\nkontrahenta"),
        {{"Pozostało do\nrealizacji dni", 10, daysLeft, {.right = true}}},
        valueAndStateColumns(),
        {{"Towar\nzarezerwowano", 2, ZAREZERW}},
    }));
    utworzZakladke(lines_);
    addButtons({
        newButton(),
        {"Klonuj", Icon::Clone, Key::None, onKey(Zamowienia::klonuj)},
        previewButton(),
        editButton(),
        {"  Nagłówek", Icon::Header, Key::None, onKey(Zamowienia::naglowek)},
        {"Zapotrzeb.", Icon::Calculate, Key::None, przegladarka_.onCurrent(zapotrzebowanie)},
        {"Pro forma", Icon::Invoice, Key::None, onKey(Zamowienia::proForma)},
        {"Rezerwuj", Icon::Reserve, Key::None, onKey(Zamowienia::rezerwuj)},
        {"Odrezerwuj", Icon::Release, Key::None, onKey(Zamowienia::odrezerwuj)},
        {"Realizuj", Icon::Run, Key::None, onKey(Zamowienia::realizuj)},
        {"  Zmień stan", Icon::State, Key::None, onKey(Zamowienia::zmienStan)},
        printButton(),
        filterButton(),
        {"Usuń", Icon::Delete, Key::F8, onKey(Zamowienia::usun)},
        searchButton({{"Numer zamówienia kontrahenta", {NR_ZAM_K}}, {"Kontrahent", {NAZWA_SKR}}}),
    });
    ramka().rozmiesc(8);
    startAtEnd();
    return true;
}

}  // namespace sp
