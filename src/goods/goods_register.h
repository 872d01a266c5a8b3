#pragma once

#include "data/keys.h"
#include "goods/goods_list.h"

namespace sp {

/// "Kartoteka towarów": the goods and services of the default warehouse.
class PlanTowarow : public PlanNaglowkaTowaru {
public:
    PlanTowarow();

    /// False, with a message, while documents, orders or production name the item.
    static bool moznaUsunac(const GoodsKey& goods);

private:
    bool init() override;
    std::optional<Row> currentGoods() const override { return przegladarka_.current(); }
    void aktualizujFiltr() override;
    void goodsSaved(const Row& goods) override;

    std::vector<Button> buttons();
    void usun(const Row& goods);
    void wyszukaj();

    ProstaPrzegladarka przegladarka_;
    /// The warehouse on show.
    std::string spichrz_;
};

}  // namespace sp
