/*
 * Edits a scheme in a form: the code and the name are bound to the row, while the accounts pass
 * through a grid. `WypelnijPola` unpacks the stored XML into the grid's rows, and `ZapiszZmiany`
 * packs them again.
 */
#include "core/scheme_editor.h"

#include "data/posting_tables.h"

namespace sp {

PrzegladarkaSchematuKsiegowania::PrzegladarkaSchematuKsiegowania() {
    using Rule = SchematKsiegowania::Rule;
    const auto addAccount = [this](const std::string& heading, int Rule::*account) {
        // Account 0 shows as an empty cell.
        addColumn(
            {heading, 9, [account](const Rule& rule) { return rule.*account == 0 ? Cell() : Cell(rule.*account); }});
        edytuj<KomorkaKontaKsiegowego>(heading, account);
    };
    // Gets no editing field: the symbols are fixed, and the XML is matched by them when it is
    // read.
    addColumn({"Symbol", 3, &Rule::symbol, {.frozen = true}});
    addAccount("Konto\nksięgowe", &Rule::postingAccount);
    addAccount("Konto\nksięgowe VAT", &Rule::vatAccount);
    addAccount("Rozrachunki", &Rule::settlementAccount);
}

void EdycjaSchematuKsiegowan::TworzPola() {
    setSize({380, 340});
    FormColumn rows = form().column({10, 305}, 150);
    rows.add("Kod", bind(kod_, schematks::KOD), 220).wymagane();
    rows.add("Nazwa", bind(nazwa_, schematks::NAZWA), 220);
    form().place(reguly_, {10, 45, 360, 220});
}

void EdycjaSchematuKsiegowan::WypelnijPola(const Row& scheme) {
    OknoEdycji::WypelnijPola(scheme);
    // A new scheme has no rules stored yet and still gets a row for each kind of document.
    reguly_.setRows(SchematKsiegowania::fromXml(scheme[schematks::DANE_XML]).toArray());
}

bool EdycjaSchematuKsiegowan::PolaWypelnione() {
    return !kod_.brakWartosci() || nieprawidlowePole("Pole kodu nie zostało wypełnione", kod_);
}

std::optional<Condition> EdycjaSchematuKsiegowan::IstniejeKluczSQL() {
    return schematks::KOD == kod_.pobierzDana();
}

void EdycjaSchematuKsiegowan::ZapiszZmiany(Row& scheme) {
    OknoEdycji::ZapiszZmiany(scheme);
    scheme[schematks::DANE_XML] = SchematKsiegowania::fromArray(reguly_.rows()).toXml();
}

}  // namespace sp
