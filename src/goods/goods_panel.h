#pragma once

#include "goods/goods_details.h"
#include "suite/fields/ean_field.h"

namespace sp {

/// Shows the details and the photo of one item.
class GoodsPanel : public Panel {
public:
    static constexpr Size size{750, 195};

    GoodsPanel();

    /// A row of `TOWAR`; nothing empties the panel.
    void display(const std::optional<Row>& goods);

private:
    GoodsDetails details_;
    PoleEan13 ean_;
    PoleZlotowki stan_;
    ImageView zdjecie_;
};

}  // namespace sp
