#pragma once

// What lower folders may ask about a goods item. Each is defined in the folder named with it.

#include <functional>
#include <string>

#include "data/keys.h"

namespace sp::navigation {

/// lines: lets the user pick a goods item, or only a service; `chosen` runs unless the user cancels.
void pickGoods(bool servicesOnly, std::function<void(const GoodsKey&)> chosen);

/// orders: the orders that reserve the item.
void showReservations(const GoodsKey& goods);

/// reports: the short histories of an item, which can be narrowed to the customer.
void showSalesHistory(const GoodsKey& goods, const std::string& customer = {});
void showTurnoverHistory(const GoodsKey& goods, const std::string& customer = {});

}  // namespace sp::navigation
