#pragma once

#include "data/keys.h"
#include "platform/storage/storage.h"

namespace sp {

/// The header under its record lock, which keeps it from being deleted or renumbered. Throws `Failure` when it has been
/// already, and `LockRefused` when another workstation holds it.
LockedRow lockHeader(const DocumentKey& key);

}  // namespace sp
