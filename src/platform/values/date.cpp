/*
 * Implements calendar days as a single count of days, in which 0 is the empty date. Every day is
 * checked on the way in, so a date that is not empty lies between 1 January of year 1 and 31
 * December 9999. Year, month, day and weekday are worked out from the count when asked for, and
 * the text forms are built from them. `today` reads the system clock in local time unless a day
 * has been set in its place.
 */
#include "platform/values/date.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <ostream>

#include "platform/values/text.h"

namespace sp {
namespace {

namespace chrono = std::chrono;

/// Days count from here, so that 1 January of the year 1 is day 1 and 0 is free for the empty date.
constexpr chrono::sys_days dayZero = chrono::year{0} / 12 / 31;
constexpr int lastYear = 9999;

chrono::year_month_day calendarDay(int days) {
    return dayZero + chrono::days{days};
}

std::optional<Date> stoppedClock;

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

/// `pattern` spells the layout with "y", "m" and "d" for digits.
std::optional<Date> parseAs(std::string_view text, std::string_view pattern) {
    // The index runs over both strings, so their lengths must agree.
    if (text.size() != pattern.size()) return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int* part = pattern[i] == 'y' ? &year : pattern[i] == 'm' ? &month : pattern[i] == 'd' ? &day : nullptr;
        if (part == nullptr ? text[i] != pattern[i] : text[i] < '0' || text[i] > '9') return std::nullopt;
        // "05.03.2024" against "dd.mm.yyyy" gives day 5 and month 3, while the year grows through
        // 2, 20 and 202 to 2024.
        if (part != nullptr) *part = *part * 10 + (text[i] - '0');
    }
    const Date date(year, month, day);
    // An empty date here means a day such as 31.02, which must be told apart from blank text.
    return date.empty() ? std::nullopt : std::optional(date);
}

}  // namespace

Date::Date(int year, int month, int day) {
    // The ranges are tested before chrono sees the numbers, because its month and day types are
    // only certain to hold values up to 255.
    if (year < 1 || year > lastYear || month < 1 || month > 12 || day < 1 || day > 31) return;
    const auto date = chrono::year{year} / month / day;
    // Refuses the days that a month lacks, such as 29 February outside a leap year.
    if (date.ok()) days_ = static_cast<int>((chrono::sys_days{date} - dayZero).count());
}

std::optional<Date> Date::parse(std::string_view text) {
    const std::string trimmed = text::trim(text);
    if (trimmed.empty()) return Date();
    // The two layouts of ten characters differ in their separators, so at most one pattern can fit
    // a text.
    for (const char* pattern : {"yyyymmdd", "yyyy-mm-dd", "dd.mm.yyyy"}) {
        if (const auto date = parseAs(trimmed, pattern)) return date;
    }
    return std::nullopt;
}

int Date::year() const {
    return empty() ? 0 : static_cast<int>(calendarDay(days_).year());
}

int Date::month() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(days_).month()));
}

int Date::day() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(calendarDay(days_).day()));
}

int Date::weekday() const {
    return empty() ? 0 : static_cast<int>(chrono::weekday(dayZero + chrono::days{days_}).iso_encoding());
}

std::string Date::toString() const {
    return empty() ? "" : fmt::format("{:02}.{:02}.{:04}", day(), month(), year());
}

std::string Date::compact() const {
    return empty() ? "" : fmt::format("{:04}{:02}{:02}", year(), month(), day());
}

std::string Date::iso() const {
    return empty() ? "" : fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

Date Date::operator+(int days) const {
    static const long lastDay = ostatniDzienRoku(lastYear).days_;
    // Added as `long`, so that a large step is caught by the range test below and does not
    // overflow an `int`.
    const long moved = long{days_} + days;
    Date result;
    // Stepping out of the range gives the empty date: 1 January of year 1 less one day would be 0.
    if (!empty() && moved >= 1 && moved <= lastDay) result.days_ = static_cast<int>(moved);
    return result;
}

Date pierwszyDzienRoku(int year) {
    return {year, 1, 1};
}

Date ostatniDzienRoku(int year) {
    return {year, 12, 31};
}

Date pierwszyDzienMiesiaca(Date date) {
    return {date.year(), date.month(), 1};
}

Date ostatniDzienMiesiaca(Date date) {
    // February 2024 ends on 1 March less one day, the 29th. December is taken separately because
    // there is no month 13. An empty date has year 0, which the constructor refuses, so it stays
    // empty.
    return date.month() == 12 ? ostatniDzienRoku(date.year()) : Date(date.year(), date.month() + 1, 1) - 1;
}

Date today() {
    if (stoppedClock) return *stoppedClock;
    const std::tm now = localNow();
    // The C library counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

void setToday(std::optional<Date> date) {
    stoppedClock = date;
}

std::ostream& operator<<(std::ostream& out, Date date) {
    return out << date.toString();
}

}  // namespace sp
