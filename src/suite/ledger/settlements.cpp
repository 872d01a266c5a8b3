/*
 * Defines the register of settlements, rows of `rozrach`, and the grid that lists them. One static
 * description holds the title, the query, the columns and the function that fills the edit form.
 * The grid takes its columns and its query from that description, so a change there shows both in
 * the register and in the grid.
 */
#include "suite/ledger/settlements.h"

#include "suite/business/transaction_types.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/ledger_account_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/registers/register.h"

namespace sp {

namespace {

using Form = EdycjaKartoteki;

void addSettlementFields(Form& form) {
    using namespace rozrach;
    // An empty currency stands for the złoty, so the amounts of such a row are labelled "zł".
    const std::string currency = form.rekord()[WALUTA].empty() ? "zł" : form.rekord()[WALUTA];
    form.text("Numer dokumentu", NUMER_DOK).disable();
    form.add<PoleKlienta>("Kontrahent", NAZWA_SKR, Form::wide).disable();
    form.date("Data dokumentu", DATA);
    form.required();
    form.amount("Kwota", BRUTTO, currency, true).disable();
    form.amount("Zapłacono", ZAPLACONO, currency, true).setInputFocus();
    form.add<PoleFormyZaplaty>("Forma płatności", ZAPLATA, Form::wide);
    form.date("Termin płatności", TERMIN);
    form.add<PoleKontaKsiegowego>("Konto", KONTO, Form::narrow);
    form.text("Opis", OPIS);
    form.memo("Notatki", NOTATKI);
}

}  // namespace

const Kartoteka& settlementRegister() {
    using namespace rozrach;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const Kartoteka kind{
        .title = "Rozrachunki",
        .editTitle = "Rozrachunek",
        .rows = [] { return from(table); },
        .columns = {{"Numer dokumentu", 20, NUMER_DOK},
                    {"Kontrahent", 20, NAZWA_SKR},
                    {"Rodzaj", 12,
                     [](const Row& row) {
                         // Only the purchase register gives a debt of the firm; a row with any
                         // other value of REJESTR counts as a receivable.
                         return row[REJESTR] == static_cast<int>(VatRegister::Purchase) ? "zobowiązanie" : "należność";
                     }},
                    {"Data", 10, DATA},
                    {"Termin", 10, TERMIN},
                    {"Kwota", 12, BRUTTO},
                    {"Zapłacono", 12, ZAPLACONO},
                    {"Pozostało", 12, [](const Row& row) { return row[BRUTTO] - row[ZAPLACONO]; }},
                    {"Waluta", 6, WALUTA}},
        .form = addSettlementFields,
    };
    return kind;
}

PrzegladarkaRozrachunkow::PrzegladarkaRozrachunkow() {
    setColumns(settlementRegister().columns);
    aktualizuj();
}

void PrzegladarkaRozrachunkow::aktualizuj(std::string_view customer) {
    const Query all = settlementRegister().rows();
    // The short name must match in full; an empty one brings back the whole list.
    setQuery(customer.empty() ? all : all.where(rozrach::NAZWA_SKR == std::string(customer)));
}

}  // namespace sp
