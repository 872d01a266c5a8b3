#pragma once

#include "platform/storage/table.h"

/// Characters in the texts that are copied from table to table. A text too wide for its field is refused, so every
/// field and input that holds one of these takes its width from here.
namespace sp::width {
inline constexpr int warehouse = 3;
inline constexpr int index = 30;
inline constexpr int goodsName = 100;
inline constexpr int unit = 10;
inline constexpr int classification = 20;
inline constexpr int scheme = 25;
inline constexpr int customer = 25;
inline constexpr int customerGroup = 25;
inline constexpr int fullName = 200;
inline constexpr int street = 100;
inline constexpr int postcode = 10;
inline constexpr int town = 50;
inline constexpr int country = 40;
inline constexpr int taxNumber = 20;
inline constexpr int taxPrefix = 3;
inline constexpr int representative = 30;
inline constexpr int invoiceNumber = 40;
inline constexpr int currency = 3;
inline constexpr int rateTable = 20;
inline constexpr int paymentForm = 30;
inline constexpr int transportForm = 30;
inline constexpr int bank = 60;
inline constexpr int bankAccount = 42;
inline constexpr int swift = 15;
}  // namespace sp::width
