/*
 * Pins down decimal arithmetic with 34 significant digits: exact sums and products, rounding, text
 * output, parsing and conversion to integers. Expected results are mostly compared as text where
 * digits matter, because equal values such as 1.50 and 1.5 compare equal. Failures show up in two
 * ways, as a thrown Failure or as an empty result, depending on the operation.
 */
#include "platform/values/decimal.h"

#include <gtest/gtest.h>

#include "platform/values/failure.h"

namespace sp {
namespace {

TEST(Decimals, ArithmeticIsExact) {
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ(1.50_d, 1.5_d);
    EXPECT_EQ(-Decimal(), 0);
    EXPECT_LT(-2_d, 1.99_d);
    // The unit price is rounded first: 19.99 × 0.875 = 17.49125 becomes 17.49, and 7 × 17.49 =
    // 122.43. Rounding only at the end would give 122.44.
    EXPECT_EQ(zaokraglij(7 * zaokraglij(19.99_d * (1 - 12.5_d / 100), 2), 2), 122.43_d);
    EXPECT_EQ((2_d / 3).toString(), "0." + std::string(33, '6') + "7");
    EXPECT_THROW(1_d / 0, Failure);
}

TEST(Decimals, SumsAndProductsKeepAllDigitsThatFit) {
    const Decimal nines = 9999999999999999999999999999999999_d;  // the 34 digits that fit
    // Results longer than 34 digits are rounded. Seventeen nines squared has 34 digits and stays
    // exact; eighteen nines times seventeen has 35, so its final 1 becomes 0. A third is cut to 34
    // digits, so three times it gives nines and not 1.
    const struct {
        Decimal result;
        std::string expected;
    } cases[] = {
        {12.5_d + -12.50_d, "0"},
        {-0.00_d - 0_d, "0"},
        {0.001_d + 1000000, "1000000.001"},
        {-2.75_d + 1.5_d, "-1.25"},
        {1.5_d - 2.75_d, "-1.25"},
        {123456789012345678_d * 1000000000000000_d, "123456789012345678000000000000000"},
        {-0.0001_d * 0.0001_d, "-0.00000001"},
        {nines + 0, "9999999999999999999999999999999999"},
        {nines + 1, "10000000000000000000000000000000000"},
        {nines + 0.4_d, "9999999999999999999999999999999999"},
        {nines * 3, "30000000000000000000000000000000000"},
        {99999999999999999_d * 99999999999999999_d, "9999999999999999800000000000000001"},
        {999999999999999999_d * 99999999999999999_d, "99999999999999998900000000000000000"},
        {1_d / 3 * 3, "0." + std::string(34, '9')},
        {1_d / 3 + 1_d / 3, "0.6666666666666666666666666666666666"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result.toString(), c.expected);
}

TEST(Decimals, RoundHalfAwayFromZeroOrUpwards) {
    // Nearest takes halves away from zero, while upwards goes towards plus infinity: -12.345 gives
    // -12.35 and -12.34. Negative decimals round left of the point, so 149 at -2 gives 100 and
    // 200.
    const struct {
        Decimal value;
        int decimals;
        Decimal nearest, upwards;
    } cases[] = {
        {12.345_d, 2, 12.35_d, 12.35_d}, {-12.345_d, 2, -12.35_d, -12.34_d},
        {1.004999_d, 2, 1, 1.01_d},      {9.995_d, 2, 10, 10},
        {1.2_d, 4, 1.2_d, 1.2_d},        {149, -2, 100, 200},
        {1_d / 3000000, 0, 0, 1},        {-0.5_d, 0, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zaokraglij(c.value, c.decimals), c.nearest) << c.value;
        EXPECT_EQ(zaokraglijWGore(c.value, c.decimals), c.upwards) << c.value;
    }
}

TEST(Decimals, AreWrittenInPlainNotation) {
    EXPECT_EQ((12.500_d).toString(), "12.5");
    EXPECT_EQ((-0.00_d).toString(), "0");
    EXPECT_EQ((100_d / 0.01_d).toString(), "10000");
    EXPECT_EQ((0_d / 0.01_d).fixed(1), "0.0");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_d).fixed(2), "0.00");
    EXPECT_EQ((-0.045_d).fixed(2, ','), "-0,05");
    // Too large for a 64-bit integer, so the digits cannot be produced through one.
    EXPECT_EQ((1000000000000000000005_d).fixed(1), "1000000000000000000005.0");
}

TEST(Decimals, OnlyPlainNotationIsRead) {
    EXPECT_EQ(Decimal::parse(" -1,50 "), -1.5_d);
    EXPECT_EQ(Decimal::parse("+.5"), 0.5_d);
    // The last entry has 35 digits, one more than fits, and is refused rather than rounded.
    for (const char* bad : {"", " ", "-", ".", "1e3", "NaN", "1.2.3", "1 2", "99999999999999999999999999999999999"}) {
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
    }
}

TEST(Decimals, ConvertToIntegersOnlyWhenTheyFit) {
    EXPECT_EQ(Decimal::fromScaled(-1250, 2), -12.5_d);
    // -12345.5 after scaling, with the half rounded away from zero.
    EXPECT_EQ((-1.23455_d).toScaled(4), -12346);
    EXPECT_EQ((12_d).toScaled(4), 120000);
    // Scaling gives 10^19, above the signed 64-bit limit of about 9.22 × 10^18, so there is no
    // result.
    EXPECT_FALSE((1000000000000000_d).toScaled(4));
    // toInt drops the fraction instead of rounding, and it throws when the value exceeds an int.
    EXPECT_EQ((-2.9_d).toInt(), -2);
    EXPECT_THROW((3000000000_d).toInt(), Failure);
}

}  // namespace
}  // namespace sp
