/*
 * Checks the arithmetic behind the reports: the amounts a correction stands for, ABC letters and
 * curve, age thresholds and padded texts. Tables of cases feed the functions directly, with no
 * window; the last test stores documents and ages the stock they leave.
 */
#include "reports/abc.h"
#include "reports/line_amounts.h"
#include "reports/stock_ages.h"
#include "support/firm.h"

namespace sp::test {
namespace {

TEST(CorrectionPair, ShowsOneKindOfChange) {
    using namespace obrotyt;
    // Before: at 5.00 less 10%, at the standard rate.
    const struct {
        Decimal quantityBefore;
        Decimal change;
        Decimal price;
        int vatCode;
        // The discount read when there was no quantity before: RABAT, unset here, leaves the full
        // 4, while RABAT_RZ with its 10% gives 3.60.
        Field<Decimal> discountFromZero;
        LineAmount after;
    } cases[] = {
        {10, -2, 5, 22, RABAT, {8, 4.5_d, 22}}, {10, 0, 4, 22, RABAT, {10, 3.6_d, 22}},
        {10, -2, 4, 22, RABAT, {8, 4.5_d, 22}}, {10, -2, 4, 7, RABAT, {10, 4.5_d, 7}},
        {0, 3, 4, 7, RABAT, {3, 4, 7}},         {0, 3, 4, 7, RABAT_RZ, {3, 3.6_d, 7}},
    };
    // The later amount shows one change. A new rate comes first: 10 at the old 4.50, rate 7. Next
    // the quantity: 10 − 2 = 8 at 4.50. The price comes last: 4 less 10% = 3.60.
    for (const auto& each : cases) {
        Row corrected(table);
        corrected[SYMBOL] = "KWZ";
        corrected[ILOSC_RZ] = each.quantityBefore;
        corrected[CENA_RZ] = 5;
        corrected[RABAT_RZ] = 10;
        corrected[STAWKA_RZ] = 22;
        corrected[ILOSC] = each.change;
        corrected[CENA] = each.price;
        corrected[STAWKAVAT] = each.vatCode;

        EXPECT_EQ(amountsOf(corrected, {{"KWZ"}, each.discountFromZero}),
                  LineAmounts({-each.quantityBefore, 4.5_d, 22}, each.after));
        // KWZ is not among the symbols given here, so the line is one plain amount and no pair.
        EXPECT_EQ(amountsOf(corrected, {{"KPZ"}, RABAT}).size(), 1);
    }
}

std::vector<AbcRow> ranking(const std::vector<int>& values) {
    std::vector<AbcRow> rows;
    for (const int value : values) rows.push_back({.index = "X", .value = value});
    return classified(rows);
}

TEST(AbcRanking, EachClassFillsItsOwnShare) {
    const struct {
        std::vector<int> values;
        std::string letters;
        Decimal firstShare;
    } cases[] = {
        {{10, 260, 500, 30, 200}, "AABCC", 50},
        {{80, 15, 5}, "ABB", 80},
        {{7, -7}, "AA", 0},
        {{100, -99}, "AB", 999.99_d},
    };
    // The highest value is ranked first: 500, 260, 200, 30 and 10 add up to 50, 76, 96, 99 and
    // 100%. A sum of zero gives a share of 0, and 100 out of a sum of 1 is held at 999.99.
    for (const auto& each : cases) {
        const auto rows = ranking(each.values);
        std::string letters;
        for (const AbcRow& row : rows) letters += row.letter;
        EXPECT_EQ(letters, each.letters);
        EXPECT_EQ(rows.front().share, each.firstShare);
    }
}

TEST(AbcRanking, TheZonesOfTheCurveEndBeforeTheirLimits) {
    // Five items take 20% of the width each. The zones end at 20 and 40, one step short of the
    // last items lettered A and B.
    const AbcCurve curve = abcCurve(ranking({500, 260, 200, 30, 10}));

    EXPECT_EQ(curve.points, (std::vector<AbcCurve::Point>{{0, 0}, {20, 50}, {40, 76}, {60, 96}, {80, 99}, {100, 100}}));
    EXPECT_EQ(curve.endOfA, 20);
    EXPECT_EQ(curve.endOfB, 40);
}

TEST(AgeThresholds, TheOthersMakeWay) {
    // The second argument is the index of the threshold to keep. Later ones are pushed up, to 96
    // and 97 after 95, earlier ones down, to 19 and 18 before 20; 90 after 30 stays.
    EXPECT_EQ(keptIncreasing({95, 60, 90}, 0), (AgeThresholds{95, 96, 97}));
    EXPECT_EQ(keptIncreasing({30, 30, 90}, 1), (AgeThresholds{29, 30, 90}));
    EXPECT_EQ(keptIncreasing({30, 60, 20}, 2), (AgeThresholds{18, 19, 20}));
}

TEST(SlowMovingTexts, FiguresStandInLineInTheirColumns) {
    const std::pair<int, const char*> salePeriods[] = {
        {45, "   45 dni  "},    {1, "    1 dzień"}, {2, "    2 dni  "},
        {12345, "12345 dni  "}, {0, "   Brak   "},  {-3, "   Brak   "},
    };
    for (const auto& [days, shown] : salePeriods) EXPECT_EQ(salePeriodText(days), shown) << days;

    const std::pair<int, const char*> lastMovements[] = {
        {0, "Dzisiaj"},       {1, "Wczoraj"},        {2, "  2 dni temu"},
        {45, " 45 dni temu"}, {365, "365 dni temu"}, {StockAgeRow::overAYear, "Ponad rok temu"},
    };
    for (const auto& [days, shown] : lastMovements) EXPECT_EQ(lastMovementText(days), shown) << days;
}

using StockAges = FirmTest;

TEST_F(StockAges, ProductsCountAsMadeAndAFullReturnCountsOnce) {
    firm.document("PR").line("STÓŁ", 5, 100).withLastLine([](Row& made) { made[obrotyt::ILOSC_RZ] = 1; });
    firm.document("BO").on(today() - 400).line("DESKA", 4, 3);
    // 12.30 gross is 10 net, so 6 are worth 60; 61 days is just past the second threshold.
    firm.document("PZ").on(today() - 61).gross().line("DESKA", 6, 12.30_d);
    const DocumentKey returned = firm.document("PZ").on(today() - 20).line("DESKA", 10, 5);
    firm.correction(returned).on(today() - 10).change(0, {.quantity = 0});
    firm.document("PW").on(today() - 400).line("GWÓŹDŹ", 1, 1);
    // The stock record says 9, but the ages count the 1 on the document.
    firm.goods("GWÓŹDŹ").stock(9);

    const auto rows = stockAges("01", today(), {30, 60, 90});

    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].buckets[0].quantity, 0);
    EXPECT_EQ(rows[0].buckets[2].value, 60);
    EXPECT_EQ(rows[0].buckets[3].quantity, 4);
    EXPECT_EQ(rows[0].daysSinceMovement, 10);
    EXPECT_EQ(rows[1].buckets[3].quantity, 1);
    EXPECT_EQ(rows[1].daysSinceMovement, StockAgeRow::overAYear);
    EXPECT_EQ(rows[2].buckets[0].quantity, 5);
}

}  // namespace
}  // namespace sp::test
