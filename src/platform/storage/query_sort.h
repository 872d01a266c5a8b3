#pragma once

#include "platform/storage/query.h"

namespace sp {

/// The keys that the query's rows are sorted by; none for the order of entry.
std::vector<SortKey> sortKeysOf(const Query& query);

}  // namespace sp
