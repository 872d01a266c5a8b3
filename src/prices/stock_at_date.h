#pragma once

#include "goods/goods_list.h"
#include "goods/stock_valuation.h"

namespace sp {

/// Lists what was in stock at the end of a day, and its worth. All warehouses are valued at once, and the default one
/// is shown.
class PlanStanowSpichrzowych : public PlanNaglowkaTowaru {
public:
    PlanStanowSpichrzowych();

    /// An empty date is today.
    void utworz(Date date, PriceCategory category, bool preventNegative);
    void drukuj() override;

private:
    struct StanSpi {
        /// A row of `TOWAR` whose `STAN` is that of the day.
        Row goods;
        Decimal WARTOSC_SM;
    };

    bool init() override;
    std::optional<Row> currentGoods() const override;
    void aktualizujFiltr() override;

    void setUpGrid();
    void rozpocznij();
    void ustawNazweOkna();
    void suma();
    void wyszukaj();

    Przegladarka<StanSpi> przegladarka_;
    /// Empty until a list has been built.
    Date data_;
    PriceCategory kategoria_ = PriceCategory::Purchase;
};

}  // namespace sp
