/*
 * Flips each key's direction when the query is reversed, so a descending key comes out ascending.
 */
#include "platform/storage/query_sort.h"

#include "platform/storage/engine/query_data.h"

namespace sp {

std::vector<SortKey> sortKeysOf(const Query& query) {
    std::vector<SortKey> keys = query.data().sort.keys;
    for (SortKey& key : keys) key.descending = key.descending != query.data().sort.reversed;
    return keys;
}

}  // namespace sp
