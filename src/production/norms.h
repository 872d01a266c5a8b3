#pragma once

// Production norms: how much of each substrate one unit of a product takes. A product has its row in `PRODUKT` for as
// long as it has a substrate in `NORMYP`. Each change is one transaction, and throws `Failure` when it is given up.

#include "data/keys.h"

namespace sp::norms {

/// The row of `PRODUKT`; nothing for an item without a norm.
std::optional<Row> find(const GoodsKey& product);
/// The rows of `NORMYP`, in order of entry.
Query substratesOf(const GoodsKey& product);
/// The rows of `PRODUKT` in the current warehouse, by index.
Query ofCurrentWarehouse();

/// Adds it with the quantity 1; the first one starts the norm, under this description. False when it is there already.
[[nodiscard]] bool addSubstrate(const GoodsKey& product, const GoodsKey& substrate, const std::string& description);
/// True when it was the last one, and the norm has gone with it.
bool removeSubstrate(const GoodsKey& product, const GoodsKey& substrate);
void removeWhole(const GoodsKey& product);

}  // namespace sp::norms
