/*
 * Composes invoice numbers from a pattern and reads them back into year, month, number and free
 * text. The table runs both ways, so a pattern that composes a text but cannot parse it fails too.
 */
#include "data/number_format.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TEST(NumberFormat, ComposesNumbersThatItReadsBack) {
    // The letters of a token do not limit the number: "nn" still gives 12345. Without separators
    // the fixed width of the year decides, so "3125" is 31 and 25. Empty free text takes its
    // neighbouring separator along, giving "7/2025" and not "7/2025/".
    const struct {
        const char* pattern;
        InvoiceNumber parts;
        const char* text;
    } cases[] = {
        {"NNNNN/RRRR", {2025, 0, 7}, "7/2025"},
        {"NNNNN/MM/RRRR", {2025, 3, 7}, "7/03/2025"},
        {"fv nn/yy", {2025, 0, 12345}, "fv 12345/25"},
        {"RRRR-MM/NNN", {2025, 11, 8}, "2025-11/8"},
        {"RRRRNNNNN", {2025, 0, 31}, "202531"},
        {"NNNNNRR", {2025, 0, 31}, "3125"},
        {"Żuraw NNNNN", {0, 0, 4}, "Żuraw 4"},
        // A second spelling of a token, and a month away from the year, are literal.
        {"RR NNNNN/RRRR", {2025, 0, 7}, "RR 7/2025"},
        {"MM/NNNNN/RRRR", {2025, 0, 7}, "MM/7/2025"},
        {"NNNNN/RRRR/CCCCCCCCC", {2025, 0, 7, "Łódź/2"}, "7/2025/Łódź/2"},
        {"NNNNN/RRRR/CCCCCCCCC", {2025, 0, 7}, "7/2025"},
        {"CCCCCCCCC/NNNNN/RRRR", {2025, 0, 7}, "7/2025"},
        {"NNNNN/CCCCCCCCC/MM/RRRR", {2025, 3, 7, "12"}, "7/12/03/2025"},
        {"NNNNN/CCCCCCCCC/MM/RRRR", {2025, 3, 7}, "7/03/2025"},
        {"NNNNN/RRRR CCCCCCCCC", {2025, 0, 7}, "7/2025"},
        {"CCCCCCCCCNNNNN/RR", {2025, 0, 12, "A"}, "A12/25"},
    };
    for (const auto& [pattern, parts, text] : cases) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(NumberFormat(pattern).compose(parts), text);
        EXPECT_EQ(NumberFormat(pattern).parse(text), parts);
    }
}

TEST(NumberFormat, ReadsOnlyWholeTexts) {
    const NumberFormat format(NumberFormat::monthly);
    // Outer blanks and leading zeros are accepted when reading, though compose() writes neither.
    EXPECT_EQ(format.parse(" 007/03/2025 "), (InvoiceNumber{2025, 3, 7}));
    // The month needs two digits and a value up to 12, and a number too large to hold is refused,
    // not cut off.
    for (const char* text :
         {"", "7/2025", "7/3/2025", "7/13/2025", "A7/03/2025", "7/03/2025A", "/03/2025", "99999999999/03/2025"}) {
        EXPECT_EQ(format.parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace sp
