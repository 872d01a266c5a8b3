#pragma once

// Foreign currencies.

#include "data/widths.h"

/// Currencies.
namespace sp::waluty {
inline constexpr auto WALUTA = textField("WALUTA", width::currency);
inline constexpr auto NAZWA = textField("NAZWA", 50);
extern const Table table;
}  // namespace sp::waluty

/// Exchange rates in złoty per unit, with the number and date of the table that gave them.
namespace sp::kursy {
inline constexpr auto WALUTA = textField("WALUTA", width::currency);
inline constexpr auto TABELA_D = dateField("TABELA_D");
inline constexpr auto TABELA = textField("TABELA", width::rateTable);
inline constexpr auto KURS = decimalField("KURS", 12, 6);
extern const Table table;
}  // namespace sp::kursy
