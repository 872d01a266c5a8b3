// A day of a busy clerk, at random: receipts, issues, changed and removed lines, deleted documents, corrections,
// invoices and postings, all through the real windows. After every step the books must still add up, and at the end
// of the day a stocktaking sheet must split the stock as the stock at a date values it, and the statements must add up
// to the documents.
//
// SPICHRZ_DAY_STEPS sets the number of steps (60 by default) and SPICHRZ_DAY_SEED the seed; the test prints a digest
// of the rows it leaves, which is the same on both storages for the same seed.

#include <random>

#include "data/document_tables.h"
#include "data/ledger_tables.h"
#include "data/stocktaking_tables.h"
#include "goods/stock_valuation.h"
#include "platform/values/text.h"
#include "suite/business/document_values.h"
#include "suite/business/stock.h"
#include "support/entry_driver.h"
#include "support/firm.h"
#include "warehouse_documents/open_document.h"

namespace sp::test {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

constexpr char priceChange[] = "Korekta ceny o kwotę";

const std::vector<std::string> goods = {"DESKA", "LISTWA", "KLEJ", "GWOŹDZIE", "FARBA"};

class DayOfWork : public FirmTest {
protected:
    DayOfWork() : random_(static_cast<unsigned>(fromEnvironment("SPICHRZ_DAY_SEED", 2025))) {
        int stock = 0;
        for (const std::string& item : goods) {
            firm.goods(item).stock(stock += 7).price(20).cost(12);
            opening_[Item(item)] = stock;
        }
    }

    /// From 0 to `count` - 1; the same on every machine for the same seed.
    int any(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    bool chance(int percent) { return any(100) < percent; }
    std::string quantity(int most) { return std::to_string(1 + any(most)); }

    void step() {
        switch (any(10)) {
            case 0:
            case 1: return enter("PZ", "BETA");
            case 2:
            case 3:
            case 4: return enter("WZ", "ALFA");
            case 5: return changeLine();
            case 6: return removeLine();
            case 7: return deleteDocument();
            case 8: return correct();
            default: return finish(openStored(EntryMode::Edit));
        }
    }

    void enter(std::string_view symbol, std::string_view customer) {
        Screen document = newDocument(symbol, customer);
        for (int lines = 1 + any(3); lines > 0; --lines) {
            confirmLine(pickLine(document, goods[any(goods.size())]),
                        {.quantity = quantity(symbol == "PZ" ? 9 : 6), .price = std::to_string(10 + any(20))});
            dismissDialogs(document);
        }
        finish(document);
    }

    void changeLine() {
        std::optional<Screen> document = openStored(EntryMode::Edit);
        if (!document) return;
        document->grid().select(any(document->grid().rowCount()));
        document->press("Zmień");
        if (top().title() != document->title()) confirmLine(top(), {.quantity = quantity(8)});
        dismissDialogs(*document);
        finish(document);
    }

    void removeLine() {
        std::optional<Screen> document = openStored(EntryMode::Edit);
        if (!document) return;
        document->grid().select(any(document->grid().rowCount()));
        document->press("Usuń");
        dismissDialogs(*document, true);
        finish(document);
    }

    void deleteDocument() {
        std::optional<Screen> document = openStored(EntryMode::Edit);
        if (!document) return;
        document->press("Usuń dok.");
        dismissDialogs(*document, true);
        finish(document);
    }

    void correct() {
        std::optional<Screen> correction = openStored(EntryMode::Correction);
        if (!correction) return;
        if (correction->has("Rozpocznij")) {
            correction->type("Powód korekty", "Zwrot").press("Rozpocznij");
            dismissDialogs(*correction);
        }
        if (correction->isOpen() && correction->has("Koryguj") && correction->grid().rowCount() > 0) {
            correction->grid().select(any(correction->grid().rowCount()));
            correction->press("Koryguj");
            if (top().title() != correction->title()) {
                Screen line = top();
                // A line's price or its quantity is corrected, not both at once.
                if (line.has(priceChange) && line.enabled(priceChange) && chance(40)) {
                    line.type(priceChange, std::to_string(any(5) - 2)).press("OK");
                } else {
                    confirmLine(line, {.quantity = std::to_string(any(4))});
                }
            }
            dismissDialogs(*correction);
        }
        finish(correction);
    }

    /// A stored receipt or issue, opened as the register would.
    std::optional<Screen> openStored(EntryMode mode) {
        std::vector<DocumentKey> stored = firm.documents(chance(50) ? "PZ" : "WZ");
        if (stored.empty()) return std::nullopt;
        act([&] { openDocument({mode, stored[any(stored.size())]}); });
        dismissBoxes();
        if (openWindows().empty()) return std::nullopt;
        return top();
    }

    /// Leaves through "Zakończ" and answers its chain, invoicing and posting now and then.
    void finish(std::optional<Screen> document) {
        if (document && document->isOpen() && document->has("Zakończ")) {
            document->press("Zakończ");
            dismissBoxes(false, true);
        }
        closeAll();
    }

    /// The line's dialog that a refusal left open is cancelled.
    void dismissDialogs(Screen& document, bool yes = false) {
        dismissBoxes(yes);
        for (int tries = 0; tries < 3 && document.isOpen() && top().title() != document.title(); ++tries) {
            top().close();
            dismissBoxes();
        }
    }

    /// Answers every box on top; `yes` to the question of the step itself, `chain` for the questions of "Zakończ".
    void dismissBoxes(bool yes = false, bool chain = false) {
        for (int boxes = 0; boxes < 20; ++boxes) {
            const std::optional<Box> box = boxOnTop();
            if (!box) return;
            EXPECT_FALSE(text::contains(box->text, "błędu programu")) << box->text;
            if (box->kind != "question") {
                answer("", "OK");
                refusals_.push_back(box->text);
            } else if (chain && text::contains(box->text, "wystawić fakturę teraz") && chance(60)) {
                answerYes("");
                if (isOpen("Fakturowanie")) {
                    Screen invoicing = top();
                    if (text::contains(invoicing.title(), "PZ"))
                        invoicing.type("Numer faktury", "FV/" + std::to_string(++supplierInvoices_));
                    invoicing.type("Forma płatności", "Przelew 14 dni").press("OK");
                }
            } else if (chain && text::contains(box->text, "nie został jeszcze zaksięgowany") && chance(25)) {
                answerYes("");
                if (isOpen("Księgowanie dokumentu")) top().type("Opis", "Dzień pracy").press("OK");
            } else {
                yes ? answerYes("") : answerNo("");
            }
        }
        FAIL() << "The boxes do not stop coming.";
    }

    void closeAll() {
        for (int tries = 0; tries < 5 && !openWindows().empty(); ++tries) {
            top().close();
            dismissBoxes(true);
        }
        ASSERT_THAT(openWindows(), testing::IsEmpty()) << describeScreen();
    }

    /// Every item's stock is its opening stock and its journal; every header sums its lines, which it has; no key and
    /// no invoice number is given twice.
    void checkTheBooks(int step) {
        SCOPED_TRACE("after step " + std::to_string(step));
        std::map<GoodsKey, Decimal> journal = opening_;
        std::set<DocumentKey> headers;
        std::set<std::pair<int, std::string>> invoices;
        std::map<DocumentKey, std::vector<Row>> linesByKey;
        for (const Row& line : from(obrotyt::table).rows()) {
            linesByKey[DocumentKey::of(line)].push_back(line);
            journal[GoodsKey::of(line)] += FunkcjeSpichrzu::zmianaStanu(line);
        }
        for (const Row& header : from(obrotyd::table).rows()) {
            const DocumentKey key = DocumentKey::of(header);
            EXPECT_TRUE(headers.insert(key).second) << key.fullNumber() << " is stored twice.";
            const std::vector<Row>& lines = linesByKey[key];
            EXPECT_FALSE(lines.empty()) << key.fullNumber() << " has no lines.";
            const DocumentTotals totals = FunkcjeSpichrzu::sumyDokumentu(header, lines);
            EXPECT_EQ(header[obrotyd::WARTOSC_D], totals.net) << key.fullNumber();
            EXPECT_EQ(header[obrotyd::WARTOSC_F], totals.gross) << key.fullNumber();
            if (!header[obrotyd::FAKTURA].empty() && key.symbol == "WZ") {
                EXPECT_TRUE(invoices.emplace(key.year, header[obrotyd::FAKTURA]).second)
                    << "Invoice " << header[obrotyd::FAKTURA] << " is given twice.";
            }
        }
        for (const auto& [key, lines] : linesByKey) {
            EXPECT_TRUE(headers.contains(key)) << key.fullNumber() << " has lines but no header.";
        }
        for (const std::string& item : goods) EXPECT_EQ(firm.stockOf(item), journal[Item(item)]) << item;
    }

    /// A stocktaking sheet splits each item's stock into its receipt layers: its rows add up to the stock, and to the
    /// value that the stock at a date gives it.
    void checkTheSheet() {
        Screen sheet = openWindow("PlanRemanentu").key(Key::F2);
        top().tick("Wszystkie spichrzy", false).press("OK");
        std::map<std::string, std::pair<Decimal, Decimal>> rows;
        for (const Row& row : from(remanent::table).rows()) {
            auto& [quantity, value] = rows[text::trim(row[sheet::INDEX])];
            quantity += row[sheet::ILOSC];
            value += zaokraglij(row[sheet::ILOSC] * row[sheet::CENA], 2);
        }
        for (const std::string& item : goods) {
            const Row stored = firm.goodsRow(item);
            const StanSpichrzowy valued = dlaTowaru(stored, StockOnDay(today(), stored));
            EXPECT_EQ(rows[item].first, valued.STAN) << item;
            EXPECT_EQ(rows[item].second, valued.WARTOSC_SM) << item;
        }
        sheet.close();
    }

    /// The statements add up, line by line, and the ledger, entry by entry, to what the documents themselves say they
    /// are worth.
    void checkTheStatements() {
        const auto netOf = [](std::initializer_list<const char*> symbols) {
            Decimal net;
            for (const char* symbol : symbols) {
                for (const Row& header : from(obrotyd::table).where(obrotyd::SYMBOL == symbol).rows()) {
                    net += header[obrotyd::WARTOSC_D];
                }
            }
            return net;
        };
        const auto totalOf = [](const char* className, const char* title, const char* heading) {
            openWindow(className).press("Utwórz");
            if (const std::optional<Box> box = boxOnTop(); box && text::contains(box->text, "usługi dla zaliczek")) {
                answerNo("");
            }
            Screen statement = window(title);
            const std::optional<Decimal> total =
                Decimal::parse(text::replace(statement.grid().cell(-1, heading), ",", "."));
            statement.close();
            return total.value_or(Decimal(-1));
        };
        EXPECT_EQ(totalOf("RaportSprzedazy", "Zestawienie sprzedaży", "Wartość sprzedaży netto"), netOf({"WZ", "KWZ"}));
        Decimal posted;
        for (const Row& header : from(obrotyd::table).where(obrotyd::STAN == posting_state::posted).rows()) {
            posted += header[obrotyd::WARTOSC_D];
        }
        EXPECT_EQ(from(ksiega::table).sum(ksiega::NETTO), posted);
        EXPECT_EQ(totalOf("RaportZakupow", "Zestawienie zakupów", "Wartość zakupu netto"), netOf({"PZ", "KPZ"}));
    }

    static std::string show(const Value& value) {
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

    /// Of what the day leaves, in order of entry.
    std::string digest() const {
        std::string rows;
        for (const Table* table : {&obrotyd::table, &obrotyt::table, &towar::table}) {
            for (const Row& row : from(*table).rows()) {
                for (const AnyField& field : table->fields()) rows += show(row.value(field)) + "|";
                rows += "\n";
            }
        }
        return std::to_string(std::hash<std::string>{}(rows));
    }

    std::mt19937 random_;
    std::map<GoodsKey, Decimal> opening_;
    std::vector<std::string> refusals_;
    int supplierInvoices_ = 0;
};

TEST_F(DayOfWork, TheBooksAddUpAfterEveryStep) {
    const int steps = fromEnvironment("SPICHRZ_DAY_STEPS", 60);
    for (int done = 1; done <= steps && !HasFatalFailure() && !HasFailure(); ++done) {
        step();
        checkTheBooks(done);
    }
    checkTheSheet();
    checkTheStatements();
    std::cout << "Documents: " << from(obrotyd::table).count() << ", refusals: " << refusals_.size()
              << ", digest: " << digest() << "\n";
    if (std::getenv("SPICHRZ_DAY_REFUSALS")) {
        std::map<std::string, int> counted;
        for (const std::string& refusal : refusals_) ++counted[refusal.substr(0, 90)];
        for (const auto& [refusal, count] : counted) std::cout << count << " × " << refusal << "\n";
    }
    EXPECT_GT(from(obrotyd::table).count(), 0);
}

}  // namespace
}  // namespace sp::test
