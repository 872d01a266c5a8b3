#pragma once

#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace sp::printing {

/// "1 234,50": thousands set apart by a blank that does not break.
std::string amountText(Decimal amount, int decimals = 2);
/// Without the zeros that end the fraction: "2,5", "10".
std::string quantityText(Decimal quantity, int decimals);
/// "sto dwa złote 05/100"; a foreign currency is named by its code, and an empty one is the złoty.
std::string amountInWords(Decimal amount, std::string_view foreignCurrency = {});

}  // namespace sp::printing
