/*
 * Describes the customer registers to the generic list and editor, and finds or creates the
 * customers that stand for functions of the program. A register is a static Kartoteka, built on
 * the first call; its lambdas query the database when they are called, not when it is built. Other
 * tables refer to a customer, group or representative by name and not by row id, so the in-use
 * tests search them for that name before it may be changed or deleted.
 */
#include "suite/registers/customers.h"

#include "data/document_tables.h"
#include "data/ledger_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "data/price_tables.h"
#include "data/settings.h"
#include "suite/business/document_values.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/ledger_account_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/fields/tax_fields.h"

namespace sp {

namespace {

using Form = EdycjaKartoteki;

bool customerInUse(const Row& customer) {
    const std::string& name = customer[klient::NAZWA_SKR];
    // One condition, built on klient's field, serves all these tables, so a table can join the
    // list only if it keeps the customer in a column of the same name. Because klients is here, a
    // customer who stands for a function cannot be deleted while that row exists.
    for (const Table* table : {&obrotyd::table, &zamowd::table, &ofertad::table, &cennik::table, &klients::table,
                               &ksiega::table, &rozrach::table, &kasa::table, &noty::table}) {
        if (from(*table).where(klient::NAZWA_SKR == name).exists()) return true;
    }
    // Transfers need a query of their own, since they keep the name in two other columns; a match
    // in either is enough.
    return from(przelewy::table).where(przelewy::ZLEC == name || przelewy::ODB == name).exists();
}

void addIdentity(Form& form) {
    using namespace klient;
    form.text("Nazwa skrócona", NAZWA_SKR);
    form.required();
    form.text("Nazwa pełna", NAZWA_PEL);
    form.text("Adres", ADRES);
    form.text("Kod", KOD, Form::narrow);
    form.text("Miasto", MIASTO);
    form.text("Kraj", KRAJ);
    auto& taxNumber = form.add<PoleNipuProste>("NIP", Form::wide);
    // This field is given no column, unlike its neighbours, so it is loaded from the record here
    // and written back by the hook below. ZapiszZmiany runs that hook for the key test as well as
    // for saving, so it must do no more than fill the row it is given.
    taxNumber.wczytaj(form.rekord());
    form.writing = [&taxNumber](Row& row) { taxNumber.wstawDane(row); };
    form.text("Telefon", TELEFON);
    form.text("E-mail", EMAIL);
    form.text("Odbiera faktury", OSOBA_FAKT);
    form.text("Bank kontrahenta", BANK);
    form.text("Konto kontrahenta", KONTO);
    form.tick("Kontrahent incydentalny", INCYDENT);
    form.tick("Blokada sprzedaży", BLOKADA);
}

void addTerms(Form& form) {
    using namespace klient;
    form.add<PoleGrupyKlientow>("Grupa", GRUPA_K, Form::wide);
    auto& discount = form.amount("Rabat", RABAT, "%");
    form.check(
        discount, [&discount] { return discountAllowed(discount.pobierzDana()); }, std::string(discountAboveWhole));
    // The names are copied while the form is built, so a level renamed in the settings shows in
    // the next editor opened.
    const auto& levels = settings().aCenySprzedazy;
    form.add<PoleZwijane>("Poziom cen", PREF_CENA, Form::wide, std::vector<std::string>(levels.begin(), levels.end()));
    form.add<PolePrzedstawicielaHandlowego>("Przedstawiciel", PRZED_HAND, Form::narrow);
    form.add<PoleWaluty>("Waluta", WALUTA, Form::narrow);
    form.add<PoleFormyZaplaty>("Forma płatności", ZAPLATA, Form::wide);
    form.add<PoleTransportu>("Forma transportu", TRANSPORT, Form::wide);
    form.add<PoleKontaBankowego>("Wpłaca na konto", P_KONTO, Form::wide);
    form.add<PoleKontaKsiegowego>("Konto księgowe", KONTO_KS, Form::narrow);
    auto& ownType = form.tick("Własny typ transakcji", LTYP_FAKT);
    auto& type = form.add<PoleTypuTransakcji>("Transakcja", TYP_FAKT, Form::wide);
    // One function serves both hooks: filled sets the state once the record is in the fields, and
    // bZmiana follows the tick afterwards. Without the first, the type field of a stored customer
    // could open in a state that contradicts the tick.
    form.filled = ownType.bZmiana = [&ownType, &type] { type.enable(ownType.pobierzDana()); };
    form.memo("Uwagi", UWAGI);
}

std::optional<Row> findSpecial(std::string_view function) {
    return from(klients::table).where(klients::FUNKCJA == std::string(function)).first();
}

}  // namespace

const Kartoteka& customerRegister() {
    using namespace klient;
    static const Kartoteka kind{
        .title = "Kontrahenci",
        .newTitle = "Nowy kontrahent",
        .editTitle = "Edycja kontrahenta",
        .rows = [] { return from(table).orderBy({NAZWA_SKR}); },
        .columns = {{"Nazwa skrócona", 20, NAZWA_SKR},
                    {"Nazwa pełna", 32, NAZWA_PEL},
                    {"Miasto", 16, MIASTO},
                    {"NIP", 13, NIP},
                    {"Grupa", 12, GRUPA_K},
                    {"Rabat", 6, RABAT},
                    {"Blokada", 7, BLOKADA},
                    {"Adres", 25, ADRES, {.hidden = true}},
                    {"Telefon", 14, TELEFON, {.hidden = true}},
                    {"E-mail", 25, EMAIL, {.hidden = true}}},
        .key = {NAZWA_SKR},
        .form =
            [](Form& form) {
                addIdentity(form);
                form.nextColumn();
                addTerms(form);
            },
        .inUse = customerInUse,
    };
    return kind;
}

const Kartoteka& customerGroupRegister() {
    using namespace klientg;
    static const Kartoteka kind{
        .title = "Grupy kontrahentów",
        .newTitle = "Nowa grupa kontrahentów",
        .editTitle = "Edycja grupy kontrahentów",
        .rows = [] { return from(table).orderBy({GRUPA_K}); },
        .columns = {{"Grupa", 25, GRUPA_K}, {"Opis", 50, OPIS}},
        .key = {GRUPA_K},
        .form =
            [](Form& form) {
                form.text("Grupa", GRUPA_K);
                form.required();
                form.text("Opis", OPIS);
            },
        .inUse =
            [](const Row& group) {
                // The same condition fits both tables, as each has the group in a column of that
                // name. A group is held by a customer or by a price list row.
                const Condition named = GRUPA_K == group[GRUPA_K];
                return from(klient::table).where(named).exists() || from(cennik::table).where(named).exists();
            },
    };
    return kind;
}

const Kartoteka& specialCustomerRegister() {
    using namespace klients;
    // With no in-use test, a row can be deleted or given another function at any time; pobierz
    // then finds no customer for the old one.
    static const Kartoteka kind{
        .title = "Kontrahenci specjalni",
        .newTitle = "Nowy kontrahent specjalny",
        .editTitle = "Edycja kontrahenta specjalnego",
        .rows = [] { return from(table).orderBy({FUNKCJA}); },
        .columns = {{"Funkcja", 50, FUNKCJA}, {"Kontrahent", 25, NAZWA_SKR}},
        .key = {FUNKCJA},
        .form =
            [](Form& form) {
                using List = PlanKlientowSpecjalnych;
                // Caption and stored value are the same text. Lookups compare it exactly, so rows
                // saved under a constant are no longer found once its wording changes.
                std::vector<PoleWyboru<std::string>::Item> functions;
                for (const auto function :
                     {List::receipts, List::internalDocuments, List::production, List::vatPosting, List::nobody}) {
                    functions.push_back({std::string(function), std::string(function)});
                }
                form.add<PoleWyboru<std::string>>("Funkcja", FUNKCJA, Form::wide, functions);
                form.add<PoleKlienta>("Kontrahent", NAZWA_SKR, Form::wide);
                form.required();
            },
    };
    return kind;
}

const Kartoteka& representativeRegister() {
    using namespace przedst;
    static const Kartoteka kind{
        .title = "Przedstawiciele handlowi",
        .newTitle = "Nowy przedstawiciel handlowy",
        .editTitle = "Edycja przedstawiciela handlowego",
        .rows = [] { return from(table).orderBy({PRZED_HAND}); },
        .columns = {{"Kod", 6, PRZED_HAND}, {"Imię i nazwisko", 50, NAZWA}},
        .key = {PRZED_HAND},
        .form =
            [](Form& form) {
                form.text("Kod", PRZED_HAND, Form::narrow);
                form.required();
                form.text("Imię i nazwisko", NAZWA);
            },
        .inUse =
            [](const Row& representative) {
                // Rows of obrotyd count too, so a representative whom no customer has any more is
                // still kept while one of them bears the code.
                const Condition named = klient::PRZED_HAND == representative[PRZED_HAND];
                return from(klient::table).where(named).exists() || from(obrotyd::table).where(named).exists();
            },
    };
    return kind;
}

std::string PlanKlientow::przedstawicielHandlowy(std::string_view shortName) {
    const auto customer = findCustomer(shortName);
    // Also empty for a known customer without a representative, so the result does not tell the
    // two cases apart.
    return customer ? (*customer)[klient::PRZED_HAND] : "";
}

std::string PlanKlientowSpecjalnych::pobierz(std::string_view function) {
    const auto special = findSpecial(function);
    return special ? (*special)[klients::NAZWA_SKR] : "";
}

std::string PlanKlientowSpecjalnych::stworz(std::string_view function, std::string_view shortName) {
    // An existing assignment wins and shortName is ignored: after a first call with "A", a second
    // for the same function with "B" still returns "A".
    if (const auto special = findSpecial(function)) return (*special)[klients::NAZWA_SKR];

    // Both rows are committed together, so a failure on the second does not leave a new customer
    // without the function he was added for.
    Transaction transaction;
    if (!findCustomer(shortName)) {
        Row customer(klient::table);
        customer[klient::NAZWA_SKR] = shortName;
        customer[klient::NAZWA_PEL] = function;
        append(customer);
    }
    Row special(klients::table);
    special[klients::FUNKCJA] = function;
    special[klients::NAZWA_SKR] = shortName;
    special = append(special);
    transaction.commit();
    return special[klients::NAZWA_SKR];
}

}  // namespace sp
