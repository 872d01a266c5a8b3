/*
 * Turns a Wpis into ledger rows: a main entry, one row per VAT rate and a settlement, or a
 * settlement alone. The editor and the quiet path share mainRow and complete, so both store the
 * same set of rows. The main row has to be stored first, since the others point to its id through
 * WPIS. Reading a document's records back and removing an entry with its dependants rely on the
 * same links and numbers.
 */
#include "suite/ledger/entry.h"

#include <algorithm>

#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/fields/customer_field.h"
#include "suite/fields/ledger_account_field.h"
#include "suite/ledger/settlements.h"

namespace sp {

namespace {

using Form = EdycjaKartoteki;

constexpr int noRegister = 0;
constexpr int salesRegister = 1;
constexpr int purchaseRegister = 2;
/// In the order of the codes above.
const std::vector<std::string> registerNames = {"poza rejestrami VAT", "sprzedaż", "zakup"};

constexpr SymbolGroup purchases{"PZ", "KPZ", "RR", "KRR", "FW", "KFW", "PW", "BO", "MM+"};

// Symbols that are not listed in purchases count as sales, so a new kind of purchase document must
// be added to that list.
int sideOf(const Wpis& entry) {
    return entry.symbol.in(purchases) ? purchaseRegister : salesRegister;
}

Date orElse(Date date, Date fallback) {
    return date.empty() ? fallback : date;
}

// An account given in the entry wins over the customer's. The result is 0 when the customer is not
// found, and the form then puts the focus on "Konto".
int accountOf(const Wpis& entry) {
    if (entry.konto != 0) return entry.konto;
    const auto customer = findCustomer(entry.kontrahent);
    return customer ? (*customer)[klient::KONTO_KS] : 0;
}

// Without rates, or for a settlement alone, kwota becomes the net with no VAT. Otherwise the rates
// are added up: 100 + 23 and 50 + 4 give net 150 and VAT 27.
RateAmount totalOf(const Wpis& entry) {
    if (entry.kwoty.empty() || entry.tylkoRozliczenie) return {.net = entry.kwota};
    RateAmount total;
    for (const RateAmount& amount : entry.kwoty) {
        total.net += amount.net;
        total.vat += amount.vat;
    }
    return total;
}

// Fills the fields that the ledger and the settlement tables share, which is why one search can
// serve both.
Row commonPart(const Table& table, const Wpis& entry) {
    using namespace ledger_record;
    Row row(table);
    row[DOKUMENT] = text::trim(entry.numerDokumentu);
    // With no invoice number the document's own number stands in, so NUMER_DOK has a value to show
    // whenever the document has a number.
    row[NUMER_DOK] = text::blank(entry.faktura) ? row[DOKUMENT] : text::trim(entry.faktura);
    row[DATA] = entry.data;
    row[NAZWA_SKR] = entry.kontrahent;
    row[KONTO] = accountOf(entry);
    row[BRUTTO] = totalOf(entry).gross();
    row[OPIS] = text::left(entry.opis, OPIS.width);
    row[NOTATKI] = entry.notatki;
    return row;
}

Row settlementRow(const Wpis& entry) {
    using namespace rozrach;
    Row row = commonPart(table, entry);
    row[REJESTR] = sideOf(entry);
    // Without wartoscRozrachunku the gross in złoty from commonPart stays and WALUTA is left
    // empty. An empty WALUTA therefore marks a settlement in złoty.
    if (entry.wartoscRozrachunku) {
        row[BRUTTO] = *entry.wartoscRozrachunku;
        if (Waluta::obca(entry.waluta)) row[WALUTA] = entry.waluta;
    }
    const bool inZloty = row[WALUTA].empty();
    // The payment arrives in the entry's currency and must match that of the row. A payment of 100
    // EUR at a rate of 4.30 is stored as 430 in a złoty settlement, but as 100 in one kept in EUR.
    row[ZAPLACONO] = inZloty ? Kursy::przelicz(entry.zaplacono, entry.kurs, entry.waluta) : entry.zaplacono;
    row[ZAPLATA] = entry.formaZaplaty;
    row[TERMIN] = entry.terminZaplaty;
    return row;
}

Row entryRow(const Wpis& entry) {
    using namespace ksiega;
    Row row = commonPart(table, entry);
    row[DATA_FAKT] = orElse(entry.dataFaktury, entry.data);
    row[DATA_VAT] = orElse(entry.dataVat, entry.data);
    row[DATA_KS] = orElse(entry.dataKsiegowania, entry.data);
    Kontrahent::wklej(entry.daneKontrahenta ? *entry.daneKontrahenta : Kontrahent::dane(entry.kontrahent), row);
    // An explicit register wins, even 0. Otherwise a "PZ" with rates gets 2 and the same document
    // without rates gets 0.
    row[REJESTR] = entry.rejestr.value_or(entry.kwoty.empty() ? noRegister : sideOf(entry));
    row[TYP_FAKT] = entry.typTransakcji;
    row[KOLUMNA] = entry.kolumnaPKPiR;
    row[NETTO] = totalOf(entry).net;
    row[VAT] = totalOf(entry).vat;
    row[WALUTA] = entry.waluta;
    row[KURS] = entry.kurs;
    row[TABELA] = entry.tabela;
    row[TABELA_D] = entry.dataTabeli;
    return row;
}

// The choice of table must agree with the register that the EdycjaWpisu constructor picks by the
// same flag.
Row mainRow(const Wpis& entry) {
    return entry.tylkoRozliczenie ? settlementRow(entry) : entryRow(entry);
}

// Matches by the id of the main row, so it works for an entry that is already stored.
Condition belongsTo(const Row& entry) {
    return ksiegav::WPIS == static_cast<int>(entry.id());
}

/// Stores what goes with the main row.
void complete(const Wpis& entry, const Row& stored) {
    // The id exists once the main row is stored, so this must run after that, inside the same
    // transaction.
    const int id = static_cast<int>(stored.id());
    // For a settlement alone the main row is itself the settlement, and just naOK is left to run.
    if (!entry.tylkoRozliczenie) {
        for (const RateAmount& amount : entry.kwoty) {
            // A rate with neither net nor VAT gets no row; the totals do not change by it.
            if (amount.net.isZero() && amount.vat.isZero()) continue;
            Row row(ksiegav::table);
            row[ksiegav::WPIS] = id;
            row[ksiegav::STAWKAVAT] = amount.code;
            row[ksiegav::NETTO] = amount.net;
            row[ksiegav::VAT] = amount.vat;
            append(row);
        }
        if (!entry.niePodlegaRozliczeniu) {
            Row settlement = settlementRow(entry);
            settlement[rozrach::WPIS] = id;
            // The user may have changed these fields in the form, while the Wpis still holds the
            // proposed values. Without the copy the settlement could differ from its entry in
            // account, text or date.
            settlement.copy(stored, {rozrach::KONTO, rozrach::OPIS, rozrach::DATA});
            append(settlement);
        }
    }
    // Runs last, when all the rows are in place; an exception from it leaves the quiet path before
    // its commit.
    if (entry.naOK) entry.naOK();
}

void addRates(Form& form, std::vector<RateAmount> amounts) {
    std::erase_if(amounts, [](const RateAmount& amount) { return amount.net.isZero() && amount.vat.isZero(); });
    if (amounts.empty()) return;
    const Date date = form.rekord()[ksiega::DATA];
    const int type = form.rekord()[ksiega::TYP_FAKT];
    auto& grid = form.add<Przegladarka<RateAmount>>("Według stawek", Form::wide);
    grid.setColumns({
        {"Stawka", 6, [=](const RateAmount& amount) { return FunkcjeSpichrzu::stawkaVAT(amount.code, date, type); }},
        {"Netto", 11, &RateAmount::net},
        {"VAT", 10, &RateAmount::vat},
    });
    grid.setRows(std::move(amounts));
    grid.tabStop(false);
}

// Serves both a new posting and a stored entry. The amounts are disabled because the rate rows and
// the settlement are not recalculated from this form.
void addEntryFields(Form& form, const Wpis& entry) {
    using namespace ksiega;
    form.text("Numer dokumentu", NUMER_DOK).disable();
    form.add<PoleKlienta>("Kontrahent", NAZWA_SKR, Form::wide).disable();
    auto& account = form.add<PoleKontaKsiegowego>("Konto", KONTO, Form::narrow);
    auto& description = form.text("Opis", OPIS);
    form.date("Data dokumentu", DATA);
    form.required();
    form.date("Data księgowania", DATA_KS);
    form.required();
    form.date("Data VAT", DATA_VAT);
    form.add<PoleZwijane>("Rejestr", REJESTR, Form::wide, registerNames).enable(entry.moznaZmienicRodzajRejestru);
    form.add<PoleObrotowe>("Kolumna księgi", KOLUMNA, Form::narrow, 0, 17).enable(entry.moznaZmienicKolumnePKPiR);

    form.nextColumn();
    form.amount("Netto", NETTO, "zł", true).disable();
    form.amount("VAT", VAT, "zł", true).disable();
    form.amount("Brutto", BRUTTO, "zł", true).disable();
    addRates(form, entry.kwoty);
    form.memo("Notatki", NOTATKI);

    if (form.rekord()[KONTO] == 0) {
        account.setInputFocus();
    } else {
        description.setInputFocus();
    }
}

void addStoredEntryFields(Form& form) {
    // Just the rates are read back. The other members keep their defaults, so the register and the
    // column of a stored entry can be edited.
    Wpis entry;
    for (const Row& row : from(ksiegav::table).where(belongsTo(form.rekord())).rows()) {
        entry.kwoty.push_back({row[ksiegav::STAWKAVAT], row[ksiegav::NETTO], row[ksiegav::VAT]});
    }
    addEntryFields(form, entry);
}

// Keeps the order of the given numbers, so rows found by the first one come first.
std::vector<Row> recordsNumbered(const Table& table, const std::vector<std::string>& numbers) {
    std::vector<Row> found;
    for (const std::string& given : numbers) {
        const std::string number = text::trim(given);
        // A blank number would otherwise match records whose number field is empty.
        if (number.empty()) continue;
        const Condition bearsIt = ledger_record::NUMER_DOK == number || ledger_record::DOKUMENT == number;
        for (const Row& row : from(table).where(bearsIt).rows()) {
            // A row can be found twice, by its invoice number and by its document number, so it is
            // compared by id.
            if (std::ranges::find(found, row.id(), &Row::id) == found.end()) found.push_back(row);
        }
    }
    return found;
}

}  // namespace

// Rates, account and texts are left for the caller to fill. The VAT date is taken from DATA_DOST,
// and entryRow falls back to DATA_DOK when that is empty.
Wpis Wpis::dokumentSpichrzowy(const Row& header) {
    using namespace obrotyd;
    const DocumentKey key = DocumentKey::of(header);
    return {
        .symbol = key.symbol,
        .numerDokumentu = key.fullNumber(),
        .faktura = header[FAKTURA],
        .data = header[DATA_DOK],
        .dataFaktury = header[DATA_FAKT],
        .dataVat = header[DATA_DOST],
        .kontrahent = header[NAZWA_SKR],
        .daneKontrahenta = Kontrahent::kopiuj(header),
        .typTransakcji = header[TYP_FAKT],
        .waluta = header[WALUTA],
        .kurs = header[KURS],
        .tabela = header[TABELA],
        .dataTabeli = header[TABELA_D],
        .zaplacono = header[WARTOSC_Z],
        .formaZaplaty = header[ZAPLATA],
        .terminZaplaty = header[TERMIN],
    };
}

// The base class is initialised before entry_, so mainRow reads the parameter before it is moved
// from.
EdycjaWpisu::EdycjaWpisu(std::string_view title, Wpis entry)
    : EdycjaKartoteki(entry.tylkoRozliczenie ? settlementRegister() : ledgerRegister(), mainRow(entry), title),
      entry_(std::move(entry)) {
    stored = [this](const Row& row) { complete(entry_, row); };
}

void EdycjaWpisu::addFields() {
    // A settlement alone has a row of the other table, so it needs the settlement register's own
    // fields.
    if (entry_.tylkoRozliczenie) return EdycjaKartoteki::addFields();
    addEntryFields(*this, entry_);
}

Row EdycjaWpisuDyskretna::zapiszIzamknij(const Wpis& entry) {
    // The form makes the date required; with no form the check has to be made here, before
    // anything is written.
    if (entry.data.empty()) throw Failure("Dokument " + text::trim(entry.numerDokumentu) + " nie ma daty.");
    Transaction transaction;
    const Row stored = append(mainRow(entry));
    complete(entry, stored);
    transaction.commit();
    return stored;
}

// Settlements are searched when no entry bears any of the numbers, so the result holds rows of a
// single table.
std::vector<Row> WyszukajDokument::wyszukajDokumentKsiegowy(const std::vector<std::string>& numbers) {
    const std::vector<Row> entries = recordsNumbered(ksiega::table, numbers);
    return entries.empty() ? recordsNumbered(rozrach::table, numbers) : entries;
}

// The row's table is recognised by address, which works because rows refer to the one shared table
// object.
void WyszukajDokument::pokaz(const Row& record) {
    (&record.table() == &ksiega::table ? ledgerRegister() : settlementRegister()).openEditor(record);
}

const Kartoteka& ledgerRegister() {
    using namespace ksiega;
    static const Kartoteka kind{
        .title = "Wpisy księgowe",
        .editTitle = "Wpis księgowy",
        .rows = [] { return from(table); },
        .columns = {{"Data", 10, DATA},
                    {"Numer dokumentu", 20, NUMER_DOK},
                    {"Kontrahent", 20, NAZWA_SKR},
                    {"Konto", 7, KONTO},
                    {"Opis", 25, OPIS},
                    {"Netto", 12, NETTO, {.summed = true}},
                    {"VAT", 11, VAT, {.summed = true}},
                    {"Brutto", 12, BRUTTO, {.summed = true}},
                    {"Dokument spichrzowy", 20, DOKUMENT, {.hidden = true}}},
        .form = addStoredEntryFields,
        .removing =
            [](const Row& entry) {
                // Rate rows and the settlement point to the entry by WPIS and would be left
                // without an owner once it is gone.
                removeAll(from(ksiegav::table).where(belongsTo(entry)));
                removeAll(from(rozrach::table).where(belongsTo(entry)));
            },
    };
    return kind;
}

}  // namespace sp
