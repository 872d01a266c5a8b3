#pragma once

#include "platform/storage/table.h"

namespace sp {

/// Every table of a firm, for opening its storage.
std::vector<const Table*> allTables();

}  // namespace sp
