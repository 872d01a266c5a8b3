#pragma once

#include <string_view>

#include "platform/values/decimal.h"

namespace sp {

/// The first sale price under the markup system, unrounded. VAT counts only where sale prices are kept gross.
Decimal priceByMarkup(Decimal netPurchasePrice, int vatCode, Decimal markup);

/// Gives every item of the warehouse this markup and the price that follows from it. An item that was never bought
/// keeps its price.
void ustalMarze(std::string_view warehouse, Decimal markup);

}  // namespace sp
