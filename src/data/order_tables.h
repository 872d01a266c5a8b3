#pragma once

// Orders, their advances, and offers.

#include "data/document_fields.h"

/// Headers of customer and supplier orders.
namespace sp::zamowd {
using namespace header;
inline constexpr auto UWAGI = memoField("UWAGI");
/// The quantities of all its lines are counted in `towar::REZERWA`.
inline constexpr auto ZAREZERW = boolField("ZAREZERW");
extern const Table table;
}  // namespace sp::zamowd

/// Order lines.
namespace sp::zamowt {
using namespace line;
extern const Table table;
}  // namespace sp::zamowt

/// Advances, under the key of their order.
namespace sp::zaliczk {
using namespace document_key;
inline constexpr auto DATA_ZAL = dateField("DATA_ZAL");
/// Gross, in the order's currency.
inline constexpr auto ZALICZKA = decimalField("ZALICZKA", 16, 2);
inline constexpr auto STAWKAVAT = intField("STAWKAVAT", 3);
/// The advance invoice has several rates.
inline constexpr auto STAWKAVATM = boolField("STAWKAVATM");
inline constexpr auto ZAPLATA = textField("ZAPLATA", width::paymentForm);
inline constexpr auto UWAGI = memoField("UWAGI");
/// With the three fields below: the advance invoice, if any.
inline constexpr auto FZ_ROK = intField("FZ_ROK", 4);
inline constexpr auto FZ_SYMBOL = textField("FZ_SYMBOL", 3);
inline constexpr auto FZ_MIESIAC = intField("FZ_MIESIAC", 2);
inline constexpr auto FZ_NUMER = intField("FZ_NUMER", 5);
extern const Table table;
}  // namespace sp::zaliczk

/// Offer headers.
namespace sp::ofertad {
using namespace header;
inline constexpr auto UWAGI = memoField("UWAGI");
extern const Table table;
}  // namespace sp::ofertad

/// Offer lines.
namespace sp::ofertat {
using namespace line;
extern const Table table;
}  // namespace sp::ofertat
