#pragma once

#include "goods/goods_details.h"
#include "platform/ui/edit_window.h"

namespace sp {

/// Takes what was counted for one stored row of a stocktaking: the quantity and, where allowed, its price.
class EdycjaRemanentu : public OknoEdycji {
public:
    explicit EdycjaRemanentu(Row row);

private:
    void TworzPola() override;
    void WypelnijPola(const Row& row) override;

    GoodsDetails goods_;
    PoleZlotowki stan_;
    PoleZlotowki stwierdzono_;
    PoleZlotowki cena_;
};

}  // namespace sp
