#pragma once

// A small firm for the fuzz target of a whole DBF folder: a table with a field of every kind, and one kept in a folder
// per year.

#include <array>
#include <string_view>

#include "platform/storage/table.h"

namespace sp::fuzz {

inline constexpr auto INDEX = textField("INDEX", 12);
inline constexpr auto NAZWA = textField("NAZWA", 40);
inline constexpr auto OPIS = memoField("OPIS");
inline constexpr auto STAN = decimalField("STAN", 16, 4);
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto USLUGA = boolField("USLUGA");
inline constexpr auto ROK = intField("ROK", 4);
inline constexpr auto NUMER = intField("NUMER", 5);

inline const Table items({
    .name = "ITEMS",
    .fields = {INDEX, NAZWA, OPIS, STAN, DATA, USLUGA, NUMER},
    .orders = {{"index", {INDEX}, true}, {"nazwa", {NAZWA}}},
});

inline const Table headers({
    .name = "HEADERS",
    .fields = {ROK, NUMER, INDEX, OPIS},
    .orders = {{"klucz", {ROK, NUMER}, true}},
    .folderPerYear = ROK,
});

/// The files of the firm's folder, in the order in which an input carries them, each after a separator.
inline constexpr std::array<std::string_view, 3> firmFiles{"ITEMS.dbf", "ITEMS.fpt", "2025/HEADERS.dbf"};
inline constexpr std::string_view fileSeparator = "\n--file--\n";

}  // namespace sp::fuzz
