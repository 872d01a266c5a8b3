#pragma once

// Taking lines of `OBROTYT` out of their document, without a window. Their effect on stock, weighted price and the
// corrected document is undone, and the header's totals are stored; the header itself stays. Each function is one
// transaction, or a savepoint of the caller's, who then takes `lockStockOf(lines)` first. False, with a message and
// nothing changed, when received goods are no longer in stock. A held section or a missing item throws `Failure`.
// Production documents are reversed through `TransakcjaTowaru` instead.

#include "data/keys.h"

namespace sp {

[[nodiscard]] bool removeLine(const Row& line);
/// All or none, the last line first. `progress` runs after each line.
[[nodiscard]] bool removeLines(const DocumentKey& document, const std::function<void()>& progress = {});

}  // namespace sp
