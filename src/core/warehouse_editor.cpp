/*
 * Builds the warehouse form, requires a number, and acts on a saved warehouse in two steps: the
 * default warehouse first, then the optional re-pricing of its goods.
 */
#include "core/warehouse_editor.h"

#include "core/default_warehouse.h"
#include "core/markup.h"
#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {

void EdycjaSpichrzu::TworzPola() {
    const bool schemes = oFirma().KsiegujPrzyUzyciuSchematowKsiegowych;
    // The scheme row needs 30 more in height: the window is 240 high with it and 210 without.
    const int top = schemes ? 200 : 170;
    setSize({465, top + 40});

    FormColumn rows = form().column({10, top}, 130);
    rows.add("Numer", bind(numer_, spichrz::SPICHRZ), 50).wymagane();
    rows.add("Opis", bind(opis_, spichrz::OPIS), 320);
    rows.add("Typ spichrzu", bind(typ_, spichrz::TYP), 320);
    rows.add("Jednostka miary", bind(jednostka_, spichrz::JM), 300);
    rows.add("Narzut", bind(narzut_, spichrz::MARZA), 70);
    if (schemes) rows.add("Schemat księgowania", bind(schemat_, spichrz::SCHEMATKS), 300);
    // Goods store this number as their warehouse code, so it can be typed only for a new
    // warehouse.
    numer_.enable(nowy());
}

bool EdycjaSpichrzu::PolaWypelnione() {
    return !numer_.brakWartosci() || nieprawidlowePole("Pole numeru spichrzu nie zostało jeszcze wypełnione", numer_);
}

std::optional<Condition> EdycjaSpichrzu::IstniejeKluczSQL() {
    return spichrz::SPICHRZ == numer_.pobierzDana();
}

void EdycjaSpichrzu::saved(const Row& warehouse) {
    const std::string& code = warehouse[spichrz::SPICHRZ];
    const std::string current = settings().cDomyslnySpichrz;
    // A new warehouse becomes the default only when none is set. Editing the default names it
    // again with the saved row.
    if (current.empty() || (!nowy() && current == code)) nameDefaultWarehouse(warehouse);

    if (!nowy() && settings().SystemMarz &&
        pytanie("Czy chcesz ustalić ceny sprzedaży dla wszystkich towarów z spichrzu " + text::trim(code) + " " +
                text::trim(warehouse[spichrz::OPIS]) + " według wybranego narzutu?")) {
        ustalMarze(code, warehouse[spichrz::MARZA]);
    }
}

}  // namespace sp
