#pragma once

// How much of an item there is, or was.

#include <unordered_map>

#include "data/keys.h"

namespace sp::FunkcjeSpichrzu {

/// More than any quantity field can hold.
inline constexpr long unlimitedStock = 1'000'000'000'000'000;

/// Stock less reservations, which may be negative; `unlimitedStock` for a service or in a firm that keeps no stock.
Decimal dostepnyStan(const Row& goods);
/// 0 for an item that does not exist.
Decimal dostepnyStan(const GoodsKey& goods);

/// What a line of `OBROTYT` added to the stock; negative for what it took.
Decimal zmianaStanu(const Row& line);
/// The stock at the end of that day, worked back from the present one.
Decimal Stan(const GoodsKey& goods, Date date, Decimal presentStock);
/// For lists of many items: what `Stan` would subtract for each, in one walk. All warehouses unless one is named.
std::unordered_map<GoodsKey, Decimal> zmianyStanuPo(Date date, const std::optional<std::string>& warehouse = {});

}  // namespace sp::FunkcjeSpichrzu
