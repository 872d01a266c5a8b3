#pragma once

// Production norms.

#include "data/widths.h"

/// Products that have a norm.
namespace sp::produkt {
inline constexpr auto PR_SPICHRZ = textField("PR_SPICHRZ", width::warehouse);
inline constexpr auto PR_INDEX = textField("PR_INDEX", width::index);
inline constexpr auto OPIS = textField("OPIS", 50);
extern const Table table;
}  // namespace sp::produkt

/// How much of a substrate (SU) one unit of a product (PR) takes.
namespace sp::normyp {
inline constexpr auto PR_SPICHRZ = textField("PR_SPICHRZ", width::warehouse);
inline constexpr auto PR_INDEX = textField("PR_INDEX", width::index);
inline constexpr auto SU_SPICHRZ = textField("SU_SPICHRZ", width::warehouse);
inline constexpr auto SU_INDEX = textField("SU_INDEX", width::index);
inline constexpr auto ILOSC = decimalField("ILOSC", 16, 4);
extern const Table table;
}  // namespace sp::normyp
