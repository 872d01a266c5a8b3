#pragma once

// The fields that documents, orders and offers have in common, so that one function can serve all three.

#include "data/widths.h"

/// The key of a header, repeated in its lines and advances.
namespace sp::document_key {
inline constexpr auto ROK = intField("ROK", 4);
inline constexpr auto SYMBOL = textField("SYMBOL", 3);
/// 0 when numbered by the year.
inline constexpr auto MIESIAC = intField("MIESIAC", 2);
inline constexpr auto NUMER = intField("NUMER", 5);
}  // namespace sp::document_key

/// What every header has.
namespace sp::header {
using namespace document_key;
inline constexpr auto DATA_DOK = dateField("DATA_DOK");
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
/// With the four fields below: the customer as it was on the day of the document.
inline constexpr auto NAZWA_PEL = textField("NAZWA_PEL", width::fullName);
inline constexpr auto ADRES = textField("ADRES", width::street);
inline constexpr auto KOD = textField("KOD", width::postcode);
inline constexpr auto MIASTO = textField("MIASTO", width::town);
inline constexpr auto KRAJ = textField("KRAJ", width::country);
inline constexpr auto NIP = textField("NIP", width::taxNumber);
inline constexpr auto NIP_KOD = textField("NIP_KOD", width::taxPrefix);
/// A `transaction_type`.
inline constexpr auto TYP_FAKT = intField("TYP_FAKT", 2);
/// The customer's own order or enquiry number.
inline constexpr auto NR_ZAM_K = textField("NR_ZAM_K", 30);
/// The prices of the lines are gross.
inline constexpr auto CENA_BRT = boolField("CENA_BRT");
inline constexpr auto WALUTA = textField("WALUTA", width::currency);
inline constexpr auto KURS = decimalField("KURS", 12, 6);
inline constexpr auto TABELA = textField("TABELA", width::rateTable);
inline constexpr auto TABELA_D = dateField("TABELA_D");
inline constexpr auto ZAPLATA = textField("ZAPLATA", width::paymentForm);
/// When payment is due, or when an order or offer is to be realised.
inline constexpr auto TERMIN = dateField("TERMIN");
/// The net value, in the document's currency.
inline constexpr auto WARTOSC_D = decimalField("WARTOSC_D", 16, 2);
/// Realised, or a WZ that was joined and kept.
inline constexpr auto ZREALIZ = boolField("ZREALIZ");
}  // namespace sp::header

/// What every line has.
namespace sp::line {
using namespace document_key;
inline constexpr auto SPICHRZ = textField("SPICHRZ", width::warehouse);
inline constexpr auto INDEX = textField("INDEX", width::index);
inline constexpr auto NAZWA = textField("NAZWA", width::goodsName);
inline constexpr auto OPIS = memoField("OPIS");
inline constexpr auto JM = textField("JM", width::unit);
inline constexpr auto SWW = textField("SWW", width::classification);
inline constexpr auto ILOSC = decimalField("ILOSC", 16, 4);
inline constexpr auto CENA = decimalField("CENA", 16, 4);
inline constexpr auto RABAT = decimalField("RABAT", 9, 2);
inline constexpr auto STAWKAVAT = intField("STAWKAVAT", 3);
}  // namespace sp::line
