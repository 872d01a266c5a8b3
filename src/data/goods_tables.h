#pragma once

// Warehouses, units of measure and the goods kept in them.

#include "data/widths.h"

/// Warehouses.
namespace sp::spichrz {
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto OPIS = textField("OPIS", 50);
/// A `warehouse_kind`.
inline constexpr auto TYP = intField("TYP", 1);
inline constexpr auto MARZA = decimalField("MARZA", 9, 2);
inline constexpr auto JM = textField("JM", width::unit);
inline constexpr auto SCHEMATKS = textField("SCHEMATKS", width::scheme);
extern const Table table;
}  // namespace sp::spichrz

/// Units of measure.
namespace sp::jm {
inline constexpr auto NAZWA = textField("NAZWA", width::unit);
/// Quantities in this unit have `IMPP` decimals, not the usual number.
inline constexpr auto KONTROLA_I = boolField("KONTROLA_I");
inline constexpr auto IMPP = intField("IMPP", 1);
extern const Table table;
}  // namespace sp::jm

/// Goods and services, a row for each item of each warehouse.
namespace sp::towar {
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto INDEX = textField("INDEX", width::index);
inline constexpr auto NAZWA = textField("NAZWA", width::goodsName);
/// The description that goes with the name onto new lines.
inline constexpr auto OPIS_T = memoField("OPIS_T");
inline constexpr auto JM = textField("JM", width::unit);
inline constexpr auto SWW = textField("SWW", width::classification);
/// False for a service.
inline constexpr auto TOWAR = boolField("TOWAR");
inline constexpr auto STAWKAVAT = intField("STAWKAVAT", 3);
inline constexpr auto CENA = decimalField("CENA", 16, 4);
inline constexpr auto CENA2 = decimalField("CENA2", 16, 4);
inline constexpr auto CENA3 = decimalField("CENA3", 16, 4);
inline constexpr auto CENA4 = decimalField("CENA4", 16, 4);
/// The last net purchase price.
inline constexpr auto CENA_ZAK = decimalField("CENA_ZAK", 16, 4);
/// The weighted purchase price.
inline constexpr auto CENA_WAZ = decimalField("CENA_WAZ", 16, 4);
inline constexpr auto MARZA = decimalField("MARZA", 9, 2);
inline constexpr auto STAN = decimalField("STAN", 16, 4);
inline constexpr auto REZERWA = decimalField("REZERWA", 16, 4);
inline constexpr auto MINIM = decimalField("MINIM", 16, 4);
/// The normal sale period in days.
inline constexpr auto LIMIT = intField("LIMIT", 5);
inline constexpr auto WAGA = decimalField("WAGA", 16, 3);
inline constexpr auto OPIS = memoField("OPIS");
inline constexpr auto EAN13 = textField("EAN13", 13);
inline constexpr auto SCHEMATKS = textField("SCHEMATKS", width::scheme);

// Worked out by the storage.
/// An index of digits only, padded with zeros so that it sorts by value, "" for any other.
inline constexpr auto INDEX_NR = textField("INDEX_NR", width::index);

/// The sale prices of levels 1 to 4.
inline constexpr Field<Decimal> salePrices[] = {CENA, CENA2, CENA3, CENA4};
extern const Table table;
}  // namespace sp::towar

/// Special goods: the item that stands for a function of the program, such as an advance.
namespace sp::towars {
inline constexpr auto FUNKCJA = textField("FUNKCJA", 30);
inline constexpr auto TOWAR = boolField("TOWAR");
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto INDEX = textField("INDEX", width::index);
extern const Table table;
}  // namespace sp::towars
