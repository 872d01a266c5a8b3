/*
 * Checks how an advance lowers the prices of draft lines, and how it is deducted on a line of its
 * own. The spread works on lines of the advance's own VAT code and may deduct slightly less than
 * the advance, as prices have two decimals.
 */
#include "conversion/advances.h"

#include <gmock/gmock.h>

#include "suite/business/document_values.h"

namespace sp {
namespace {

const Date day(2025, 3, 18);

DraftLine sold(Decimal quantity, Decimal price, Decimal discount = 0, int vatCode = 22) {
    return {.quantity = quantity, .price = price, .discount = discount, .vatCode = vatCode};
}

TEST(AdvanceSpread, LowersThePricesOfItsRate) {
    // By value: two lines worth 100 each bear 30 of 60, so 2 x 50 becomes 2 x 35. With a rest: 10
    // over two lines of 30 lowers the first to 8.33, taking 5.01, and the single piece takes the
    // other 4.99. Three pieces alone stop at 6.67, since the last 0.01 cannot be split.
    const struct {
        const char* name;
        std::vector<DraftLine> lines;
        Decimal advance;
        std::vector<Decimal> prices;
        Decimal deducted;
    } cases[] = {
        {"by value", {sold(2, 50), sold(1, 100)}, 60, {35, 70}, 60},
        {"another rate is left alone", {sold(1, 100, 0, 7), sold(1, 100)}, 60, {100, 40}, 60},
        {"the rest goes to the first line that divides it", {sold(3, 10), sold(1, 30)}, 10, {8.33_d, 25.01_d}, 10},
        {"a rest that nothing divides is dropped", {sold(3, 10)}, 10, {6.67_d}, 9.99_d},
        {"discounts", {sold(2, 100, 50), sold(1, 100)}, 60, {70, 70}, 60},
        {"worthless lines", {sold(0, 10), sold(1, 10, 100), sold(4, 10)}, 8, {10, 10, 8}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DraftLine> lines = c.lines;
        EXPECT_TRUE(spreadAdvance(lines, {c.advance, 22, "", day}, day));

        std::vector<Decimal> prices;
        Decimal deducted;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The value before less the value after, with quantity and discount unchanged, is what
            // was really deducted.
            prices.push_back(lines[i].price);
            deducted += FunkcjeSpichrzu::wartosc(lines[i].quantity, c.lines[i].price, lines[i].discount) -
                        FunkcjeSpichrzu::wartosc(lines[i].quantity, lines[i].price, lines[i].discount);
        }
        EXPECT_EQ(prices, c.prices);
        EXPECT_EQ(deducted, c.deducted);
    }
}

TEST(AdvanceSpread, NeedsLinesThatAreWorthSomething) {
    // Each line is worth nothing at code 22: no price, no quantity, a full discount, or another
    // rate.
    for (const DraftLine& line : {sold(1, 0), sold(0, 10), sold(1, 10, 100), sold(1, 10, 0, 7)}) {
        std::vector<DraftLine> lines = {line};
        EXPECT_FALSE(spreadAdvance(lines, {5, 22, "", day}, day));
        EXPECT_EQ(lines[0].price, line.price);
    }
}

TEST(AdvanceDeduction, KeepsThePercentageThatTheAdvanceWasTaxedAt) {
    // 122 gross at 22 percent is 100 net, hence -100 in net prices and -122 in gross. A deduction
    // in 2011 is expected under code 81, not 22.
    const OrderAdvances advances{{{122, 22, "7/2010", {2010, 12, 1}}}, {"01", "ZALICZKA"}};

    const DraftLine net = deductionLines(advances, {2011, 1, 5}, false).at(0);
    EXPECT_EQ(net.price, -100);
    EXPECT_EQ(net.vatCode, 81);
    EXPECT_EQ(deductionLines(advances, {2011, 1, 5}, true).at(0).price, -122);
}

}  // namespace
}  // namespace sp
