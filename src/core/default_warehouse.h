#pragma once

// The workstation's default warehouse, from which goods lists, pickers and new items start.

#include "platform/storage/row.h"
#include "platform/ui/types.h"

namespace sp {

/// Lets the user switch it, and returns at once. `then` runs after "OK" only.
void ZmienSpichrz(Action then = {});

/// Takes the code and the name from the row. The kind stays: only the user's own choice sets it.
void nameDefaultWarehouse(const Row& warehouse);

}  // namespace sp
