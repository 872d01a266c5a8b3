#pragma once

// The ABC classification of sales.

#include "data/keys.h"
#include "reports/period.h"

namespace sp {

/// What one item sold for, net and in złoty. Shares are percentages.
struct AbcRow {
    std::string index;
    std::string name;
    std::string unit;
    Decimal quantity;
    Decimal value;
    Decimal share;
    Decimal runningValue;
    Decimal runningShare;
    std::string letter;
};

/// Unranked, in order of index. Lines of the advance item, if the firm has one, are no sales.
std::vector<AbcRow> salesByItem(const std::string& warehouse, const Period& period,
                                const std::optional<GoodsKey>& advance);

/// Ranks the rows by value. Class A takes items until it holds 75% of the total, class B until it holds 20% of its own.
std::vector<AbcRow> classified(std::vector<AbcRow> rows);

struct AbcClass {
    std::string letter;
    int count = 0;
    Decimal countShare;
    Decimal value;
    Decimal valueShare;
};
std::vector<AbcClass> abcClasses(const std::vector<AbcRow>& ranked);

/// The running share of the value against that of the number of items.
struct AbcCurve {
    struct Point {
        Decimal items;
        Decimal value;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> points;
    /// The last points below 75% and below 95%; they need not be where the classes end.
    Decimal endOfA;
    Decimal endOfB;
};
AbcCurve abcCurve(const std::vector<AbcRow>& ranked);

}  // namespace sp
