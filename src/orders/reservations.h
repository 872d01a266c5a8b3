#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace sp {

/// Who holds the reservations of an item: a row for each line of an open order that reserves it. Without any, the
/// dialog does not open.
class Rezerwacja : public OknoModalne {
public:
    explicit Rezerwacja(GoodsKey goods);

private:
    struct Reserved {
        std::string customer;
        Decimal quantity;
    };

    bool init() override;
    std::vector<Reserved> readReservations() const;

    GoodsKey goods_;
    Przegladarka<Reserved> przegladarka_;
};

}  // namespace sp
