#pragma once

// How long ago the stock was bought. It is taken to consist of the latest receipts.

#include <array>
#include <string>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp {

/// The greatest ages, in days, of the first three buckets; the fourth takes what is older.
using AgeThresholds = std::array<int, 3>;

/// The others make way for the threshold that the user has changed, so that they keep increasing.
AgeThresholds keptIncreasing(AgeThresholds thresholds, int changed);

struct StockAgeRow {
    /// A quantity with its net purchase value in złoty.
    struct Portion {
        Decimal quantity;
        Decimal value;
    };
    /// Stands for any longer time too.
    static constexpr int overAYear = 366;

    std::string index;
    std::string name;
    /// The days within which the item normally sells; 0 for no such period.
    int salePeriod = 0;
    int daysSinceMovement = overAYear;
    std::array<Portion, 4> buckets;
    /// What is older than the sale period.
    Portion slow;

    bool slowMoving() const { return salePeriod > 0 && slow.quantity > 0; }
    bool easilySold() const { return salePeriod <= 0 || slow.quantity.isZero(); }
};

/// The sale period as its column shows it, padded so that the figures stand in line: "   45 dni  ", "    1 dzień",
/// and "   Brak   " for none.
std::string salePeriodText(int days);
/// The days since the last movement as their column shows them: "Dzisiaj", "Wczoraj", "  8 dni temu" with the number
/// in three places, and "Ponad rok temu".
std::string lastMovementText(int days);

/// In order of index. Only items that have stock today are listed, whatever the day; stock that no receipt covers is
/// in no bucket.
std::vector<StockAgeRow> stockAges(const std::string& warehouse, Date day, const AgeThresholds& thresholds);

}  // namespace sp
