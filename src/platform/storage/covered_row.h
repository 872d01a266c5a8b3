#pragma once

#include "platform/storage/storage.h"

namespace sp {

/// Reads the row afresh for changing, as `lock` does, but takes no record lock, of which a server has only so many:
/// the caller holds a section that covers the row.
[[nodiscard]] LockedRow coveredRow(const Row& row);

}  // namespace sp
