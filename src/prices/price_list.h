#pragma once

#include "platform/ui/filter.h"
#include "platform/ui/plan.h"
#include "prices/individual_prices.h"

namespace sp {

/// What a customer or a group pays for the goods of the current warehouse, or every customer for one item. Another
/// subject means another window.
class PlanCennika : public Plan {
public:
    explicit PlanCennika(PriceListSubject subject = {});

    /// Offers to print all prices or one level.
    void drukuj() override;

private:
    bool init() override;
    std::vector<Column<PriceListRow>> columns() const;
    void setUpFilter();

    void resetuj(PriceListSubject subject);
    void wybierzKontrahenta();
    void wybierzGrupe();
    void wybierzTowar();
    void zmienSpichrz();

    void edytuj(const PriceListRow& row);
    void usun(const PriceListRow& row);
    void ustawFiltr();
    void wyszukaj();
    void print(std::optional<int> onlyLevel) const;

    PriceListSubject subject_;
    Przegladarka<PriceListRow> przegladarka_;
    RowFilter<PriceListRow> filtr_;
};

}  // namespace sp
