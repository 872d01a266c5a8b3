/*
 * Checks amounts as they are printed, in words with Polish endings and in digits with grouped
 * thousands.
 */
#include "suite/printing/amounts.h"

#include <gtest/gtest.h>

namespace sp::printing {
namespace {

TEST(Amounts, AreSpeltOutWithTheRightEndings) {
    const std::pair<Decimal, const char*> cases[] = {
        {0.05_d, "zero złotych 05/100"},
        {1, "jeden złoty 00/100"},
        {22.5_d, "dwadzieścia dwa złote 50/100"},
        {112, "sto dwanaście złotych 00/100"},
        {1001, "jeden tysiąc jeden złotych 00/100"},
        {14'000, "czternaście tysięcy złotych 00/100"},
        {2'000'304, "dwa miliony trzysta cztery złote 00/100"},
        {-19.995_d, "minus dwadzieścia złotych 00/100"},
    };
    // -19.995 rounds away from zero to 20 before it is spelt, so no 99/100 is left.
    for (const auto& [amount, words] : cases) EXPECT_EQ(amountInWords(amount), words);
    EXPECT_EQ(amountInWords(523090.1_d, "EUR"), "pięćset dwadzieścia trzy tysiące dziewięćdziesiąt EUR 10/100");
}

TEST(Amounts, GroupTheirThousands) {
    EXPECT_EQ(amountText(-123.4_d), "-123,40");
    // Thousands are parted by a no-break space, which a plain one in the expected text would not
    // match.
    EXPECT_EQ(amountText(-1234567.891_d), "-1\u00A0234\u00A0567,89");
    EXPECT_EQ(amountText(1000, 0), "1\u00A0000");
}

}  // namespace
}  // namespace sp::printing
