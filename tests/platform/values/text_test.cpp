/*
 * Checks that cutting, padding and changing case count the characters of UTF-8 text and not its
 * bytes, and that comparing texts yields one strict order.
 */
#include "platform/values/text.h"

#include <gtest/gtest.h>

namespace sp::text {
namespace {

TEST(Texts, WidthsAndCaseCountCharacters) {
    EXPECT_EQ(left("żółć", 2), "żó");
    EXPECT_EQ(right("żółć", 1), "ć");
    EXPECT_EQ(right("żółć", 9), "żółć");
    EXPECT_EQ(mid("żółć", 1, 2), "ół");
    EXPECT_EQ(padRight("żółć", 5), "żółć ");
    EXPECT_EQ(padLeft("żółć", 2), "żółć");
    EXPECT_EQ(upper("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(lower("ŁÓDŹ \xFF"), "łódź \xFF");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(join(split(";a;;b", ';'), "+"), "+a++b");
}

TEST(Texts, SortInPolishOrderAndOnlyEqualTextsTie) {
    // Listed in strictly ascending order, so each pair must compare as its indices do: "10"
    // precedes "9", and "a\x01" may not tie with "a".
    const std::vector<std::string> sorted = {"",   "10",   "9",   "a",   "a\x01", "A",     "a b", "az",
                                             "ąa", "Lwów", "łoś", "osa", "ósmy",  "zebra", "źle", "Żuk"};
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            EXPECT_TRUE((compare(sorted[i], sorted[j]) <=> 0) == (i <=> j)) << sorted[i] << " and " << sorted[j];
        }
    }
}

}  // namespace
}  // namespace sp::text
