#pragma once

// Cancelling an issued invoice or receipt. Neither changes any stock.

#include "platform/storage/row.h"

namespace sp {

/// Asks, then deletes an invoice that is a document of its own, or takes the invoice off its warehouse document. An
/// invoice that was made from a receipt gives the receipt back.
void usunFakture(const Row& header);

/// Asks, then takes a receipt that is not fiscal off its document, which waits for a receipt again.
void usunParagon(const Row& header);

}  // namespace sp
