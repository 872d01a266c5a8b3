#pragma once

#include "reports/report.h"
#include "reports/stock_ages.h"

namespace sp {

/// The default warehouse's stock by age; items that lie longer than they should are red. It opens on today.
class RaportTerminarzaTowarow : public Report<StockAgeRow> {
public:
    RaportTerminarzaTowarow();

private:
    bool init() override;
    void addColumns();
    void addCriteria();
    void rozpocznij();
    void przygotuj(Date day, const AgeThresholds& thresholds);
    /// Words the buckets' headings and criteria by the thresholds.
    void nameBuckets();

    AgeThresholds thresholds_{30, 60, 90};
};

}  // namespace sp
