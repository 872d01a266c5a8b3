#include "system/day_of_work.h"

#include "data/document_tables.h"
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
        firm.goods(item).stock(stock += 7).price(20).cost(12);
        opening[Item(item)] = stock;
    }
    return opening;
}

std::string_view nameOf(ClerkStep step) {
    static constexpr std::string_view names[] = {"receipt",        "issue",      "changeLine", "removeLine",
                                                 "deleteDocument", "correction", "review"};
    return names[static_cast<int>(step)];
}

bool mayRemove(ClerkStep step) {
    // A new document's line goes again when it is refused, and the header that is left without lines goes with it.
    return step == ClerkStep::removeLine || step == ClerkStep::deleteDocument || step == ClerkStep::receipt ||
           step == ClerkStep::issue;
}

namespace {

constexpr char priceChange[] = "Korekta ceny o kwotę";

/// The key of a document as its window shows it, numbered by the year.
DocumentKey keyShown(const Screen& document) {
    return {std::stoi(document.value("Rok")), Symbol(document.value("Symbol")), 0,
            std::stoi(document.value("Numer kolejny"))};
}

bool boxShown() {
    return boxOnTop().has_value();
}

/// Open, with nothing in front of it.
bool onTop(const Screen& window) {
    return window.isOpen() && !boxShown() && top().title() == window.title();
}

}  // namespace

Clerk::Clerk(unsigned seed) : random_(seed), supplierPrefix_("FV/" + std::to_string(seed % 1000) + "/") {}

int Clerk::any(int count) {
    return static_cast<int>(random_() % static_cast<unsigned>(count));
}

void Clerk::step() {
    const int chosen = any(10);
    const ClerkStep kind = chosen < 2   ? ClerkStep::receipt
                           : chosen < 5 ? ClerkStep::issue
                           : chosen < 9 ? static_cast<ClerkStep>(chosen - 3)
                                        : ClerkStep::review;
    if (starting) starting(kind);
    switch (kind) {
        case ClerkStep::receipt: return enter("PZ", "BETA");
        case ClerkStep::issue: return enter("WZ", "ALFA");
        case ClerkStep::changeLine: return changeLine();
        case ClerkStep::removeLine: return removeLine();
        case ClerkStep::deleteDocument: return deleteDocument();
        case ClerkStep::correction: return correct();
        case ClerkStep::review: return review();
    }
}

void Clerk::enter(const Symbol& symbol, std::string_view customer) {
    startWindow("NowyDokumentSpichrzu");
    if (dismissBoxes() > 0 || openWindows().empty()) return closeAll();
    Screen document = top();
    document.choose("Symbol", symbol.text());
    if (onTop(document)) document.type("Kontrahent", customer);
    std::optional<DocumentKey> taken;
    for (int lines = 1 + any(3); lines > 0 && onTop(document); --lines) {
        const std::string& item = dayGoods[any(dayGoods.size())];
        const TypedLine typed{.quantity = quantity(symbol == "PZ" ? 9 : 6), .price = std::to_string(10 + any(20))};
        document.press("Dodaj");
        if (dismissBoxes() > 0 || !isOpen("Wybierz")) continue;
        // With several workstations the header is stored before its first line.
        if (!taken && takingUp) tell(takingUp, *(taken = keyShown(document)));
        window("Wybierz").grid().select("Indeks", item).activate();
        if (dismissBoxes() > 0 || top().title() == document.title()) continue;
        Screen dialog = top();
        dialog.type(priceCaption(dialog), typed.price);
        if (onTop(dialog)) dialog.type(dialog.has("Zwrot") ? "Zwrot" : "Ilość", typed.quantity);
        if (onTop(dialog)) dialog.press("OK");
        if (dismissDialogs(document) && taken) tell(stored, *taken);
    }
    finish(document);
    if (taken) tell(stored, *taken);
}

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
        dismissBoxes(false, true);
    }
    closeAll();
}

bool Clerk::dismissDialogs(Screen& document, bool yes) {
    bool through = dismissBoxes(yes) == 0;
    for (int tries = 0; tries < 3 && document.isOpen() && top().title() != document.title(); ++tries) {
        through = false;
        top().close();
        dismissBoxes();
    }
    return through;
}

int Clerk::dismissBoxes(bool yes, bool chain) {
    int refused = 0;
    for (int boxes = 0; boxes < 20; ++boxes) {
        const std::optional<Box> box = boxOnTop();
        if (!box) return refused;
        EXPECT_FALSE(text::contains(box->text, "błędu programu")) << box->text;
        if (box->kind != "question") {
            answer("", "OK");
            refusals_.push_back(box->text);
            ++refused;
        } else if (chain && text::contains(box->text, "wystawić fakturę teraz") && chance(60)) {
            answerYes("");
            if (isOpen("Fakturowanie") && !boxShown()) {
                Screen invoicing = top();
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

std::vector<std::string> brokenRules(const std::map<GoodsKey, Decimal>& opening,
                                     std::vector<DocumentKey>* withoutLines) {
    std::vector<std::string> broken;
    std::map<GoodsKey, Decimal> journal = opening;
    std::set<DocumentKey> headers;
    std::set<std::pair<int, std::string>> invoices;
    std::map<DocumentKey, std::vector<Row>> linesByKey;
    for (const Row& line : from(obrotyt::table).rows()) {
        linesByKey[DocumentKey::of(line)].push_back(line);
        journal[GoodsKey::of(line)] += FunkcjeSpichrzu::zmianaStanu(line);
    }
    for (const Row& header : from(obrotyd::table).rows()) {
        const DocumentKey key = DocumentKey::of(header);
        const std::string name = text::trim(key.fullNumber());
        if (!headers.insert(key).second) broken.push_back(name + " is stored twice.");
        const std::vector<Row>& lines = linesByKey[key];
        if (lines.empty() && withoutLines) withoutLines->push_back(key);
        if (lines.empty() && !withoutLines) broken.push_back(name + " has no lines.");
        const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(header, lines);
        if (header[obrotyd::WARTOSC_D] != totals.net || header[obrotyd::WARTOSC_F] != totals.gross) {
            broken.push_back(name + " says " + header[obrotyd::WARTOSC_D].toString() + " net and " +
                             header[obrotyd::WARTOSC_F].toString() + " gross, its lines " + totals.net.toString() +
                             " and " + totals.gross.toString() + ".");
        }
        if (!header[obrotyd::FAKTURA].empty() && key.symbol == "WZ" &&
            !invoices.emplace(key.year, header[obrotyd::FAKTURA]).second) {
            broken.push_back("Invoice " + header[obrotyd::FAKTURA] + " is given twice.");
        }
    }
    for (const auto& [key, lines] : linesByKey) {
        if (!headers.contains(key)) broken.push_back(text::trim(key.fullNumber()) + " has lines but no header.");
    }
    for (const auto& [item, expected] : journal) {
        const std::optional<Row> goods = from(towar::table).where(item.matches()).first();
        const Decimal stock = goods ? (*goods)[towar::STAN] : Decimal();
        if (stock != expected) {
            broken.push_back(item.index + " has " + stock.toString() + " in stock, its journal " + expected.toString() +
                             ".");
        }
    }
    return broken;
}

namespace {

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

std::string digestOfTheBooks() {
    std::string rows;
    for (const Table* table : {&obrotyd::table, &obrotyt::table, &towar::table}) {
        for (const Row& row : from(*table).rows()) {
            for (const AnyField& field : table->fields()) rows += show(row.value(field)) + "|";
            rows += "\n";
        }
    }
    return std::to_string(std::hash<std::string>{}(rows));
}

}  // namespace sp::test
