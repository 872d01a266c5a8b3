#include "host/demo/accounts.h"

#include <map>
#include <optional>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/ledger_tables.h"
#include "data/lookups.h"
#include "data/posting_tables.h"
#include "platform/storage/batch.h"
#include "platform/storage/storage.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "posting/posting_rules.h"
#include "settlement/batch_posting.h"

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

const std::pair<const char*, PostingRules::Rule> rules[] = {
    {"WZ", {730, 201, "Sprzedaż towarów"}}, {"KWZ", {730, 201, "Korekta sprzedaży towarów"}},
    {"FA", {700, 201, "Sprzedaż usług"}},   {"KFA", {700, 201, "Korekta sprzedaży usług"}},
    {"PZ", {300, 202, "Zakup towarów"}},    {"KPZ", {300, 202, "Korekta zakupu towarów"}},
};

constexpr SymbolGroup paidKinds{"WZ", "KWZ", "FA", "KFA", "PZ", "KPZ"};
constexpr char postedText[] = "Dokument został zaksięgowany.";

std::string accountOf(const std::string& customer) {
    const auto found = findCustomer(customer);
    return found ? (*found)[klient::KONTO] : "";
}

}  // namespace

void openTheBooks(int firstYear) {
    std::vector<Row> accounts;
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
    std::vector<DocumentKey> keys;
    for (const Row& header : due.only({ROK, SYMBOL, MIESIAC, NUMER}).rows()) keys.push_back(DocumentKey::of(header));

    const PostingRules read;
    std::optional<StepBatch> batch;
    if (alone) batch.emplace();
    for (const DocumentKey& key : keys) {
        const PostingOutcome outcome = postInBatch(key, read);
        if (outcome.text != postedText) throw Failure(outcome.number + ": " + outcome.text);
    }
}

void recordPayments(const std::string& firmAccount) {
    using namespace obrotyd;
    std::vector<Row> cashDocuments;
    std::vector<Row> transfers;
    std::map<std::pair<int, std::string>, int> cashNumbers;
    // What was paid later of each document, in its own direction.
    std::map<std::string, Decimal> paidLater;
    for (const Row& header : from(table).where(FAKTURA != "" && oneOf(SYMBOL, paidKinds)).rows()) {
        const bool purchase = Symbol(header[SYMBOL]).in(symbols::supplierReceipts);
        const std::string invoice = text::trim(header[FAKTURA]);
        if (!header[WARTOSC_Z].isZero()) {
            Row& cash = cashDocuments.emplace_back(kasa::table);
            cash[kasa::SYMBOL] = purchase ? "KW" : "KP";
            cash[kasa::DATA] = header[DATA_FAKT];
            cash[kasa::ROK] = header[DATA_FAKT].year();
            cash[kasa::NUMER] = ++cashNumbers[{cash[kasa::ROK], cash[kasa::SYMBOL]}];
            cash[kasa::NAZWA_SKR] = header[NAZWA_SKR];
            cash[kasa::NUMER_DOK] = invoice;
            cash[kasa::KWOTA] = header[WARTOSC_Z];
        } else if (header[TERMIN] > header[DATA_DOK] && header[TERMIN] < today()) {
            const bool firmPays = purchase == (header[WARTOSC_F] > 0);
            const std::string& party = header[NAZWA_SKR];
            Row& transfer = transfers.emplace_back(przelewy::table);
            transfer[przelewy::DATA] = header[TERMIN];
            transfer[firmPays ? przelewy::ODB : przelewy::ZLEC] = party;
            transfer[firmPays ? przelewy::ODB_KONTO : przelewy::ZLEC_KONTO] = accountOf(party);
            transfer[firmPays ? przelewy::ZLEC_KONTO : przelewy::ODB_KONTO] = firmAccount;
            transfer[przelewy::KWOTA] = header[WARTOSC_F].abs();
            transfer[przelewy::TYTULEM] = invoice;
            paidLater[text::trim(DocumentKey::of(header).fullNumber())] = header[WARTOSC_F];
        }
    }
    appendAll(cashDocuments);
    appendAll(transfers);
    updateAll(from(rozrach::table), [&](Row& settlement) {
        const auto paid = paidLater.find(settlement[rozrach::DOKUMENT]);
        if (paid != paidLater.end()) settlement[rozrach::ZAPLACONO] += paid->second;
    });
}

}  // namespace sp::demo
