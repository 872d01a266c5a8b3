#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace sp {

/// What was made, or used, of one item at one price.
struct ProductionSum {
    GoodsKey goods;
    Decimal price;
    Decimal quantity;
    std::string name;
    std::string unit;
};

/// The products made, or the materials used, by a set of production documents.
class ProductionSummary : public OknoModalne {
public:
    enum class Side { Products, Substrates };

    ProductionSummary(const Query& headers, Side side);

private:
    bool init() override;

    Query headers_;
    Side side_;
    Przegladarka<ProductionSum> przegladarka_;
};

}  // namespace sp
