/*
 * Fills the accounting side of the demonstration firm from documents that are already stored. The
 * accounts and posting rules come first, since posting reads the rules. Posting in turn comes
 * before the payments, because a later payment is recorded only for a posted document and is added
 * to its settlement. The correction notes depend on none of this and need only the suppliers'
 * invoices. The steps share no state in memory: each reads what it needs from the tables.
 */
#include "host/demo/accounts.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/ledger_tables.h"
#include "data/lookups.h"
#include "data/posting_tables.h"
#include "data/settings.h"
#include "host/demo/dice.h"
#include "platform/storage/batch.h"
#include "platform/storage/storage.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "posting/posting_rules.h"
#include "posting/posting_run.h"
#include "settlement/batch_posting.h"
#include "suite/ledger/correction_note.h"

namespace sp::demo {
namespace {

struct Account {
    int number;
    const char* name;
};

const Account chart[] = {
    {100, "Kasa"},
    {130, "Rachunek bankowy"},
    {201, "Rozrachunki z odbiorcami"},
    {202, "Rozrachunki z dostawcami"},
    {300, "Rozliczenie zakupu"},
    {700, "Sprzedaż usług"},
    {730, "Sprzedaż towarów"},
};

// Each account number used here also stands in chart; one taken out there would leave a rule
// without its account.
const std::pair<const char*, PostingRules::Rule> rules[] = {
    {"WZ", {730, 201, "Sprzedaż towarów"}}, {"KWZ", {730, 201, "Korekta sprzedaży towarów"}},
    {"FA", {700, 201, "Sprzedaż usług"}},   {"KFA", {700, 201, "Korekta sprzedaży usług"}},
    {"PZ", {300, 202, "Zakup towarów"}},    {"KPZ", {300, 202, "Korekta zakupu towarów"}},
};

constexpr SymbolGroup paidKinds{"WZ", "KWZ", "FA", "KFA", "PZ", "KPZ", "FZ"};
// Compared letter for letter with the outcome of posting, so it must match the wording that the
// posting gives on success.
constexpr char postedText[] = "Dokument został zaksięgowany.";

// Gives an empty account for a customer who is not found, so a transfer is still written.
std::string accountOf(const std::string& customer) {
    const auto found = findCustomer(customer);
    return found ? (*found)[klient::KONTO] : "";
}

}  // namespace

void openTheBooks(int firstYear) {
    std::vector<Row> accounts;
    // Accounts are kept by year, so the whole chart is repeated for each one. A first year after
    // the current one gives no accounts, but the rules are stored all the same.
    for (int year = firstYear; year <= today().year(); ++year) {
        for (const auto& [number, name] : chart) {
            Row& account = accounts.emplace_back(konta::table);
            account[konta::ROK] = year;
            account[konta::KONTO] = number;
            account[konta::NAZWA] = name;
        }
    }
    appendAll(accounts);

    std::vector<PostingRules::Change> changes;
    for (const auto& [symbol, rule] : rules) changes.push_back({symbol, {}, rule});
    PostingRules::store(changes);
}

void catchUpWithPosting(bool alone) {
    using namespace obrotyd;
    const Query due =
        from(table).where(STAN == posting_state::notPosted && FAKTURA != "" && DATA_DOK < today() - unpostedDays);
    // The keys are collected before anything is posted, because posting changes the state by which
    // the query selects.
    std::vector<DocumentKey> keys;
    for (const Row& header : due.only({ROK, SYMBOL, MIESIAC, NUMER}).rows()) keys.push_back(DocumentKey::of(header));

    const PostingRules read;
    // The batch, when there is one, lives to the end of the function and so spans every posting
    // below.
    std::optional<StepBatch> batch;
    if (alone) batch.emplace();
    const PostingRun run(read);
    for (const DocumentKey& key : keys) {
        const PostingOutcome outcome = postInBatch(key, run);
        // The first document that is not posted stops the whole run, and the failure names it.
        if (outcome.text != postedText) throw Failure(outcome.number + ": " + outcome.text);
    }
}

void recordPayments(const std::string& firmAccount) {
    using namespace obrotyd;
    std::vector<Row> cashDocuments;
    std::vector<Row> transfers;
    // The party is the recipient when the firm pays and the payer when it does not; the firm's
    // account goes to the opposite side.
    const auto transfer = [&](Date day, const std::string& party, bool firmPays, Decimal amount,
                              const std::string& invoice) {
        Row& transfer = transfers.emplace_back(przelewy::table);
        transfer[przelewy::DATA] = day;
        transfer[firmPays ? przelewy::ODB : przelewy::ZLEC] = party;
        transfer[firmPays ? przelewy::ODB_KONTO : przelewy::ZLEC_KONTO] = accountOf(party);
        transfer[firmPays ? przelewy::ZLEC_KONTO : przelewy::ODB_KONTO] = firmAccount;
        transfer[przelewy::KWOTA] = amount;
        transfer[przelewy::TYTULEM] = invoice;
    };
    // The last number given for each year and symbol, so KP and KW count separately and start from
    // 1 in each year.
    std::map<std::pair<int, std::string>, int> cashNumbers;
    // What was paid later of each document, in its own direction.
    std::map<std::string, Decimal> paidLater;
    for (const Row& header : from(table).where(FAKTURA != "" && oneOf(SYMBOL, paidKinds)).rows()) {
        const bool purchase = Symbol(header[SYMBOL]).in(symbols::supplierReceipts);
        const std::string invoice = text::trim(header[FAKTURA]);
        if (!header[WARTOSC_Z].isZero() && header[ZAPLATA].starts_with("Przelew")) {
            // Paid before it was issued, as an advance is; its settlement holds that already.
            transfer(header[DATA_FAKT], header[NAZWA_SKR], purchase, header[WARTOSC_Z], invoice);
        } else if (!header[WARTOSC_Z].isZero()) {
            Row& cash = cashDocuments.emplace_back(kasa::table);
            cash[kasa::SYMBOL] = purchase ? "KW" : "KP";
            cash[kasa::DATA] = header[DATA_FAKT];
            cash[kasa::ROK] = header[DATA_FAKT].year();
            // The year and symbol are read back from the row, so they must be set before this
            // line.
            cash[kasa::NUMER] = ++cashNumbers[{cash[kasa::ROK], cash[kasa::SYMBOL]}];
            cash[kasa::NAZWA_SKR] = header[NAZWA_SKR];
            cash[kasa::NUMER_DOK] = invoice;
            cash[kasa::KWOTA] = header[WARTOSC_Z];
        } else if (header[TERMIN] > header[DATA_DOK] && header[TERMIN] < today() &&
                   header[STAN] == posting_state::posted) {
            // Only a settlement can hold a later payment: one of an invoice that waits for the accountant would be
            // lost on its posting, which settles what the invoice says was paid.
            const bool firmPays = purchase == (header[WARTOSC_F] > 0);
            // A correction turns the direction round, and the transfer itself is never negative. A
            // sales correction of -50 gives false == false, so the firm pays 50, while paidLater
            // keeps -50 to match the sign of the document.
            transfer(header[TERMIN], header[NAZWA_SKR], firmPays, header[WARTOSC_F].abs(), invoice);
            paidLater[text::trim(DocumentKey::of(header).fullNumber())] = header[WARTOSC_F];
        }
    }
    appendAll(cashDocuments);
    appendAll(transfers);
    // The settlements are changed in one pass, found by the full number of their document. The
    // amount is added, so whatever the settlement already holds as paid is kept.
    updateAll(from(rozrach::table), [&](Row& settlement) {
        const auto paid = paidLater.find(settlement[rozrach::DOKUMENT]);
        if (paid != paidLater.end()) settlement[rozrach::ZAPLACONO] += paid->second;
    });
}

namespace {

/// What the buyer's notes correct: the firm's own data as a supplier misspelt it, or the day of delivery.
std::pair<std::string, std::string> mistakeIn(const Row& invoice, int kind) {
    const CompanySettings& firm = oFirma();
    const std::string town = firm.kodPocztowy + " " + firm.miejscowosc;
    std::string misspelt;
    // The first text of the pair is what the invoice says, the second what it should say. A house
    // number 12 is misspelt as 21, and a tax number that ends in 45 as one that ends in 54; the
    // latter needs at least two characters.
    switch (kind) {
        case 0:
            misspelt = firm.numerDomu;
            std::ranges::reverse(misspelt);
            return {"Nabywca: ul. " + firm.ulica + " " + misspelt + ", " + town,
                    "Nabywca: ul. " + firm.ulica + " " + firm.numerDomu + ", " + town};
        case 1:
            misspelt = firm.nip;
            std::swap(misspelt[misspelt.size() - 1], misspelt[misspelt.size() - 2]);
            return {"NIP nabywcy: " + misspelt, "NIP nabywcy: " + firm.nip};
        case 2: return {"Nabywca: " + firm.nazwaSkrocona + " s.c.", "Nabywca: " + firm.nazwaPelna};
        default: {
            const Date delivered = invoice[obrotyd::DATA_DOK];
            return {"Data dostawy: " + (delivered + 1).toString(), "Data dostawy: " + delivered.toString()};
        }
    }
}

}  // namespace

void writeCorrectionNotes() {
    using namespace obrotyd;
    // The seed is fixed and the query below sorts down to the document number, so the same
    // invoices give the same notes on each run.
    Dice dice(7);
    std::vector<Row> notes;
    const Query invoices = from(table)
                               .where(oneOf(SYMBOL, symbols::supplierReceipts) && FAKTURA != "")
                               .orderBy({DATA_FAKT, ROK, SYMBOL, MIESIAC, NUMER});
    for (const Row& invoice : invoices.rows()) {
        if (!dice.chance(6)) continue;
        Row& note = notes.emplace_back(noteOnInvoice(invoice[NAZWA_SKR], Symbol(invoice[SYMBOL]).isCorrection(),
                                                     invoice[FAKTURA], invoice[DATA_FAKT], invoice[DATA_DOK]));
        // A note is not dated in the future: for an invoice of three days ago and a draw of 9, it
        // gets today's date.
        note[noty::DATA] = std::min(today(), invoice[DATA_FAKT] + dice.between(2, 12));
        std::tie(note[noty::BYLO], note[noty::POWINNO]) = mistakeIn(invoice, dice.below(4));
    }
    // Sorting comes before numbering, so that numbers are given in the order of the notes' dates.
    // Notes of the same day keep the order of their invoices.
    std::ranges::stable_sort(notes, {}, [](const Row& note) { return note[noty::DATA]; });
    Transaction transaction;
    for (Row& note : notes) {
        numberNote(note);
        append(note);
    }
    transaction.commit();
}

}  // namespace sp::demo
