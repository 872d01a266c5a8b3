#pragma once

// The network sections by which workstations keep out of each other's documents and stock. The `lock` functions
// throw `LockRefused`; the `tryLock` ones answer nothing instead.

#include "data/keys.h"
#include "platform/storage/storage.h"

namespace sp {

std::string documentSection(const DocumentKey& document);
std::string stockSection(const GoodsKey& goods);
std::string reservationSection(const GoodsKey& goods);
inline constexpr std::string_view stocktakingSection = "Spis z natury";

/// Held while a document is being edited.
Lock lockDocument(const DocumentKey& document);
[[nodiscard]] std::optional<Lock> tryLockDocument(const DocumentKey& document);

/// Guards one item, or a whole warehouse. An item's guard takes its warehouse's lock shared.
struct [[nodiscard]] GoodsLock {
    std::shared_ptr<Lock> warehouse;
    std::optional<Lock> item;
};

/// Held while an item's stock or weighted price changes.
GoodsLock lockStock(const GoodsKey& goods);
/// The same for each item in turn, with fewer round trips to a server.
std::vector<GoodsLock> lockStock(std::span<const GoodsKey> goods);
[[nodiscard]] std::optional<GoodsLock> tryLockStock(const GoodsKey& goods);
GoodsLock lockReservation(const GoodsKey& goods);
[[nodiscard]] std::optional<GoodsLock> tryLockReservation(const GoodsKey& goods);

/// For work on more items than a server has locks. It shuts other workstations out of every item's sections, so while
/// it is held the guards of those items take no lock of their own.
GoodsLock lockWarehouse(std::string_view code);

}  // namespace sp
