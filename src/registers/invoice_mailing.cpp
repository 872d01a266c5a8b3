/*
 * Lists the invoices and receipts issued by the firm, and prints them, mails them or changes their
 * send state. Everything turns on the marks: some commands set them, and the others work on the
 * marked rows, not on the current one. `markedFor` turns the marks into document keys and
 * complains when there are none. After a mailing or a change of state the list is read again,
 * because the send state it shows and sorts by has changed.
 */
#include "registers/invoice_mailing.h"

#include <unordered_set>

#include "data/customer_tables.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "registers/columns.h"
#include "registers/criteria.h"
#include "suite/business/send_state.h"
#include "suite/printing/printing.h"

namespace sp {
namespace {

using namespace obrotyd;
using namespace SendMailStanDokumentu;

// Limits what the register lists at all; the choices in its symbol filter come from
// `offeredSymbols` instead.
constexpr SymbolGroup issuedByTheFirm{"FA",  "FA+", "FP", "FW",  "KFA", "KFW", "KRR",
                                      "KWZ", "RR",  "WZ", "WZ+", "KFZ", "FZ"};

class PoleStanuWysylki : public PoleWyboru<int> {
public:
    PoleStanuWysylki() {
        std::vector<Item> states;
        const auto [first, last] = PobierzOdDo();
        // Both ends of the range are included, so limits of 0 and 3 would give four entries.
        for (int state = first; state <= last; ++state) states.push_back({OpisDokladny(state), state});
        setItems(std::move(states));
        ustawDana(DoWysylki);
    }
};

class SendStateDialog : public OknoModalne {
public:
    explicit SendStateDialog(std::function<void(int)> chosen) : OknoModalne("Wybierz nowy stan wysyłki", {340, 90}) {
        form().place("Nowy stan", 10, state_, {130, 60, 200});
        const auto confirm = [this, chosen = std::move(chosen)] {
            // The callback runs while the dialog still exists, and the dialog is closed only after
            // it returns.
            chosen(state_.pobierzDana());
            destroy();
        };
        addOkCancel(confirm, Key::None, "Zmień stan");
    }

private:
    PoleStanuWysylki state_;
};

// The mark column is made by the caller, since it depends on that window's marks. The total number
// of columns varies, as `values` and `grossPrices` follow the firm's VAT setting.
columns::List mailingColumns(Column<Row> mark) {
    using namespace columns;
    // Shows a description, while the column's order uses the state's number.
    const auto state = [](const Row& row) { return OpisDoTabeli(row[SENDMAIL]); };
    return joined({
        {std::move(mark), {"Stan wysyłki", 14, state, {.order = {SENDMAIL}}}, {"Informacja\nwysyłki", 14, SM_INFO}},
        {{"Dok", 3, SYMBOL}, {"Faktura", 25, FAKTURA}, settlementKind(), invoiceDate(), customer()},
        values(WARTOSC_F),
        {dueDate(), postingState("Zaksięgowany")},
        grossPrices(),
        {representative(), paymentForm(), transportForm()},
    });
}

// Read once into a set, so that testing a long list of invoices takes no query for each row. The
// short name is the link, as headers carry the same one.
std::unordered_set<std::string> customersWithAddress() {
    std::unordered_set<std::string> names;
    for (const Row& customer : from(klient::table).only({klient::NAZWA_SKR, klient::EMAIL}).rows()) {
        if (!text::blank(customer[klient::EMAIL])) names.insert(customer[klient::NAZWA_SKR]);
    }
    return names;
}

// A failed mailing counts as overdue too, so "Wyślij zaległe" tries it again.
bool due(const Row& header) {
    return header[SENDMAIL] == DoWysylki || header[SENDMAIL] == Niepowodzenie;
}

/// By the run's own count, since a list filtered by send state no longer shows the invoices that failed.
void SprawdzPoWysylce(const MailRun& run) {
    // The two problems are reported separately, and one run can bring up both messages.
    if (run.failed > 0) niepowodzenie("Wysyłka zakończyła się niepowodzeniem.\r\n\r\nSprawdź ustawienia poczty.");
    if (run.withoutAddress > 0) {
        niepowodzenie("Wysyłka nie jest możliwa, gdyż wskazany kontrahent nie ma podanego adresu e-mail.");
    }
}

}  // namespace

DrukowanieWysylanieMailemFaktur::DrukowanieWysylanieMailemFaktur()
    : PlanFaktur("Drukowanie i wysyłanie e-mailem wystawionych faktur", {795, 550}) {}

// A receipt is let in by its flag alone, while an invoice must also pass the test on `FAKTURA`. On
// a server the year is judged by the invoice date.
Condition DrukowanieWysylanieMailemFaktur::listed() const {
    const Condition invoiced = (LFAKT == true || LFAKT_SF == true) && FAKTURA != "";
    return ofAccountingYear(DATA_FAKT) && oneOf(SYMBOL, issuedByTheFirm) && (invoiced || LPARA == true);
}

bool DrukowanieWysylanieMailemFaktur::init() {
    addCriteria();
    przegladarka_.setColumns(mailingColumns(marks_.column()));
    // Replaces the preview that the base class set for a selected row: here selecting a row marks
    // or unmarks it.
    przegladarka_.itemSelected = [this] { marks_.toggleCurrent(); };
    addButtons({
        {"Zaznacz", Icon::Mark, Key::None, [this] { zaznacz(); }},
        {"Z/O zmień", Icon::Unmark, Key::None, [this] { ZaznaczWszystkoZmien(); }},
        {"Z/O całości", Icon::All, Key::None, [this] { ZaznaczWszystko(); }},
        previewButton(),
        {"Zmień stan", Icon::State, Key::F4, [this] { zmienStanWysylki(); }},
        {"Bez e-maila", Icon::Mark, Key::None, [this] { markByAddress(false); }},
        {"Z e-mailem", Icon::Mark, Key::None, [this] { markByAddress(true); }},
        printButton(),
        {"Koperty", Icon::Print, Key::None, [this] { drukujKoperty(); }},
        {"Wyślij", Icon::Mail, Key::F8, [this] { wyslij(); }},
        {"Wyślij zaległe", Icon::Mail, Key::F7, [this] { wyslijZalegle(); }},
        {"Usuń", Icon::Delete, Key::None, [this] { usun(); }},
        filterButton(),
        invoiceSearchButton(),
    });
    ramka().rozmiesc(5);
    // Comes after the criteria and columns, because it reads the list through them.
    startAtEnd();
    return true;
}

void DrukowanieWysylanieMailemFaktur::addCriteria() {
    filtr_.add<PoleStanuWysylki>("Stan wysyłki", [](int state) { return SENDMAIL == state; });
    criteria::symbol(filtr_, offeredSymbols);
    criteria::invoiceNumber(filtr_, "Numer faktury");
    criteria::settlementKind(filtr_);
    criteria::customer(filtr_);
    criteria::representative(filtr_);
    addDateAndValueCriteria();
}

void DrukowanieWysylanieMailemFaktur::zaznacz() {
    marks_.toggleCurrent();
    // Steps to the next row, so that pressing the button repeatedly marks a run of neighbouring
    // invoices.
    przegladarka_.setPosition(przegladarka_.position() + 1);
}

// Inverts the marks: with A marked and B and C not, B and C end up marked.
void DrukowanieWysylanieMailemFaktur::ZaznaczWszystkoZmien() {
    markOnly([this](const Row& row) { return !marks_.marked(row); });
    przegladarka_.setPosition(0);
}

void DrukowanieWysylanieMailemFaktur::ZaznaczWszystko() {
    // The decision is taken once, before any mark changes: no marks at all means mark everything,
    // otherwise clear. Asked again for each row, it would turn after the first mark and leave the
    // rest unmarked.
    markOnly([all = marks_.rows().empty()](const Row&) { return all; });
}

// Sets or clears the mark of every row that the filter lets through, so earlier marks there do not
// survive. Only these two fields are asked for; a new test that looks at another one must have it
// added here.
void DrukowanieWysylanieMailemFaktur::markOnly(const std::function<bool(const Row&)>& test) {
    for (const Row& row : przegladarka_.query().only({NAZWA_SKR, SENDMAIL}).rows()) marks_.mark(row, test(row));
}

// With `false` it marks the opposite group: invoices whose customer has no address or is not found
// among the customers.
void DrukowanieWysylanieMailemFaktur::markByAddress(bool withAddress) {
    const auto reachable = customersWithAddress();
    markOnly([&](const Row& row) { return reachable.contains(row[NAZWA_SKR]) == withAddress; });
}

// An empty result has already been explained to the user, so callers just stop. `purpose`
// completes the sentence after "do" and must be in the genitive.
std::vector<DocumentKey> DrukowanieWysylanieMailemFaktur::markedFor(std::string_view purpose) const {
    std::vector<DocumentKey> keys;
    for (const Row& row : marks_.rows()) keys.push_back(DocumentKey::of(row));
    if (keys.empty()) niepowodzenie("Proszę zaznaczyć przynajmniej jedną fakturę do " + std::string(purpose) + ".");
    return keys;
}

// Prints the marked invoices themselves, where the base class would print the list.
void DrukowanieWysylanieMailemFaktur::drukuj() {
    if (const auto keys = markedFor("wydrukowania"); !keys.empty()) drukujFakturWiele(keys);
}

void DrukowanieWysylanieMailemFaktur::drukujKoperty() {
    if (const auto keys = markedFor("wydrukowania"); !keys.empty()) drukujKopertyWiele(keys);
}

void DrukowanieWysylanieMailemFaktur::wyslij() {
    const auto keys = markedFor("wysłania");
    if (keys.empty()) return;
    const MailRun run = wyslijFakturWiele(keys);
    // The list is refreshed before the messages, so the user reads them beside the new states.
    przegladarka_.refreshAll();
    SprawdzPoWysylce(run);
}

// Replaces the user's own marks in the list with the overdue documents. Finding none is checked
// here, as `wyslij` would otherwise ask the user to mark something.
void DrukowanieWysylanieMailemFaktur::wyslijZalegle() {
    markOnly(due);
    if (marks_.rows().empty()) {
        powiadomienie("Nie ma zaległych dokumentów do wysłania");
    } else {
        wyslij();
    }
}

void DrukowanieWysylanieMailemFaktur::zmienStanWysylki() {
    // The keys are not needed here; the call only keeps the dialog from opening when nothing is
    // marked.
    if (markedFor("zmiany stanu wysyłki").empty()) return;
    open<SendStateDialog>(guarded([this](int state) { zmienStanWysylkiNa(state); }));
}

// Changes what it can: a header in use at another workstation is skipped and named at the end, and
// the others are still saved.
void DrukowanieWysylanieMailemFaktur::zmienStanWysylkiNa(int state) {
    constexpr std::size_t mostNamed = 10;
    std::vector<std::string> skipped;
    for (const Row& row : marks_.rows()) {
        // The lock is only tried, so one busy document does not hold up the rest. The old mailing
        // information is cleared along with the state that it described.
        if (std::optional<LockedRow> header = tryLock(row)) {
            (*header)[SENDMAIL] = state;
            (*header)[SM_INFO].clear();
            header->save();
        } else {
            skipped.push_back(DocumentKey::of(row).fullNumber());
        }
    }
    przegladarka_.refreshAll();
    if (skipped.empty()) return;

    // Keeps the message short: 12 skipped documents show as 10 numbers and "…", while exactly 10
    // are all named.
    if (skipped.size() > mostNamed) {
        skipped.resize(mostNamed);
        skipped.emplace_back("…");
    }
    niepowodzenie("Nie zmieniono stanu wysyłki dokumentów zajętych przez inne stanowisko:\n" +
                  text::join(skipped, "\n"));
}

// Deletes no document. It sets the marked ones back to waiting to be sent and clears their mailing
// information; with nothing marked it changes nothing.
void DrukowanieWysylanieMailemFaktur::usun() {
    if (pytanie("Czy jesteś pewien, że chcesz usunąć informację o wysyłce do zaznaczonych dokumentów?")) {
        zmienStanWysylkiNa(DoWysylki);
    }
}

}  // namespace sp
