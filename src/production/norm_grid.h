#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"

namespace sp {

struct NormRow {
    int number = 1;
    GoodsKey substrate;
    std::string name;
    /// For one unit of the product.
    Decimal quantity;
    std::string unit;
};

/// The substrates of one product's norm. Without any it shows a single blank row.
class PrzegladarkaNormProdukcji : public Przegladarka<NormRow> {
public:
    PrzegladarkaNormProdukcji();

    void aktualizuj(const GoodsKey& product);
    bool hasSubstrates() const { return hasSubstrates_; }

private:
    bool hasSubstrates_ = false;
};

}  // namespace sp
