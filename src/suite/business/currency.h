#pragma once

// Currencies. A rate is złoty per unit; the home currency or a rate of 0 leaves an amount as it is.

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp {

namespace Waluta {
/// Blank, "zł" or "PLN".
bool krajowa(std::string_view currency);
bool obca(std::string_view currency);
}  // namespace Waluta

/// What a header keeps in `KURS`, `TABELA` and `TABELA_D`.
struct ExchangeRate {
    Decimal rate;
    std::string table;
    Date tableDate;

    bool operator==(const ExchangeRate&) const = default;
};

namespace Kursy {
/// Into złoty, in whole grosze.
Decimal przelicz(Decimal amount, Decimal rate, std::string_view currency);
/// Into złoty, with the decimals of prices.
Decimal przeliczCene(Decimal price, Decimal rate, std::string_view currency);
/// From złoty.
Decimal przeliczOdwrotnieCene(Decimal price, Decimal rate, std::string_view currency);
Decimal przeliczOdwrotnieBezZaokraglenia(Decimal price, Decimal rate, std::string_view currency);

/// The newest table before the day, or before the earlier of two filled days. Rate 0 and no table when there is none.
ExchangeRate zDniaPoprzedzajacego(std::string_view currency, Date date, Date otherDate = {});
}  // namespace Kursy

namespace FunkcjeSpichrzu {
/// From one currency to another through złoty, rounded once.
Decimal konwertujCene(Decimal price, std::string_view fromCurrency, Decimal fromRate, std::string_view toCurrency,
                      Decimal toRate);
}  // namespace FunkcjeSpichrzu

}  // namespace sp
