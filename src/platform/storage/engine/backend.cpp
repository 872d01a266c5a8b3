/*
 * Provides what different storages can share: a retry loop for waiting, a stable hash, and bulk
 * operations built from the single `update` and `changeLock`, which a storage may override with
 * something faster.
 */
#include "platform/storage/engine/backend.h"

#include <thread>

#include "platform/storage/storage.h"

namespace sp::storage {

void throwDuplicateKey(std::string_view table) {
    throw DuplicateKey("W tabeli " + std::string(table) + " istnieje już zapis o takim kluczu.");
}

bool keepTrying(std::chrono::milliseconds wait, const std::function<bool()>& attempt) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + wait;
    // Pauses double from 100 microseconds through 200 and 400 up to 3 milliseconds. The clock is
    // read after an attempt, so a wait of 0 means exactly one try.
    for (auto pause = 100us; !attempt(); pause = std::min(pause * 2, 3000us)) {
        if (steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

std::int64_t Backend::updateMany(const Table& table, std::span<const RowId> ids, std::span<const int> fields,
                                 std::vector<Cell> cells) {
    std::int64_t found = 0;
    // One iterator runs on through all rows: with 2 ids and 3 fields it takes cells 0 to 2, then 3
    // to 5. `cells` must therefore hold ids times fields.
    auto cell = std::make_move_iterator(cells.begin());
    for (const RowId id : ids) {
        std::vector<Change> changes;
        for (const int index : fields) changes.push_back({index, *cell++});
        found += update(table, id, changes);
    }
    return found;
}

std::size_t Backend::tryLocks(std::span<const LockRequest> locks) {
    std::size_t taken = 0;
    while (taken < locks.size() && changeLock(locks[taken].key, LockLevel::None, locks[taken].level, {})) ++taken;
    return taken;
}

void Backend::unlock(std::span<const LockRequest> locks) {
    for (const LockRequest& lock : locks) changeLock(lock.key, lock.level, LockLevel::None, {});
}

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = AnyField(text, Kind::Text, 0, 0).hash;
    // Folds the high bits into the low ones before multiplying; the unsigned product wraps at 64
    // bits alike on every machine.
    hash = (hash ^ (hash >> 32)) * 0x9E3779B97F4A7C15U;
    return hash ^ (hash >> 29);
}

}  // namespace sp::storage
