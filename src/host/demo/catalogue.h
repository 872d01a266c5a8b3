#pragma once

// The goods and the business partners of the demonstration firm, as rows not stored yet.

#include "platform/storage/row.h"

namespace sp::demo {

// Any number gives a row of its own. Goods and services come without a warehouse and without stock.
Row inventGoods(int number);
Row inventService(int number);
Row inventCustomer(int number);
/// The markup over the usual purchase price at which the catalogue prices the goods of that number.
int markupOfGoods(int number);

inline constexpr const char* customerGroups[] = {"Wykonawcy", "Hurtownie"};

}  // namespace sp::demo
