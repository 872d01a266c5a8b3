#pragma once

// Writing the lines of orders and offers. No section guards their headers, so each write takes the header's record
// lock, and stores the header's value in the same transaction.

#include "data/keys.h"

namespace sp {

enum class LineAction { Add, Edit, Remove };

/// False, with a message, for a realised order or offer and for an order that reserves its lines.
bool linesMayChange(const Row& header, LineAction action);

// These two answer false, with the message above and nothing written, when the lines may no longer change.
[[nodiscard]] bool changeOrderLine(const Row& line, const std::function<void(Row&)>& change);
bool removeOrderLine(const Row& line);

}  // namespace sp
