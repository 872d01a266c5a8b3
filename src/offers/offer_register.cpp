/*
 * Sets up the register of offers on top of the shared register: its filter, its columns, the tab
 * with the lines of an offer and the buttons. The buttons built with `onKey` lead to the functions
 * of `Oferty`, which do the work and ask their own questions.
 */
#include "offers/offer_register.h"

#include "data/order_tables.h"
#include "offers/offer_operations.h"
#include "offers/offer_window.h"
#include "registers/criteria.h"

namespace sp {

PlanOfert::PlanOfert()
    : RealisableRegister("Zestawienie ofert", ofertad::table,
                         [](const EntryRequest& request) { open<NowaOferta>(request); }) {}

bool PlanOfert::init() {
    filtr_.addChoice("Symbol", {{"OF", ofertad::SYMBOL == "OF"}});
    criteria::customer(filtr_);
    addStateAndPeriods("Oferty", "Data oferty");

    przegladarka_.setColumns(
        columns::joined({leadingColumns("oferty", "Numer zapytania\nkontrahenta"), valueAndStateColumns()}));
    utworzZakladke(lines_);
    // `onKey` takes operations that answer true or false as well as those that return at once
    // without an answer, such as `proForma`.
    addButtons({
        newButton(),
        {"Klonuj", Icon::Clone, Key::None, onKey(Oferty::klonuj)},
        previewButton(),
        editButton(),
        {"  Nagłówek", Icon::Header, Key::None, onKey(Oferty::naglowek)},
        {"Pro forma", Icon::Invoice, Key::None, onKey(Oferty::proForma)},
        {"Zamówienie", Icon::List, Key::None, onKey(Oferty::zamowienie)},
        {"Realizuj", Icon::Run, Key::None, onKey(Oferty::realizuj)},
        {"  Zmień stan", Icon::State, Key::None, onKey(Oferty::zmienStan)},
        printButton(),
        filterButton(),
        {"Usuń", Icon::Delete, Key::F8, onKey(Oferty::usun)},
        searchButton(),
    });
    ramka().rozmiesc(7);
    startAtEnd();
    return true;
}

}  // namespace sp
