#pragma once

#include <functional>

#include "data/sections.h"

namespace sp {

/// Takes the item's stock section for the dialog of one of its lines, which holds it while it is open. When another
/// workstation holds it, `refused` runs first (to drop a line that was only just inserted), then the refusal is shown
/// and the answer is empty.
std::optional<GoodsLock> lockForLineDialog(const GoodsKey& goods, const std::function<void()>& refused);

}  // namespace sp
