/*
 * Checks calendar arithmetic, weekdays, the empty date that stands for every invalid one, and the
 * text forms a date is written in and read from.
 */
#include "platform/values/date.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TEST(Dates, FollowTheCalendar) {
    EXPECT_EQ(Date(2025, 3, 18) + 14, Date(2025, 4, 1));
    // 2024 is a leap year, hence 366 days.
    EXPECT_EQ(Date(2025, 1, 1) - Date(2024, 1, 1), 366);
    EXPECT_EQ(ostatniDzienMiesiaca({2024, 2, 3}), Date(2024, 2, 29));
    EXPECT_EQ(ostatniDzienMiesiaca({2024, 12, 3}), Date(2024, 12, 31));
    // Weekdays run from 1 for Monday to 7 for Sunday; 0 is left for the empty date.
    EXPECT_EQ(Date(2025, 3, 17).weekday(), 1);
    EXPECT_EQ(Date(2025, 3, 23).weekday(), 7);
    EXPECT_EQ(Date(1, 1, 1).weekday(), 1);
}

TEST(Dates, TheEmptyDateSortsFirstAndStaysEmpty) {
    EXPECT_LT(Date(), Date(1, 1, 1));
    // 257 would wrap to 1 in eight bits, so the month must be checked before it is narrowed.
    for (const Date date : {Date(2025, 2, 29), Date(2025, 257, 1), Date() + 5, ostatniDzienMiesiaca({})}) {
        EXPECT_TRUE(date.empty());
        EXPECT_EQ(date.toString(), "");
        EXPECT_EQ(date.weekday(), 0);
    }
}

TEST(Dates, AreReadInTheThreeFormsTheyAreWrittenIn) {
    const Date date(2025, 3, 7);
    EXPECT_EQ(date.toString(), "07.03.2025");
    for (const auto& form : {date.toString(), date.iso(), date.compact()}) EXPECT_EQ(Date::parse(form), date);
    // Blank text is read as the empty date, whereas malformed text gives no result.
    EXPECT_EQ(Date::parse("        "), Date());
    for (const char* bad : {"31.02.2025", "2025/03/07", "2025030x"}) EXPECT_FALSE(Date::parse(bad)) << bad;
}

}  // namespace
}  // namespace sp
