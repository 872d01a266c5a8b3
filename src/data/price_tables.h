#pragma once

// Individual prices.

#include "data/widths.h"

/// Changes to an item's four prices, for a customer or for a customer group: the other name is empty.
namespace sp::cennik {
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
inline constexpr auto GRUPA_K = textField("GRUPA_K", width::customerGroup);
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto INDEX = textField("INDEX", width::index);
inline constexpr auto CENA = decimalField("CENA", 16, 4);
inline constexpr auto TYP = textField("TYP", 1);
inline constexpr auto CENA2 = decimalField("CENA2", 16, 4);
inline constexpr auto TYP2 = textField("TYP2", 1);
inline constexpr auto CENA3 = decimalField("CENA3", 16, 4);
inline constexpr auto TYP3 = textField("TYP3", 1);
inline constexpr auto CENA4 = decimalField("CENA4", 16, 4);
inline constexpr auto TYP4 = textField("TYP4", 1);

/// The value and the `price_change` of levels 1 to 4.
inline constexpr Field<Decimal> values[] = {CENA, CENA2, CENA3, CENA4};
inline constexpr Field<std::string> types[] = {TYP, TYP2, TYP3, TYP4};
extern const Table table;
}  // namespace sp::cennik
