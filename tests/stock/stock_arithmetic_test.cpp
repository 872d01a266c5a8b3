/*
 * Checks the pure calculations behind stock movements and markups, without any database. A
 * movement takes the current stock, the line as it was saved before and the line's new values; it
 * first undoes the old effect, then applies the new one. The average is the remaining value
 * divided by the remaining quantity, rounded to two places.
 */
#include "stock/stock_arithmetic.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

struct Expected {
    Decimal quantity;
    Decimal weightedPrice;
    Decimal lineCost;
};

TEST(StockArithmetic, MovesTheWeightedAverage) {
    // In the first case 10 at 5 less 10 percent is worth 45, so (30 + 45) / 20 = 3.75, while the
    // line cost stays at the undiscounted 5. In the undone return 13 * 3.54 - 6 = 40.02, and a
    // tenth of that rounds to 4.
    const std::tuple<const char*, Movement, Expected> cases[] = {
        {"receipt: 30 + 45 over 20", afterReceipt({10, 3}, {}, 10, 5, 10), {20, 3.75_d, 5}},
        {"receipt into nothing", afterReceipt({0, 99}, {}, 10, 5, 10), {10, 4.5_d, 5}},
        {"the discounted price is rounded first", afterReceipt({}, {}, 7, 19.99_d, 12.5_d), {7, 17.49_d, 19.99_d}},
        {"receipt taken back: 75 - 45", afterReceipt({20, 3.75_d}, {10, 5, 10}, 0, 5, 10), {10, 3, 0}},
        {"receipt changed: 75 - 45 + 24", afterReceipt({20, 3.75_d}, {10, 5, 10}, 4, 6, 0), {14, 3.86_d, 6}},
        {"discounted receipt saved again: 17.49 - 17490 + 17490",
         afterReceipt({1, 17.49_d}, {1000, 19.99_d, 12.5_d}, 1000, 19.99_d, 12.5_d),
         {1, 17.49_d, 19.99_d}},
        {"substrate takes the last", afterReceipt({5, 2}, {}, -5, 2, 0), {0, 0, 2}},
        {"negative stock divides too", afterReceipt({1, 4}, {}, -3, 2, 0), {-2, 1, 2}},
        {"issue", afterIssue({10, 4}, {0, 9}, 3), {7, 4, 4}},
        {"issue raised: 6 + 8 over 5", afterIssue({10, 4}, {3, 2}, 5), {8, 4, 2.8_d}},
        {"issue given back: 40 + 6", afterIssue({10, 4}, {3, 2}, 0), {13, 3.54_d, 0}},
        {"return undone: 46 - 6", afterIssue({13, 3.54_d}, {-3, 2}, 0, IssueCost::OfLine), {10, 4, 0}},
        {"nothing moved", unmoved({3, 1.2345_d}), {3, 1.23_d, 0}},
    };
    for (const auto& [name, moved, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(moved.quantity, expected.quantity);
        EXPECT_EQ(moved.weightedPrice(), expected.weightedPrice);
        EXPECT_EQ(moved.lineCost, expected.lineCost);
    }
}

TEST(StockArithmetic, MarkupWorksOnTheBasisOfTheSalePrice) {
    const std::tuple<bool, bool, Decimal, Decimal> cases[] = {
        {false, false, 100, 125}, {false, true, 100, 153.75_d}, {true, false, 123, 125}, {true, true, 123, 153.75_d}};
    for (const auto& [purchaseGross, saleGross, purchase, sale] : cases) {
        // The expected prices contain a factor of 1.23, although 22 is passed with the date: 100 *
        // 1.25 * 1.23 = 153.75.
        const PriceBases bases{purchaseGross, saleGross, 22, {2025, 3, 18}};
        EXPECT_EQ(salePriceByMarkup(purchase, 25, bases), sale);
        EXPECT_EQ(markupOfPrices(purchase, sale, bases), 25);
    }
    // A purchase price of 0 gives no base to divide by, so the markup is 0.
    EXPECT_EQ(markupOfPrices(0, 10, {}), 0);
}

}  // namespace
}  // namespace sp
