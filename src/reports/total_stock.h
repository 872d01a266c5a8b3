#pragma once

#include "reports/report.h"

namespace sp {

/// An index in one unit of measure, over all warehouses.
struct TotalStockRow {
    std::string index;
    std::string unit;
    std::string name;
    std::string classification;
    Decimal stock;
    /// Those that have the item in their register, with or without stock.
    int warehouses = 0;
};

/// Services are left out. Where warehouses name an item differently, the one that added it last counts.
std::vector<TotalStockRow> totalStockRows();

/// The stock of every item, as it stood when the window opened.
class RaportSpichrzu : public Report<TotalStockRow> {
public:
    RaportSpichrzu() : Report("Podsumowanie ilości towaru w spichrzie") {}

private:
    bool init() override;
};

}  // namespace sp
