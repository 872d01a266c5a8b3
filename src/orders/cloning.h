#pragma once

#include "orders/order_entry_window.h"

namespace sp {

/// Asks, in a dialog of this title, for the copy's symbol, customer, currency and transaction type, and stores it
/// with the source's lines through a new entry window, which stays open. Prices are worked out anew only when the
/// symbol changes. False when the source is gone or the user cancels.
bool cloneOrderOrOffer(const DocumentKey& source, std::string_view title, const SymbolGroup& offered,
                       const std::function<std::shared_ptr<OrderEntryWindow>()>& openNew);

}  // namespace sp
