#pragma once

#include "platform/storage/table.h"

namespace sp {

/// Every table of a firm, for opening its storage.
std::vector<const Table*> allTables();

/// The tables whose rows belong to a year, told by `document_key::ROK`: documents, orders, offers and advances.
std::vector<const Table*> yearlyTables();

}  // namespace sp
