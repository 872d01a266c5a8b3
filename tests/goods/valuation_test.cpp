#include "goods/stock_valuation.h"
#include "support/firm.h"

namespace sp {

std::ostream& operator<<(std::ostream& out, const StanSpichrzowy& stock) {
    return out << stock.STAN << " worth " << stock.WARTOSC_SM;
}

std::ostream& operator<<(std::ostream& out, const StockLayer& layer) {
    return out << layer.quantity << " at " << layer.price << " code " << layer.vatCode;
}

}  // namespace sp

namespace sp::test {
namespace {

using Layers = std::vector<StockLayer>;
using Worth = StanSpichrzowy;

class Valuation : public FirmTest {
protected:
    /// Read alone, with its warehouse and with all goods, an item must be worth the same.
    Worth worth(PriceCategory category = PriceCategory::Purchase, bool preventNegative = false, Date day = today()) {
        const Row goods = firm.goodsRow("DESKA");
        const Worth alone = dlaTowaru(goods, StockOnDay(day, goods), category, preventNegative);
        EXPECT_EQ(dlaTowaru(goods, StockOnDay(day, "01"), category, preventNegative), alone);
        EXPECT_EQ(dlaTowaru(goods, StockOnDay(day, std::nullopt), category, preventNegative), alone);
        return alone;
    }
    Layers layers(const LayerRules& rules = {}) {
        const Row goods = firm.goodsRow("DESKA");
        const StockOnDay day(today(), "01");
        return stockLayers(day.stock(goods), day.receipts(goods), rules);
    }
};

TEST_F(Valuation, StockIsMadeOfTheNewestReceiptsUpToTheDay) {
    firm.goods("DESKA").cost(9).price(20);
    firm.document("PZ").on({2025, 2, 1}).line("DESKA", 6, 5).line({"02", "DESKA"}, 50, 99);
    firm.document("PZ").on({2024, 12, 1}).line("DESKA", 10, 4);
    firm.document("WZ").on({2025, 3, 1}).line("DESKA", 6, 20);

    EXPECT_EQ(worth(), (Worth{10, 46}));
    EXPECT_EQ(worth(PriceCategory::Sale), (Worth{10, 200}));
    EXPECT_EQ(worth(PriceCategory::None), (Worth{10, 0}));
    EXPECT_EQ(worth(PriceCategory::Purchase, false, {2025, 1, 31}), (Worth{10, 40}));
    EXPECT_EQ(layers(), (Layers{{5, 0, 6}, {4, 0, 4}}));

    firm.goods("DESKA").stock(20);
    EXPECT_EQ(worth(), (Worth{20, 86})) << "the rest takes the oldest price";
    EXPECT_EQ(worth(PriceCategory::Purchase, false, {2024, 1, 1}), (Worth{10, 90})) << "or the last purchase price";
    firm.goods("DESKA").stock(-1);
    EXPECT_EQ(worth(), Worth{});
    EXPECT_EQ(layers(), Layers{});
}

TEST_F(Valuation, PriceCorrectionsRevalueWhatIsLeftOfTheirReceipt) {
    firm.goods("DESKA").price(100);
    const DocumentKey purchase =
        firm.document("PZ").gross().currency("EUR", 4).line("DESKA", 10, 24.6_d, {.discount = 50});
    firm.document("WZ").line("DESKA", 6, 100);
    EXPECT_EQ(worth(), (Worth{4, 160}));

    firm.correction(purchase).change(0, {.price = 12.3_d});
    firm.correction(purchase).change(0, {.price = 4.92_d});

    EXPECT_EQ(worth(), (Worth{4, 32}));
    EXPECT_EQ(layers(), (Layers{{40, 0, 0}, {20, 0, 0}, {8, 0, 4}}));
    EXPECT_EQ(worth(PriceCategory::Sale), (Worth{4, 400}));
    EXPECT_EQ(layers({.fixedPrice = 40}), (Layers{{40, 0, 4}}));
}

TEST_F(Valuation, AReturnLeavesAtItsDiscountedPriceUnlessPassedOver) {
    const DocumentKey older = firm.document("PZ").line("DESKA", 10, 8, {.discount = 50});
    firm.document("PZ").line("DESKA", 5, 7);
    firm.document("WZ").line("DESKA", 9, 20);
    firm.correction(older).change(0, {.quantity = 8});

    EXPECT_EQ(worth(), (Worth{4, 31}));
    EXPECT_EQ(layers(), (Layers{{4, 0, -1}, {7, 0, 5}}));
    EXPECT_EQ(worth(PriceCategory::Purchase, true), (Worth{4, 28}));
    EXPECT_EQ(layers({.preventNegative = true}), (Layers{{7, 0, 4}}));
}

TEST_F(Valuation, ASheetThatPassesACorrectionOverReachesOlderReceipts) {
    const DocumentKey older = firm.document("PZ").line("DESKA", 10, 4);
    firm.document("PZ").line("DESKA", 1, 7);
    firm.correction(older).change(0, {.quantity = 13});
    firm.goods("DESKA").stock(3);

    EXPECT_EQ(layers({.preventNegative = true}), (Layers{{7, 0, 1}, {4, 0, 2}}));
}

TEST_F(Valuation, LayersByVatCodeGiveInternalReceiptsTheItemsCode) {
    firm.document("PZ").line("DESKA", 2, 5, {.vat = vat_code::exempt});
    firm.document("PW").line("DESKA", 3, 5, {.vat = vat_code::exempt});
    firm.document("PR").line("STOL", 1, 6).line("DESKA", -1, 6).withLastLine([](Row& line) {
        line[obrotyt::ILOSC_RZ] = -1;
        line[obrotyt::STAWKAVAT] = vat_code::exempt;
    });
    firm.goods("DESKA").stock(6);

    EXPECT_EQ(layers({.itemVatCode = 7}), (Layers{{6, 7, 0}, {5, 7, 4}, {5, -1, 2}}));
}

}  // namespace
}  // namespace sp::test
