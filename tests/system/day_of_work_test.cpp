// A day of a busy clerk, at random, through the real windows. After every step the books must still add up, and at
// the end of the day a stocktaking sheet must split the stock as the stock at a date values it, and the statements must
// add up to the documents.
//
// SPICHRZ_DAY_STEPS sets the number of steps (60 by default) and SPICHRZ_DAY_SEED the seed; the test prints a digest
// of the rows it leaves, which is the same on both storages for the same seed.

#include "system/day_of_work.h"
#include "data/document_tables.h"
#include "data/ledger_tables.h"
#include "data/stocktaking_tables.h"
#include "goods/stock_valuation.h"
#include "platform/values/text.h"
#include "support/firm.h"

namespace sp::test {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

class DayOfWork : public FirmTest {
protected:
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
        for (const std::string& item : dayGoods) {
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

    std::map<GoodsKey, Decimal> opening_ = stockTheGoods(firm);
    Clerk clerk_{static_cast<unsigned>(fromEnvironment("SPICHRZ_DAY_SEED", 2025))};
};

TEST_F(DayOfWork, TheBooksAddUpAfterEveryStep) {
    const int steps = fromEnvironment("SPICHRZ_DAY_STEPS", 60);
    for (int done = 1; done <= steps && !HasFailure(); ++done) {
        clerk_.step();
        EXPECT_THAT(brokenRules(opening_), testing::IsEmpty()) << "after step " << done;
    }
    checkTheSheet();
    checkTheStatements();
    std::cout << "Documents: " << from(obrotyd::table).count() << ", refusals: " << clerk_.refusals().size()
              << ", digest: " << digestOfTheBooks() << "\n";
    if (std::getenv("SPICHRZ_DAY_REFUSALS")) {
        std::map<std::string, int> counted;
        for (const std::string& refusal : clerk_.refusals()) ++counted[refusal.substr(0, 90)];
        for (const auto& [refusal, count] : counted) std::cout << count << " × " << refusal << "\n";
    }
    EXPECT_GT(from(obrotyd::table).count(), 0);
}

}  // namespace
}  // namespace sp::test
