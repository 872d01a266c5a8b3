#pragma once

// What other tables hold of a goods item, and what becomes of it when the item gets another key or is deleted.

#include "data/keys.h"

namespace sp {

inline constexpr std::string_view goodsAttachments = "Towar";
std::string attachmentIdentifier(const GoodsKey& goods);

/// Moves everything that names the item to its new key, in all years. Runs in the transaction that re-keys the item.
void ZamienTowar(const GoodsKey& former, const GoodsKey& key);

/// Deletes a row of `TOWAR` with its norms, individual prices and attachments. Lines that name it stay.
void removeGoods(const Row& goods);

}  // namespace sp
