/*
 * Describes the small registers as data for the generic list and editor, and seeds two of them for
 * a new firm. Each description is a static Kartoteka built on the first call; its lambdas run
 * later: rows when the list opens, form when an editor builds its fields, prefill on a blank row,
 * and inUse before a deletion or to decide whether a key is fixed. What a register needs beyond
 * that hangs on the form as the writing and stored hooks, which the editor calls while it saves.
 */
#include "suite/registers/dictionaries.h"

#include "data/currency_tables.h"
#include "data/customer_tables.h"
#include "data/ledger_tables.h"
#include "data/posting_tables.h"
#include "data/register_tables.h"
#include "data/settings.h"
#include "data/stocktaking_tables.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/fields/currency_fields.h"
#include "suite/fields/tax_fields.h"
#include "suite/registers/register.h"

namespace sp {

namespace {

using Form = EdycjaKartoteki;

// Upper limit of both day fields, for payment and for delivery; the lower one is 0.
constexpr int mostDays = 999;

/// In the order of the `payment_document` codes.
const std::vector<std::string> paymentDocuments = {"brak", "przelew", "dokument kasowy"};

// The query runs on klient, so the condition must name one of its columns. A field of another
// register will do if the column has the same name, as with WALUTA.
bool anyCustomer(const Condition& condition) {
    return from(klient::table).where(condition).exists();
}

/// A mark that one account has is taken from the others.
void keepMarksSingle(const Row& account) {
    // The two marks are treated apart, so one account may be the default while another is the
    // default for VAT. An account saved without a mark changes nothing elsewhere, and it is
    // therefore possible that no account has it.
    for (const Field<bool>& mark : {kontab::DOMYSLNE, kontab::DOMYSL_VAT}) {
        if (!account[mark]) continue;
        // The account just saved is left out by its number; otherwise it would lose the mark it
        // was given. Rows that lack the mark are not touched.
        const Query others = from(kontab::table).where(mark == true && kontab::KONTO != account[kontab::KONTO]);
        for (const Row& other : others.all()) update(other, [&](Row& row) { row[mark] = false; });
    }
}

void addPaymentForm(std::string_view name, int days, bool inFull, int document) {
    Row row(formyzap::table);
    row[formyzap::ZAPLATA] = name;
    row[formyzap::DNI] = days;
    row[formyzap::CALOSC] = inFull;
    // Change is given for cash alone, so this mark follows from the document and is not a
    // parameter.
    row[formyzap::RESZTA] = document == payment_document::cash;
    row[formyzap::DOKUMENT] = document;
    append(row);
}

void addTransportForm(std::string_view name, int days) {
    Row row(formytr::table);
    row[formytr::TRANSPORT] = name;
    row[formytr::DNI] = days;
    append(row);
}

}  // namespace

const Kartoteka& paymentFormRegister() {
    using namespace formyzap;
    static const Kartoteka kind{
        .title = "Formy płatności",
        .newTitle = "Nowa forma płatności",
        .editTitle = "Edycja formy płatności",
        .rows = [] { return from(table).orderBy({ZAPLATA}); },
        .columns = {{"Forma płatności", 30, ZAPLATA},
                    {"Dni", 5, DNI},
                    {"Rozlicz całość", 12, CALOSC},
                    {"Reszta", 7, RESZTA},
                    {"Dokument", 16,
                     [](const Row& row) {
                         // The cast turns a negative code into a huge number, so the one
                         // comparison below refuses codes on both sides of the list. Code 1 shows
                         // "przelew", while -1 and 3 show an empty cell.
                         const auto code = static_cast<std::size_t>(row[DOKUMENT]);
                         return code < paymentDocuments.size() ? paymentDocuments[code] : "";
                     }}},
        .key = {ZAPLATA},
        .form =
            [](Form& form) {
                form.text("Nazwa", ZAPLATA);
                form.required();
                form.add<PoleObrotowe>("Termin (dni)", DNI, Form::narrow, 0, mostDays);
                form.add<PoleZwijane>("Dokument", DOKUMENT, Form::wide, paymentDocuments);
                form.tick("Rozlicz całość", CALOSC);
                form.tick("Wydawaj resztę", RESZTA);
            },
        .inUse =
            [](const Row& row) {
                // The firm's settings refer to two payment forms by name, the usual one and the
                // one for receipts. Without these comparisons such a form could be deleted or
                // renamed although no customer has it. They come first, as they need no query.
                const std::string& name = row[ZAPLATA];
                return name == oFirma().domyslnaFormaPlatnosci || name == oFirma().domyslnaFormaPlatnosciParagon ||
                       anyCustomer(klient::ZAPLATA == name);
            },
    };
    return kind;
}

const Kartoteka& transportFormRegister() {
    using namespace formytr;
    static const Kartoteka kind{
        .title = "Formy transportu",
        .newTitle = "Nowa forma transportu",
        .editTitle = "Edycja formy transportu",
        .rows = [] { return from(table).orderBy({TRANSPORT}); },
        .columns = {{"Forma transportu", 30, TRANSPORT}, {"Dni", 5, DNI}},
        .key = {TRANSPORT},
        .form =
            [](Form& form) {
                form.text("Nazwa", TRANSPORT);
                form.required();
                form.add<PoleObrotowe>("Dostawa (dni)", DNI, Form::narrow, 0, mostDays);
            },
        .inUse = [](const Row& row) { return anyCustomer(klient::TRANSPORT == row[TRANSPORT]); },
    };
    return kind;
}

const Kartoteka& bankAccountRegister() {
    using namespace kontab;
    static const Kartoteka kind{
        .title = "Konta bankowe",
        .newTitle = "Nowe konto bankowe",
        .editTitle = "Edycja konta bankowego",
        .rows = [] { return from(table).orderBy({KONTO}); },
        .columns = {{"Numer konta", 36, KONTO},
                    {"Bank", 25, BANK},
                    {"SWIFT", 11, SWIFT},
                    {"Domyślne", 9, DOMYSLNE},
                    {"Konto VAT", 9, DOMYSL_VAT}},
        .key = {KONTO},
        .form =
            [](Form& form) {
                form.text("Numer konta", KONTO);
                form.required();
                form.text("Bank", BANK);
                form.text("SWIFT", SWIFT, Form::narrow);
                form.tick("Konto domyślne", DOMYSLNE);
                form.tick("Domyślne konto VAT", DOMYSL_VAT);
                // The hook runs after the account is written but before the commit, so the new
                // mark and the loss of the old one take effect together.
                form.stored = keepMarksSingle;
            },
        .inUse = [](const Row& row) { return anyCustomer(klient::P_KONTO == row[KONTO]); },
    };
    return kind;
}

const Kartoteka& ledgerAccountRegister() {
    using namespace konta;
    // The same account number may exist once in each year, hence the key of year and number. The
    // list shows the current accounting year alone, and the form has no field for the year, so
    // prefill must set it on a new account.
    static const Kartoteka kind{
        .title = "Konta księgowe",
        .newTitle = "Nowe konto księgowe",
        .editTitle = "Edycja konta księgowego",
        .rows = [] { return from(table).where(ROK == RokKsiegowy()).orderBy({KONTO}); },
        .columns = {{"Konto", 10, KONTO},
                    {"Nazwa", 45, NAZWA},
                    {"Transakcja", 26,
                     [](const Row& row) { return std::string(TypTransakcji::of(row[TYP_FAKT]).name); }}},
        .key = {ROK, KONTO},
        .form =
            [](Form& form) {
                form.add<PoleObrotowe>("Konto", KONTO, Form::narrow, 1, 999'999'999);
                form.text("Nazwa", NAZWA);
                form.required();
                form.add<PoleTypuTransakcji>("Transakcja", TYP_FAKT, Form::wide);
            },
        .prefill = [](Row& row) { row[ROK] = RokKsiegowy(); },
        .inUse =
            [](const Row& row) {
                // Postings count only if they fall in the account's own year: entries of one year
                // on account 201 do not hold the account 201 of the next.
                const Condition ofThatYear =
                    between(ksiega::DATA_KS, pierwszyDzienRoku(row[ROK]), ostatniDzienRoku(row[ROK]));
                // The customer's account carries no year, so a customer who uses the number holds
                // it in all years.
                return anyCustomer(klient::KONTO_KS == row[KONTO]) ||
                       from(ksiega::table).where(ksiega::KONTO == row[KONTO] && ofThatYear).exists();
            },
    };
    return kind;
}

const Kartoteka& currencyRegister() {
    using namespace waluty;
    static const Kartoteka kind{
        .title = "Waluty",
        .newTitle = "Nowa waluta",
        .editTitle = "Edycja waluty",
        .rows = [] { return from(table).orderBy({WALUTA}); },
        .columns = {{"Waluta", 8, WALUTA}, {"Nazwa", 40, NAZWA}},
        .key = {WALUTA},
        .form =
            [](Form& form) {
                form.text("Kod", WALUTA, Form::narrow);
                form.required();
                form.text("Nazwa", NAZWA);
                // The code is stored trimmed and in capitals, " eur " as "EUR". The key test sees
                // the row after this hook, so "eur" is recognised as a duplicate of a stored
                // "EUR".
                form.writing = [](Row& row) { row[WALUTA] = text::upper(text::trim(row[WALUTA])); };
            },
        .inUse =
            [](const Row& row) {
                const Condition named = WALUTA == row[WALUTA];
                return anyCustomer(named) || from(kursy::table).where(named).exists();
            },
    };
    return kind;
}

const Kartoteka& exchangeRateRegister() {
    using namespace kursy;
    // The key allows a currency one rate for each table date. There is no in-use test, so a rate
    // can be corrected, moved to another date or deleted at any time.
    static const Kartoteka kind{
        .title = "Kursy walut",
        .newTitle = "Nowy kurs waluty",
        .editTitle = "Edycja kursu waluty",
        .rows =
            [] {
                // The newest tables stand first, and within one date the currencies are in
                // alphabetical order.
                return from(table).orderBy({descending(TABELA_D), WALUTA});
            },
        .columns = {{"Data tabeli", 11, TABELA_D},
                    {"Tabela", 20, TABELA},
                    {"Waluta", 8, WALUTA},
                    {"Kurs", 12, KURS, {.decimals = KURS.decimals}}},
        .key = {WALUTA, TABELA_D},
        .form =
            [](Form& form) {
                auto& currency = form.add<PoleWaluty>("Waluta", WALUTA, Form::narrow);
                // A rate makes sense for a foreign currency only, so the firm's own is refused
                // even though the field may offer it.
                form.check(
                    currency, [&currency] { return Waluta::obca(currency.pobierzDana()); },
                    "Proszę wybrać walutę obcą.");
                form.date("Data tabeli", TABELA_D);
                // Refers to the field added just before it, the date. The table's name below has
                // no such call and may stay empty.
                form.required();
                form.text("Tabela", TABELA);
                form.amount("Kurs", KURS, "zł");
                form.required();
            },
        .prefill = [](Row& row) { row[TABELA_D] = today(); },
    };
    return kind;
}

const Kartoteka& fixedAssetRegister() {
    using namespace srodki;
    static const Kartoteka kind{
        .title = "Środki trwałe",
        .newTitle = "Nowy środek trwały",
        .editTitle = "Edycja środka trwałego",
        .rows = [] { return from(table).orderBy({NR_INWEN}); },
        .columns = {{"Nr inwentarzowy", 18, NR_INWEN},
                    {"Nazwa", 40, NAZWA},
                    {"Wartość\npoczątkowa", 14, WART_POCZ, {.summed = true}},
                    {"Data\nlikwidacji", 11, DATA_LIK}},
        .key = {NR_INWEN},
        .form =
            [](Form& form) {
                form.text("Nr inwentarzowy", NR_INWEN);
                form.required();
                form.text("Nazwa", NAZWA);
                form.required();
                form.amount("Wartość początkowa", WART_POCZ, "zł");
                // Not marked as required, unlike the number and the name.
                form.date("Data likwidacji", DATA_LIK);
            },
    };
    return kind;
}

const Kartoteka& equipmentRegister() {
    using namespace wyposaz;
    // There is no key: items are told apart by the row id, shown as their number, so two may share
    // a name and the editor makes no key test. The form has no field for the number, as it is not
    // the user's to choose.
    static const Kartoteka kind{
        .title = "Wyposażenie",
        .newTitle = "Nowe wyposażenie",
        .editTitle = "Edycja wyposażenia",
        .rows = [] { return from(table); },
        .columns = {{"Numer", 8, [](const Row& row) { return static_cast<int>(row.id()); }},
                    {"Nazwa", 50, NAZWA},
                    {"Cena", 14, CENA, {.summed = true}},
                    {"Data\nlikwidacji", 11, DATA_LIK}},
        .form =
            [](Form& form) {
                form.text("Nazwa", NAZWA);
                form.required();
                form.amount("Cena", CENA, "zł");
                form.date("Data likwidacji", DATA_LIK);
            },
    };
    return kind;
}

void seedPaymentAndTransportForms() {
    Transaction transaction;
    // The two tables are tested separately, so a firm that has its own payment forms still
    // receives the transport forms. A second call adds nothing, but a table that has been emptied
    // in the meantime is filled again.
    if (!from(formyzap::table).exists()) {
        addPaymentForm("Gotówka", 0, true, payment_document::cash);
        addPaymentForm("Karta", 0, true, payment_document::none);
        for (const int days : {7, 14, 30}) {
            // Name and term come from the same number: 14 gives "Przelew 14 dni" with 14 days, not
            // settled in full.
            addPaymentForm("Przelew " + std::to_string(days) + " dni", days, false, payment_document::transfer);
        }
    }
    if (!from(formytr::table).exists()) {
        addTransportForm("Odbiór własny", 0);
        addTransportForm("Transport własny", 0);
        addTransportForm("Kurier", 1);
    }
    transaction.commit();
}

}  // namespace sp
