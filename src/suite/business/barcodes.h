#pragma once

// EAN-13 codes. Shop scales print a weight or a price into digits 8 to 12 of an item's code.

#include "platform/values/decimal.h"

namespace sp::CzytnikKodowKreskowych {

bool isCountEmbedded(std::string_view code);
bool isPriceEmbedded(std::string_view code);
/// 1 when the code carries no quantity.
Decimal getCountEmbedded(std::string_view code);
/// 0 when the code carries no price.
Decimal getPriceEmbedded(std::string_view code);
/// The code under which the item is registered.
std::string normalizeEmbeddedBarcode(std::string_view code);

}  // namespace sp::CzytnikKodowKreskowych
