/*
 * Declares the fields and the table object of invoice templates, their lines and subscriptions.
 * Each table has its own namespace, so that `NAZWA_SZ` or `UWAGI` can name a field in more than
 * one of them.
 */
#pragma once

// Invoice templates and subscriptions, which another module of the suite keeps.

#include "data/widths.h"

/// Invoice templates.
namespace sp::szablonf {
inline constexpr auto NAZWA_SZ = textField("NAZWA_SZ", 50);
inline constexpr auto CENA_BRT = boolField("CENA_BRT");
inline constexpr auto TYP_FAKT = intField("TYP_FAKT", 2);
inline constexpr auto UWAGI = memoField("UWAGI");
// A const object in a namespace has internal linkage unless declared `extern`, so the source file
// must see this declaration before its definition for other files to link to the table.
extern const Table table;
}  // namespace sp::szablonf

/// Their lines.
namespace sp::szablont {
// Ties the line to its template, so its width must stay equal to that of `szablonf::NAZWA_SZ`.
inline constexpr auto NAZWA_SZ = textField("NAZWA_SZ", 50);
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto INDEX = textField("INDEX", width::index);
inline constexpr auto NAZWA = textField("NAZWA", width::goodsName);
inline constexpr auto JM = textField("JM", width::unit);
inline constexpr auto STAWKAVAT = intField("STAWKAVAT", 3);
inline constexpr auto ILOSC = decimalField("ILOSC", 16, 4);
inline constexpr auto CENA = decimalField("CENA", 16, 4);
inline constexpr auto RABAT = decimalField("RABAT", 9, 2);
extern const Table table;
}  // namespace sp::szablont

/// Subscriptions.
namespace sp::abonr {
inline constexpr auto NUMER = intField("NUMER", 9);
inline constexpr auto UWAGI = memoField("UWAGI");
extern const Table table;
}  // namespace sp::abonr
