#pragma once

#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sp {

/// A calendar day, or the empty date, which sorts first and whose parts are 0.
class Date {
public:
    Date() = default;
    /// A day that does not exist gives the empty date.
    Date(int year, int month, int day);

    /// "dd.mm.yyyy", "yyyy-mm-dd" or "yyyymmdd"; blank text is the empty date; anything else is nothing.
    static std::optional<Date> parse(std::string_view text);

    bool empty() const { return days_ == 0; }
    int year() const;
    int month() const;
    int day() const;
    /// 1 for Monday to 7 for Sunday; 0 when empty.
    int weekday() const;

    /// "dd.mm.yyyy", as users read it; "" when empty.
    std::string toString() const;
    /// "yyyymmdd"; "" when empty.
    std::string compact() const;
    /// "yyyy-mm-dd"; "" when empty.
    std::string iso() const;

    /// The empty date stays empty.
    Date operator+(int days) const;
    Date operator-(int days) const { return *this + -days; }
    int operator-(Date earlier) const { return days_ - earlier.days_; }
    auto operator<=>(const Date&) const = default;

private:
    int days_ = 0;
};

Date pierwszyDzienRoku(int year);
Date ostatniDzienRoku(int year);
Date pierwszyDzienMiesiaca(Date date);
Date ostatniDzienMiesiaca(Date date);

Date today();
/// Stops the clock on that day; nothing lets it run again.
void setToday(std::optional<Date> date);

std::ostream& operator<<(std::ostream& out, Date date);

}  // namespace sp
