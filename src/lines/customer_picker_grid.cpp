/*
 * Lists customers by short name and lets the user add, edit or search for them. Adding and editing
 * share openEditor: a new customer is simply an empty row, and once the editor confirms, the grid
 * moves to the stored record.
 */
#include "lines/customer_picker_grid.h"

#include "data/customer_tables.h"
#include "platform/ui/search_window.h"
#include "suite/registers/customers.h"

namespace sp {

PrzegladarkaWyboruKontrahenta::PrzegladarkaWyboruKontrahenta(Window& window) : window_(window) {
    setQuery(from(klient::table).orderBy({klient::NAZWA_SKR}));
}

void PrzegladarkaWyboruKontrahenta::nowy() {
    openEditor(Row(klient::table));
}

void PrzegladarkaWyboruKontrahenta::edytuj() {
    if (const auto customer = current()) openEditor(*customer);
}

void PrzegladarkaWyboruKontrahenta::openEditor(const Row& customer) {
    if (const auto editor = open<EdycjaKlienta>(customer)) {
        // The editor is a separate window whose callback holds this grid, so the callback is tied
        // to window_ through guarded. If no editor opens, nothing is attached.
        editor->bNaOK = window_.guarded([this](const Row& stored) { goTo(stored.id()); });
    }
}

void PrzegladarkaWyboruKontrahenta::wyszukaj() {
    using namespace klient;
    OknoSzukania::open(*this, {{"Nazwa skrócona", {NAZWA_SKR}},
                               {"Nazwa pełna", {NAZWA_PEL}},
                               {"Adres", {ADRES}},
                               {"Kod", {KOD}},
                               {"Miasto", {MIASTO}},
                               {"NIP", {NIP}},
                               {"Numer telefonu", {TELEFON}},
                               {"Adres E-mail", {EMAIL}},
                               {"Osoba upoważniona do odbioru faktur", {OSOBA_FAKT}}});
}

}  // namespace sp
