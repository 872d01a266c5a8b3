#pragma once

// What is stored about the firm itself. Read and change it through data/settings.h.

#include "data/widths.h"

/// One row: who the firm is.
namespace sp::firma {
inline constexpr auto NAZWASKR = textField("NAZWASKR", width::customer);
inline constexpr auto NAZWAPELNA = textField("NAZWAPELNA", width::fullName);
inline constexpr auto ULICA = textField("ULICA", 70);
inline constexpr auto NRDOMU = textField("NRDOMU", 10);
inline constexpr auto NRLOKALU = textField("NRLOKALU", 10);
inline constexpr auto KOD = textField("KOD", width::postcode);
inline constexpr auto MIEJSCOWOS = textField("MIEJSCOWOS", width::town);
inline constexpr auto NIP = textField("NIP", width::taxNumber);
/// The preferred `export_format`.
inline constexpr auto SPI_KSF = intField("SPI_KSF", 1);
extern const Table table;
}  // namespace sp::firma

/// The settings that differ from their defaults.
namespace sp::ustawien {
inline constexpr auto KLUCZ = textField("KLUCZ", 120);
inline constexpr auto WARTOSC = memoField("WARTOSC");
extern const Table table;
}  // namespace sp::ustawien
