#pragma once

#include "data/keys.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

/// Takes the quantity of a substrate that one unit of the product uses, and stores it in the norm.
class NormQuantityDialog : public OknoModalne {
public:
    NormQuantityDialog(GoodsKey product, GoodsKey substrate, Decimal quantity);

private:
    void zapiszEdycje();

    GoodsKey product_;
    GoodsKey substrate_;
    PoleZlotowki ilosc_;
};

}  // namespace sp
