#pragma once

// How the line dialogs and grids word and show prices.

#include <string>
#include <string_view>

#include "platform/ui/fields.h"

namespace sp {

/// A caption of prices or values, followed by " netto" or " brutto" where VAT applies: in a firm that pays it, unless
/// `vat` says otherwise.
std::string withBasis(std::string_view caption, bool gross);
std::string withBasis(std::string_view caption, bool gross, bool vat);

/// A price field with the firm's decimals for prices, and this unit.
AmountFormat priceFormat(std::string unit, bool negative);

}  // namespace sp
