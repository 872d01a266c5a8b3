/*
 * Plays a clerk who works through the program's own windows at random, and checks the stored books
 * against their own lines. A step draws its kind and runs one method, which opens a window, fills
 * it in, answers the boxes that come up and closes everything again, so that the next step starts
 * from no windows. On the way, tell passes on which document is being taken up, stored or
 * confirmed. The opening stock that stockTheGoods returns is what brokenRules later starts its
 * count from, and the digest allows two states of the books to be compared.
 */
#include "system/day_of_work.h"

#include "data/document_tables.h"
#include "data/order_tables.h"
#include "platform/values/text.h"
#include "suite/business/document_values.h"
#include "suite/business/stock.h"
#include "support/entry_driver.h"
#include "support/firm.h"
#include "warehouse_documents/open_document.h"

namespace sp::test {

const std::vector<std::string> dayGoods = {"DESKA", "LISTWA", "KLEJ", "GWOŹDZIE", "FARBA"};

std::map<GoodsKey, Decimal> stockTheGoods(Firm& firm) {
    std::map<GoodsKey, Decimal> opening;
    int stock = 0;
    for (const std::string& item : dayGoods) {
        // The sum is raised while the item is stored, so the items get 7, 14, 21, 28 and 35, and
        // the next line records the same figure.
        firm.goods(item).stock(stock += 7).price(20).cost(12);
        opening[Item(item)] = stock;
    }
    firm.warehouse("02").name("Plac");
    // One STOL takes 2 DESKA and 0.125 KLEJ, so the 7 DESKA of the opening stock are enough for
    // three whole ones.
    firm.goods("STOL").price(99).madeOf(Item("DESKA"), 2).madeOf(Item("KLEJ"), 0.125_d);
    opening[Item("STOL")] = 0;
    return opening;
}

std::string_view nameOf(ClerkStep step) {
    static constexpr std::string_view names[] = {"receipt",    "issue",  "changeLine", "removeLine", "deleteDocument",
                                                 "correction", "review", "transfer",   "production", "order"};
    // The names stand in the order of the enumeration, whose values index them; a new step needs
    // its name at the same place.
    return names[static_cast<int>(step)];
}

bool mayRemove(ClerkStep step) {
    // A new document's line goes again when it is refused, and the header that is left without lines goes with it.
    return step == ClerkStep::removeLine || step == ClerkStep::deleteDocument || step == ClerkStep::receipt ||
           step == ClerkStep::issue || step == ClerkStep::transfer || step == ClerkStep::production;
}

namespace {

constexpr char priceChange[] = "Korekta ceny o kwotę";

/// The key of a document as its window shows it, numbered by the year.
DocumentKey keyShown(const Screen& document) {
    // stoi throws when a field holds no number, so the window must show its year and number by
    // now.
    return {std::stoi(document.value("Rok")), Symbol(document.value("Symbol")), 0,
            std::stoi(document.value("Numer kolejny"))};
}

bool boxShown() {
    return boxOnTop().has_value();
}

/// Open, with nothing in front of it.
bool onTop(const Screen& window) {
    // Windows are told apart by title, so a second window with the same title would pass for this
    // one. Callers ask again after typing or pressing, since a box may have come up.
    return window.isOpen() && !boxShown() && top().title() == window.title();
}

}  // namespace

// Seed 1234 gives "FV/234/", so clerks whose seeds differ in the last three digits do not give the
// same supplier invoice number.
Clerk::Clerk(unsigned seed) : random_(seed), supplierPrefix_("FV/" + std::to_string(seed % 1000) + "/") {}

int Clerk::any(int count) {
    // Answers 0 to count - 1. The count must be above zero, so callers check for an empty grid or
    // list first.
    return static_cast<int>(random_() % static_cast<unsigned>(count));
}

void Clerk::step() {
    ClerkStep kind{};
    do {
        // Thirteen equal chances: 0 and 1 give a receipt, 2 to 4 an issue, and 9 to 12 a review, a
        // transfer, a production and an order. From 5 to 8 the number less 3 is the enumeration's
        // own value, so 7 becomes 4, deleteDocument. A kind in leftOut is drawn again, and at
        // least one must be left in or the loop never ends.
        const int chosen = any(13);
        kind = chosen < 2    ? ClerkStep::receipt
               : chosen < 5  ? ClerkStep::issue
               : chosen < 9  ? static_cast<ClerkStep>(chosen - 3)
               : chosen < 10 ? ClerkStep::review
               : chosen < 11 ? ClerkStep::transfer
               : chosen < 12 ? ClerkStep::production
                             : ClerkStep::order;
    } while (leftOut.contains(kind));
    if (starting) starting(kind);
    switch (kind) {
        case ClerkStep::receipt: enter("PZ", "BETA"); return;
        case ClerkStep::issue: enter("WZ", "ALFA"); return;
        case ClerkStep::changeLine: return changeLine();
        case ClerkStep::removeLine: return removeLine();
        case ClerkStep::deleteDocument: return deleteDocument();
        case ClerkStep::correction: return correct();
        case ClerkStep::review: return review();
        case ClerkStep::transfer: return transfer();
        case ClerkStep::production: return produce();
        case ClerkStep::order: return order();
    }
}

// Answers the key of the last header on which a line was begun, or nothing when no line got that
// far. A key does not mean that the document was kept, since its lines may all have been refused.
std::optional<DocumentKey> Clerk::enter(const Symbol& symbol, std::string_view customer) {
    startWindow("NowyDokumentSpichrzu");
    if (dismissBoxes() > 0 || openWindows().empty()) {
        closeAll();
        return std::nullopt;
    }
    Screen document = top();
    document.choose("Symbol", symbol.text());
    if (onTop(document)) document.type("Kontrahent", customer);
    std::optional<DocumentKey> taken;
    // One to three tries, not lines: a refused one counts too.
    for (int lines = 1 + any(3); lines > 0 && onTop(document); --lines) {
        const std::string& item = dayGoods[any(dayGoods.size())];
        // Both values are drawn whatever the document, and MM- leaves the price unused. The price
        // runs from 10 to 29.
        const TypedLine typed{.quantity = quantity(symbol == "PZ" ? 9 : 6), .price = std::to_string(10 + any(20))};
        // Goods move between warehouses at their cost, which the dialog gives.
        const bool priced = symbol != "MM-";
        document.press("Dodaj");
        if (dismissBoxes() > 0 || !isOpen("Wybierz")) continue;
        // With several workstations the header is stored before its first line. A header whose only line was
        // refused went with it, and the next one may have gone to another number if another workstation took this.
        if (const DocumentKey shown = keyShown(document); shown != taken) tell(takingUp, *(taken = shown));
        window("Wybierz").grid().select("Indeks", item).activate();
        if (dismissBoxes() > 0 || top().title() == document.title()) continue;
        Screen dialog = top();
        if (priced) dialog.type(priceCaption(dialog), typed.price);
        if (onTop(dialog)) dialog.type(dialog.has("Zwrot") ? "Zwrot" : "Ilość", typed.quantity);
        if (onTop(dialog)) dialog.press("OK");
        if (dismissDialogs(document) && taken) tell(stored, *taken);
    }
    finish(document);
    // Told once more, because finish may have invoiced or posted the document.
    if (taken) tell(stored, *taken);
    return taken;
}

void Clerk::transfer() {
    const std::optional<DocumentKey> issued = enter("MM-", "BETA");
    // Most of what is sent is taken in at once; the rest waits in the register of transfers.
    if (!issued || !chance(80)) return;
    startWindow("PlanPrzesuniec");
    if (dismissBoxes() > 0 || openWindows().empty()) return closeAll();
    Screen transfers = top();
    // The register lists the MM- after the MM+, by number: the newest comes last.
    if (transfers.grid().rowCount() > 0) transfers.grid().select(transfers.grid().rowCount() - 1);
    transfers.press("Utwórz MM+");
    if (dismissBoxes() == 0 && top().title() != transfers.title()) {
        Screen receipt = top();
        receipt.type("Kontrahent", "BETA");
        if (onTop(receipt)) receipt.type("Do spichrzu", "02");
        if (onTop(receipt)) {
            // The window closes once the MM+ is stored, under the number that it showed.
            const DocumentKey shown = keyShown(receipt);
            receipt.key(Key::F2);
            // A box, or a window still open, means that the MM+ was not stored, and then its
            // number is not confirmed.
            if (dismissBoxes() == 0 && !receipt.isOpen()) tell(confirmed, shown);
        }
        dismissBoxes();
    }
    closeAll();
    tell(stored, *issued);
}

void Clerk::produce() {
    startWindow("WprowadzanieProdukcji");
    if (dismissBoxes() > 0 || openWindows().empty()) return closeAll();
    Screen production = top();
    production.type("Kontrahent", "ALFA");
    if (onTop(production)) production.press("Dodaj");
    std::optional<DocumentKey> taken;
    if (dismissBoxes() == 0 && top().title() != production.title()) {
        // With several workstations the header is stored before its first product.
        tell(takingUp, *(taken = keyShown(production)));
        top().grid().select("Indeks", "STOL").activate();
        if (dismissBoxes() == 0 && top().title() != production.title()) {
            Screen product = top();
            product.type("Ilość", quantity(3));
            if (onTop(product)) product.press("OK");
        }
        if (dismissDialogs(production)) tell(stored, *taken);
    }
    if (onTop(production)) {
        production.key(Key::F10);
        dismissBoxes();
    }
    closeAll();
    if (taken) tell(stored, *taken);
}

// The steps on a stored document share one course: take up a key, open its window, act if nothing
// is in front of it, finish, and tell that the document is stored. The last is told even when
// nothing changed, so that a key taken up is matched by one stored.
void Clerk::changeLine() {
    const std::optional<DocumentKey> key = takeUpStored();
    std::optional<Screen> document = key ? openStored(*key) : std::nullopt;
    if (document && onTop(*document) && document->grid().rowCount() > 0) {
        document->grid().select(any(document->grid().rowCount()));
        document->press("Zmień");
        if (!boxShown() && top().title() != document->title()) {
            Screen dialog = top();
            dialog.type(dialog.has("Zwrot") ? "Zwrot" : "Ilość", quantity(8));
            if (onTop(dialog)) dialog.press("OK");
        }
        dismissDialogs(*document);
    }
    finish(document);
    if (key) tell(stored, *key);
}

void Clerk::removeLine() {
    const std::optional<DocumentKey> key = takeUpStored();
    std::optional<Screen> document = key ? openStored(*key) : std::nullopt;
    if (document && onTop(*document) && document->grid().rowCount() > 0) {
        document->grid().select(any(document->grid().rowCount()));
        document->press("Usuń");
        // Questions are answered with yes here, so that a request to confirm lets the line go.
        dismissDialogs(*document, true);
    }
    finish(document);
    if (key) tell(stored, *key);
}

void Clerk::deleteDocument() {
    const std::optional<DocumentKey> key = takeUpStored();
    std::optional<Screen> document = key ? openStored(*key) : std::nullopt;
    if (document && onTop(*document)) {
        document->press("Usuń dok.");
        dismissDialogs(*document, true);
    }
    finish(document);
    if (key) tell(stored, *key);
}

void Clerk::correct() {
    const std::optional<DocumentKey> key = takeUpStored();
    std::optional<Screen> correction = key ? openStored(*key, true) : std::nullopt;
    // Correcting has two stages in the same window. The first is skipped when there is no
    // "Rozpocznij" to press, and the second is tried only if "Koryguj" is there and the grid has
    // lines.
    if (correction && onTop(*correction) && correction->has("Rozpocznij")) {
        correction->type("Powód korekty", "Zwrot");
        if (onTop(*correction)) correction->press("Rozpocznij");
        dismissDialogs(*correction);
    }
    if (correction && onTop(*correction) && correction->has("Koryguj") && correction->grid().rowCount() > 0) {
        correction->grid().select(any(correction->grid().rowCount()));
        correction->press("Koryguj");
        if (!boxShown() && top().title() != correction->title()) {
            Screen dialog = top();
            // A line's price or its quantity is corrected, not both at once.
            if (dialog.has(priceChange) && dialog.enabled(priceChange) && chance(40)) {
                dialog.type(priceChange, std::to_string(any(5) - 2));
            } else {
                // Runs from 0 to 3, so zero is tried as well.
                dialog.type(dialog.has("Zwrot") ? "Zwrot" : "Ilość", std::to_string(any(4)));
            }
            if (onTop(dialog)) dialog.press("OK");
        }
        dismissDialogs(*correction);
    }
    finish(correction);
    if (key) tell(stored, *key);
}

void Clerk::review() {
    const std::optional<DocumentKey> key = takeUpStored();
    finish(key ? openStored(*key) : std::nullopt);
    if (key) tell(stored, *key);
}

void Clerk::order() {
    startWindow("NoweZamowienie");
    if (dismissBoxes() > 0 || openWindows().empty()) return closeAll();
    Screen entry = top();
    entry.choose("Symbol", "ZO");
    if (onTop(entry)) entry.type("Kontrahent", "ALFA");
    for (int lines = 1 + any(2); lines > 0 && onTop(entry); --lines) {
        const std::string& item = dayGoods[any(dayGoods.size())];
        entry.key(Key::F2);
        if (dismissBoxes() > 0 || top().title() == entry.title()) continue;
        top().grid().select("Indeks", item).activate();
        if (dismissBoxes() == 0 && top().title() != entry.title()) {
            Screen dialog = top();
            dialog.type("Ilość", quantity(3));
            if (onTop(dialog)) dialog.press("OK");
        }
        dismissDialogs(entry);
    }
    if (onTop(entry)) {
        entry.key(Key::F10);
        dismissBoxes();
    }
    closeAll();

    // The order is reserved in the register, where the newest comes last; now and then released, or realised.
    startWindow("PlanZamowien");
    if (dismissBoxes() > 0 || openWindows().empty()) return closeAll();
    Screen orders = top();
    if (orders.grid().rowCount() == 0) return closeAll();
    orders.grid().select(orders.grid().rowCount() - 1);
    orders.press("Rezerwuj");
    dismissBoxes(true);
    // Of ten draws, 0 and 1 release the reservation, 2 to 4 realise the order, and 5 to 9 leave it
    // as it is.
    if (const int then = any(10); then < 2 && onTop(orders)) {
        orders.press("Odrezerwuj");
        dismissBoxes(true);
    } else if (then < 5 && onTop(orders)) {
        orders.press("Realizuj");
        realise();
    }
    closeAll();
}

// Answers the boxes and dialogs that realising brings up, in whatever order they come. It ends
// when none is left, when the question about the made document has been answered, or after ten
// turns.
void Clerk::realise() {
    constexpr char openMade[] = "otworzyć utworzony dokument";
    for (int answered = 0; answered < 10; ++answered) {
        if (const std::optional<Box> box = boxOnTop()) {
            if (box->kind == "question" && text::contains(box->text, "zrealizować zamówienie")) {
                answerYes("");
            } else if (box->kind == "question" && text::contains(box->text, openMade)) {
                // The program tells the WZ that it made by opening it.
                answerYes("");
                // The WZ is confirmed only if its window really came up; the key is read from
                // there.
                if (!boxShown() && top().title().starts_with("Edycja dokumentu spichrzowego")) {
                    tell(confirmed, keyShown(top()));
                }
                return;
            } else if (box->kind == "question") {
                answerNo("");
            } else {
                // dismissBoxes goes on past this notice: questions that follow it at once are
                // answered with no.
                dismissBoxes();
            }
        } else if (isOpen("Wybór roku") && top().title() == "Wybór roku") {
            top().press("OK");
        } else if (isOpen("Wystawianie dokumentu") && top().title() == "Wystawianie dokumentu") {
            top().press("OK");
        } else {
            return;
        }
    }
}

std::optional<DocumentKey> Clerk::takeUpStored() {
    const Symbol symbol = chance(50) ? "PZ" : "WZ";
    const std::vector<DocumentKey> stored = patiently([&] {
        std::vector<DocumentKey> keys;
        for (const Row& row : from(obrotyd::table).where(header::SYMBOL == symbol.text()).rows()) {
            keys.push_back(DocumentKey::of(row));
        }
        return keys;
    });
    if (stored.empty()) return std::nullopt;
    const DocumentKey& key = stored[any(stored.size())];
    tell(takingUp, key);
    return key;
}

std::optional<Screen> Clerk::openStored(const DocumentKey& key, bool correction) {
    act([&] { openDocument({correction ? EntryMode::Correction : EntryMode::Edit, key}); });
    dismissBoxes();
    if (openWindows().empty()) return std::nullopt;
    return top();
}

void Clerk::finish(std::optional<Screen> document) {
    if (document && onTop(*document) && document->has("Zakończ")) {
        document->press("Zakończ");
        // Chained, so that the questions after a document, about an invoice and about posting,
        // sometimes get a yes.
        dismissBoxes(false, true);
    }
    closeAll();
}

// Clears the way back to the document and answers whether it was already clear: true only when no
// message was shown and no dialog had to be closed. A question alone does not make it false. At
// most three windows are closed, and a document that has closed itself ends the loop.
bool Clerk::dismissDialogs(Screen& document, bool yes) {
    bool through = dismissBoxes(yes) == 0;
    for (int tries = 0; tries < 3 && document.isOpen() && top().title() != document.title(); ++tries) {
        through = false;
        top().close();
        dismissBoxes();
    }
    return through;
}

// Answers the boxes until none is left and counts the messages among them, which are also kept as
// refusals; questions do not count. A question gets the answer in yes. With chain, the invoice
// question gets a yes in 60 of 100 cases and the posting question in 25, and otherwise they fall
// through to the same answer as the rest.
int Clerk::dismissBoxes(bool yes, bool chain) {
    int refused = 0;
    for (int boxes = 0; boxes < 20; ++boxes) {
        const std::optional<Box> box = boxOnTop();
        if (!box) return refused;
        // A box that speaks of a program error fails the test, but the boxes are still answered
        // and the run goes on.
        EXPECT_FALSE(text::contains(box->text, "błędu programu")) << box->text;
        if (box->kind != "question") {
            answer("", "OK");
            refusals_.push_back(box->text);
            ++refused;
        } else if (chain && text::contains(box->text, "wystawić fakturę teraz") && chance(60)) {
            answerYes("");
            if (isOpen("Fakturowanie") && !boxShown()) {
                Screen invoicing = top();
                // A PZ gets the supplier's own number, kept distinct by a counter: "FV/234/1",
                // then "FV/234/2".
                if (text::contains(invoicing.title(), "PZ"))
                    invoicing.type("Numer faktury", supplierPrefix_ + std::to_string(++supplierInvoices_));
                if (onTop(invoicing)) invoicing.type("Forma płatności", "Przelew 14 dni");
                if (onTop(invoicing)) invoicing.press("OK");
            }
        } else if (chain && text::contains(box->text, "nie został jeszcze zaksięgowany") && chance(25)) {
            answerYes("");
            if (isOpen("Księgowanie dokumentu") && !boxShown()) {
                Screen posting = top();
                posting.type("Opis", "Dzień pracy");
                if (onTop(posting)) posting.press("OK");
            }
        } else {
            yes ? answerYes("") : answerNo("");
        }
    }
    ADD_FAILURE() << "The boxes do not stop coming.";
    return refused;
}

void Clerk::closeAll() {
    dismissBoxes(true);
    // A window that cannot reach the storage stays open, and is closed again a moment later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!openWindows().empty() && std::chrono::steady_clock::now() < until) {
        const std::size_t open = openWindows().size();
        top().close();
        dismissBoxes(true);
        if (openWindows().size() >= open) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_THAT(openWindows(), testing::IsEmpty()) << describeScreen();
}

// Recomputes from the lines what the headers, the reservations and the stock should say, and
// answers a sentence for each difference found; an empty list means that these checks agree. With
// withoutLines, headers without lines are collected there instead of being reported for that.
std::vector<std::string> brokenRules(const std::map<GoodsKey, Decimal>& opening,
                                     std::vector<DocumentKey>* withoutLines) {
    std::vector<std::string> broken;
    std::map<GoodsKey, Decimal> journal = opening;
    std::set<DocumentKey> headers;
    std::set<std::pair<int, std::string>> invoices;
    std::map<DocumentKey, std::vector<Row>> linesByKey;
    for (const Row& line : from(obrotyt::table).rows()) {
        linesByKey[DocumentKey::of(line)].push_back(line);
        // Stock is the opening plus the change of each line: 7 at first, then +5 and -3, must
        // leave 9.
        journal[GoodsKey::of(line)] += FunkcjeSpichrzu::zmianaStanu(line);
    }
    for (const Row& header : from(obrotyd::table).rows()) {
        const DocumentKey key = DocumentKey::of(header);
        const std::string name = text::trim(key.fullNumber());
        if (!headers.insert(key).second) broken.push_back(name + " is stored twice.");
        // The lookup adds an empty list for a header without lines. That does not disturb the
        // later search for lines without a header, since this key is in headers by then.
        const std::vector<Row>& lines = linesByKey[key];
        if (lines.empty() && withoutLines) withoutLines->push_back(key);
        if (lines.empty() && !withoutLines) broken.push_back(name + " has no lines.");
        const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(header, lines);
        // A production document is stored without its value.
        const bool valueless =
            key.symbol == "PR" && header[obrotyd::WARTOSC_D] == Decimal() && header[obrotyd::WARTOSC_F] == Decimal();
        if (!valueless && (header[obrotyd::WARTOSC_D] != totals.net || header[obrotyd::WARTOSC_F] != totals.gross)) {
            broken.push_back(name + " says " + header[obrotyd::WARTOSC_D].toString() + " net and " +
                             header[obrotyd::WARTOSC_F].toString() + " gross, its lines " + totals.net.toString() +
                             " and " + totals.gross.toString() + ".");
        }
        // An invoice number may occur once in a year among WZ documents; those with an empty
        // number are passed over.
        if (!header[obrotyd::FAKTURA].empty() && key.symbol == "WZ" &&
            !invoices.emplace(key.year, header[obrotyd::FAKTURA]).second) {
            broken.push_back("Invoice " + header[obrotyd::FAKTURA] + " is given twice.");
        }
    }
    for (const auto& [key, lines] : linesByKey) {
        if (!headers.contains(key)) broken.push_back(text::trim(key.fullNumber()) + " has lines but no header.");
    }
    // Each line of an open order that reserves its goods counts once in the goods item's reservation.
    std::map<GoodsKey, Decimal> reserved;
    for (const Row& order : from(zamowd::table).where(zamowd::SYMBOL == "ZO").rows()) {
        if (!order[zamowd::ZAREZERW] || order[zamowd::ZREALIZ]) continue;
        for (const Row& line : from(zamowt::table).where(DocumentKey::of(order).matches()).rows()) {
            reserved[GoodsKey::of(line)] += line[zamowt::ILOSC];
        }
    }
    for (const Row& goods : from(towar::table).rows()) {
        const GoodsKey item = GoodsKey::of(goods);
        // The lookup gives zero for goods that no open order reserves, so a reservation left over
        // is found too.
        if (goods[towar::REZERWA] != reserved[item]) {
            broken.push_back(item.index + " has " + goods[towar::REZERWA].toString() + " reserved, its open orders " +
                             reserved[item].toString() + ".");
        }
    }
    // Goods that a transfer brought to a warehouse have no opening stock there.
    for (const Row& goods : from(towar::table).rows()) journal.try_emplace(GoodsKey::of(goods));
    for (const auto& [item, expected] : journal) {
        const std::optional<Row> goods = from(towar::table).where(item.matches()).first();
        // Goods without a row count as zero stock, so their movements must cancel out.
        const Decimal stock = goods ? (*goods)[towar::STAN] : Decimal();
        if (stock != expected) {
            broken.push_back(item.index + " has " + stock.toString() + " in stock, its journal " + expected.toString() +
                             ".");
        }
    }
    return broken;
}

namespace {

// Text goes in as it is, int and bool as numbers, so true becomes 1, and the rest through its own
// toString.
std::string show(const Value& value) {
    return std::visit(
        [](const auto& each) -> std::string {
            using T = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<T, std::string>)
                return each;
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>)
                return std::to_string(each);
            else
                return each.toString();
        },
        value);
}

}  // namespace

// Writes out the fields of five tables and hashes the text. The rows go in as they are read, so
// the same rows in another order give another text. Compare digests within one run of the program,
// as std::hash promises equal results only there.
std::string digestOfTheBooks() {
    std::string rows;
    for (const Table* table : {&obrotyd::table, &obrotyt::table, &towar::table, &zamowd::table, &zamowt::table}) {
        for (const Row& row : from(*table).rows()) {
            for (const AnyField& field : table->fields()) rows += show(row.value(field)) + "|";
            rows += "\n";
        }
    }
    return std::to_string(std::hash<std::string>{}(rows));
}

}  // namespace sp::test
