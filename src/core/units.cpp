/*
 * Edits, lists and looks up units of measure, each of which may fix its own number of decimal
 * places or follow the general setting. The list and the lookup field both open the same editor.
 * Goods refer to a unit by its name, so deletion first looks for goods that use that name.
 */
#include "core/units.h"

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {

EdycjaJednostekMiary::EdycjaJednostekMiary(const Row& unit)
    : OknoEdycji(unit.id() == 0 ? "Nowa jednostka miary" : "Edycja jednostki miary", unit) {}

void EdycjaJednostekMiary::TworzPola() {
    setSize({350, 145});
    FormColumn rows = form().column({10, 110}, 150);
    rows.add("Jednostka miary", bind(nazwa_, jm::NAZWA), 180).wymagane();
    rows.add(bind(kontrola_, jm::KONTROLA_I)).bZmiana = [this] { zmianaKontroli(); };
    // Not bound to a column, unlike the two fields above, so WypelnijPola and ZapiszZmiany carry
    // the number by hand. It starts disabled because WypelnijPola returns early for a new unit.
    rows.add("Ilość miejsc po przecinku", miejsca_, 45).disable();
}

void EdycjaJednostekMiary::WypelnijPola(const Row& unit) {
    if (nowy()) return;
    OknoEdycji::WypelnijPola(unit);
    // Must come before zmianaKontroli(), which replaces the number with the general setting if the
    // box is unchecked. With IMPP 3, an unchecked box and a setting of 2, the field ends up
    // showing 2.
    miejsca_.ustawDana(unit[jm::IMPP]);
    zmianaKontroli();
}

void EdycjaJednostekMiary::zmianaKontroli() {
    miejsca_.enable(kontrola_.pobierzDana());
    if (!kontrola_.pobierzDana()) miejsca_.ustawDana(settings().IloscIMPP);
}

bool EdycjaJednostekMiary::PolaWypelnione() {
    return !nazwa_.brakWartosci() || nieprawidlowePole("Pole jednostki miary nie zostało wypełnione", nazwa_);
}

std::optional<Condition> EdycjaJednostekMiary::IstniejeKluczSQL() {
    return jm::NAZWA == nazwa_.pobierzDana();
}

void EdycjaJednostekMiary::ZapiszZmiany(Row& unit) {
    OknoEdycji::ZapiszZmiany(unit);
    // With the box unchecked the field only displays the general setting, so it is not stored and
    // IMPP keeps what it held.
    if (kontrola_.pobierzDana()) unit[jm::IMPP] = miejsca_.pobierzDana();
}

PlanJednostekMiary::PlanJednostekMiary() : DictionaryList("Jednostki miary", jm::table) {}

bool PlanJednostekMiary::init() {
    setUp({
        {"Jednostka miary", 30, jm::NAZWA},
        {"Kontrolowana\nilość miejsc\npo przecinku", 5,
         [](const Row& unit) { return unit[jm::KONTROLA_I] ? Cell(unit[jm::IMPP]) : Cell(); }},
    });
    przegladarka_.indeksuj("Jednostka miary");
    return true;
}

std::shared_ptr<OknoEdycji> PlanJednostekMiary::openEditor(const Row& unit) {
    return open<EdycjaJednostekMiary>(unit);
}

bool PlanJednostekMiary::moznaUsunac(const std::string& name) {
    // A blank name is refused without a message, before the goods are queried.
    if (text::blank(name)) return false;
    if (!from(towar::table).where(towar::JM == name).exists()) return true;
    return niepowodzenie("Nie można usunąć jednostki miary. Wybrana jednostka miary " + text::trim(name) +
                         " jest używana w danych towarów.");
}

void PlanJednostekMiary::usun(const Row& unit) {
    const std::string& name = unit[jm::NAZWA];
    if (!moznaUsunac(name)) return;
    if (!pytanie("Czy jesteś pewien, że chcesz usunąć jednostkę miary " + text::trim(name) + "?")) return;
    // It may have come into use while the question waited.
    if (moznaUsunac(name)) remove(unit);
}

PoleJednostkiMiary::PoleJednostkiMiary()
    : PolePrzegladarki({
          .title = "Jednostki miary",
          .rows = [] { return from(jm::table); },
          .key = jm::NAZWA,
          .columns = {{"Jednostka miary", 10, jm::NAZWA}},
          .edit = [](const Row& unit) { return open<EdycjaJednostekMiary>(unit); },
      }) {}

int PoleJednostkiMiary::IloscMiejscPoPrzecinku() const {
    return quantityDecimals(pobierzDana());
}

}  // namespace sp
