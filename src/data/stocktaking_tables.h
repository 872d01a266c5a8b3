#pragma once

// The three stocktaking sheets, and the assets that the list for VAT takes in.

#include "data/widths.h"

/// A row of any sheet: one item at one price.
namespace sp::sheet {
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto INDEX = textField("INDEX", width::index);
inline constexpr auto NAZWA = textField("NAZWA", width::goodsName);
/// By the books.
inline constexpr auto ILOSC = decimalField("ILOSC", 16, 4);
inline constexpr auto CENA = decimalField("CENA", 16, 4);
inline constexpr auto DATA = dateField("DATA");
/// The `price_basis`.
inline constexpr auto KATEGORIA = intField("KATEGORIA", 1);
/// The sheet covers all warehouses.
inline constexpr auto WSZYS_M = boolField("WSZYS_M");
/// As counted.
inline constexpr auto ILOSC_S = decimalField("ILOSC_S", 16, 4);
inline constexpr auto CENA_S = decimalField("CENA_S", 16, 4);
inline constexpr auto STAWKAVAT = intField("STAWKAVAT", 3);
inline constexpr auto NETTO = decimalField("NETTO", 16, 2);
inline constexpr auto VAT = decimalField("VAT", 16, 2);
}  // namespace sp::sheet

/// The stocktaking that is being counted.
namespace sp::remanent {
using namespace sheet;
extern const Table table;
}  // namespace sp::remanent

/// The count sheet.
namespace sp::arkuszi {
using namespace sheet;
extern const Table table;
}  // namespace sp::arkuszi

/// The stock list for VAT.
namespace sp::arkuszv {
using namespace sheet;
extern const Table table;
}  // namespace sp::arkuszv

/// Fixed assets.
namespace sp::srodki {
inline constexpr auto NR_INWEN = textField("NR_INWEN", width::index);
inline constexpr auto NAZWA = textField("NAZWA", width::goodsName);
inline constexpr auto WART_POCZ = decimalField("WART_POCZ", 16, 2);
/// Empty until the asset is written off.
inline constexpr auto DATA_LIK = dateField("DATA_LIK");
extern const Table table;
}  // namespace sp::srodki

/// Equipment.
namespace sp::wyposaz {
inline constexpr auto NAZWA = textField("NAZWA", width::goodsName);
inline constexpr auto CENA = decimalField("CENA", 16, 2);
/// Empty until the item is written off.
inline constexpr auto DATA_LIK = dateField("DATA_LIK");
extern const Table table;
}  // namespace sp::wyposaz
