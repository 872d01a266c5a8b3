/*
 * Converts amounts and prices through złoty and finds the exchange rate for a day. The conversions
 * share converts(), which lets home currency and zero rates pass through unchanged, without
 * rounding.
 */
#include "suite/business/currency.h"

#include "data/currency_tables.h"
#include "data/settings.h"
#include "platform/storage/query.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// Also guards the divisions below against a rate of 0.
bool converts(Decimal rate, std::string_view currency) {
    return !rate.isZero() && Waluta::obca(currency);
}

Decimal asPrice(Decimal value) {
    return zaokraglij(value, settings().SpichrzIMPP);
}

}  // namespace

bool Waluta::krajowa(std::string_view currency) {
    if (currency.empty()) return true;
    const std::string code = text::upper(text::trim(currency));
    return code.empty() || code == "ZŁ" || code == "PLN";
}

bool Waluta::obca(std::string_view currency) {
    return !krajowa(currency);
}

Decimal Kursy::przelicz(Decimal amount, Decimal rate, std::string_view currency) {
    // 10.01 at 4.3215 is 43.258215 and becomes 43.26.
    return converts(rate, currency) ? zaokraglij(amount * rate, 2) : amount;
}

Decimal Kursy::przeliczCene(Decimal price, Decimal rate, std::string_view currency) {
    return converts(rate, currency) ? asPrice(price * rate) : price;
}

Decimal Kursy::przeliczOdwrotnieCene(Decimal price, Decimal rate, std::string_view currency) {
    return converts(rate, currency) ? asPrice(price / rate) : price;
}

Decimal Kursy::przeliczOdwrotnieBezZaokraglenia(Decimal price, Decimal rate, std::string_view currency) {
    return converts(rate, currency) ? price / rate : price;
}

ExchangeRate Kursy::zDniaPoprzedzajacego(std::string_view currency, Date date, Date otherDate) {
    if (Waluta::krajowa(currency)) return {};
    // The earlier of two filled days wins, and an empty first day gives way to the other.
    if (date.empty() || (!otherDate.empty() && otherDate < date)) date = otherDate;
    // The day's own table does not count, as the comparison is strict. Ascending order makes the
    // last row the newest.
    const auto row = from(kursy::table)
                         .where(kursy::WALUTA == text::trim(currency) && kursy::TABELA_D < date)
                         .orderBy({kursy::TABELA_D})
                         .last();
    if (!row) return {};
    return {(*row)[kursy::KURS], (*row)[kursy::TABELA], (*row)[kursy::TABELA_D]};
}

// A price that needs no conversion into złoty is taken as złoty already. Otherwise the product
// stays unrounded until the end: 10 at 4.30 into a currency at 4.00 is 43 / 4 = 10.75. With złoty
// as the target the inner call returns the product as it is, and asPrice still rounds it.
Decimal FunkcjeSpichrzu::konwertujCene(Decimal price, std::string_view fromCurrency, Decimal fromRate,
                                       std::string_view toCurrency, Decimal toRate) {
    if (!converts(fromRate, fromCurrency)) return Kursy::przeliczOdwrotnieCene(price, toRate, toCurrency);
    return asPrice(Kursy::przeliczOdwrotnieBezZaokraglenia(price * fromRate, toRate, toCurrency));
}

}  // namespace sp
