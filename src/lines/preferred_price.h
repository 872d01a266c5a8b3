#pragma once

#include "data/keys.h"
#include "platform/ui/fields.h"
#include "platform/ui/window.h"

namespace sp {

/// The pop-up beside a line editor's price field: the customer's four prices of the item, net or gross as the document
/// is. `chosen` gets the price that the user picked, with the focus back in the field; it sets the field and
/// recalculates.
///
///     open<WyborCenyPreferowanej>(cena_, WyborCenyPreferowanej::Line{customer, goods, gross, vatCode},
///                                 guarded([this](Decimal price) { ... }));
class WyborCenyPreferowanej : public Window {
public:
    struct Line {
        std::string customer;
        GoodsKey goods;
        bool gross = false;
        int vatCode = 0;
    };

    WyborCenyPreferowanej(Control& priceField, Line line, std::function<void(Decimal)> chosen);

private:
    bool init() override;

    Line line_;
    std::function<void(Decimal)> chosen_;
};

}  // namespace sp
