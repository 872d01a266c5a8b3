#pragma once

#include "orders/order_lines_grid.h"

namespace sp {

/// The lines of one offer. Unlike an order's grid, it remembers no layout of its own.
class PrzegladarkaOfert : public OrderLinesGrid {
public:
    PrzegladarkaOfert() = default;
};

}  // namespace sp
