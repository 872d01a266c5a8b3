#pragma once

// How the windows of the goods register word an item.

#include "data/keys.h"

namespace sp {

/// "DESKA z spichrzu 01".
std::string goodsText(const GoodsKey& goods);
/// "Towar" or "Usługa", of any row with the field `TOWAR`.
std::string kindText(const Row& goods);
/// The caption of a stored sale price: " netto" or " brutto" follows in a firm that pays VAT.
std::string salePriceCaption(std::string_view name);
/// The decimals with which lists show an item's stock.
int stockDecimals();

}  // namespace sp
