#pragma once

#include "data/symbol.h"
#include "reports/period.h"
#include "reports/report.h"

namespace sp {

/// How much of an item moved in one unit of measure.
struct GoodsTurnoverRow {
    std::string warehouse;
    std::string index;
    std::string unit;
    std::string name;
    std::string classification;
    Decimal quantity;
};

/// A kind of movement to sum.
struct OperationType {
    enum class Production { None, Substrates, Products };

    std::string_view caption;
    SymbolGroup symbols;
    Production production;
};

/// Services, and items that the register no longer has, are left out.
std::vector<GoodsTurnoverRow> goodsTurnoverRows(const OperationType& type, const Period& period);

/// The quantities issued, or received, item by item.
class RaportObrotowPodsumowany : public Report<GoodsTurnoverRow> {
public:
    RaportObrotowPodsumowany();

private:
    bool init() override;
    std::vector<std::string> printedSubtitle() const override;
    void utworz();
    void przygotuj(int type, const Period& period);

    int type_ = 0;
    Period period_;
    /// The dialog offers each date again even after a run without it.
    Period lastDates_;
};

}  // namespace sp
