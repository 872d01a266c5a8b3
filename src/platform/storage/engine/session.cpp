/*
 * Keeps the one open session of the process and, on top of its backend, nested transactions, write
 * marks and counted locks. Each begin adds a level that commit or rollback takes away, and
 * leaveLevel tidies up when the outermost one ends. Locks are counted by key, so the backend is
 * asked only when the strongest level needed changes; releases made during a transaction or a
 * gathering wait in released_ until both are over. lockEpoch_ is compared with the backend's epoch
 * to notice that a broken connection has lost the locks, after which begin, forWriting and
 * acquiring refuse while any are still counted.
 */
#include "platform/storage/engine/session.h"

#include <algorithm>
#include <utility>

#include "platform/storage/engine/cursor_source.h"
#include "platform/values/failure.h"

namespace sp::storage {
namespace {

/// Never destroyed, since a connection may be a static object itself.
std::shared_ptr<Session>& openSession() {
    static auto* const session = new std::shared_ptr<Session>;
    return *session;
}

}  // namespace

Session::Session(std::unique_ptr<Backend> backend, std::chrono::milliseconds lockWait)
    : backend_(std::move(backend)), lockWait_(lockWait) {}

Session& Session::current() {
    if (!openSession()) throw Failure("Baza danych nie jest otwarta.");
    return *openSession();
}

Session* Session::currentIfOpen() {
    return openSession().get();
}

void Session::setCurrent(std::shared_ptr<Session> session) {
    openSession() = std::move(session);
}

void Session::abandonInherited() {
    // The backend must let go of the inherited connection before the pointer is dropped, since
    // that may destroy it.
    if (openSession()) openSession()->backend_->abandon();
    openSession().reset();
}

Backend& Session::forWriting(const Table& table) {
    refuseIfLocksLost();
    // Walks a copy, because fetchRest takes the cursor out of unfinishedCursors and would
    // invalidate the iterator.
    for (Cursor::Source* cursor : std::set(unfinishedCursors)) {
        if (cursor->dependsOn(table)) cursor->fetchRest();
    }
    lastWrite_[&table] = ++writes_;
    return *backend_;
}

std::uint64_t Session::writeMark(const Table& table) const {
    const auto found = lastWrite_.find(&table);
    // A rollback may have undone writes to any table, so it counts for all of them: after a write
    // numbered 5 and a rollback numbered 7 the mark is 7, also for a table never written.
    return std::max(found == lastWrite_.end() ? 0 : found->second, lastRollback_);
}

void Session::begin() {
    refuseIfLocksLost();
    // The backend goes first, so if it throws no level is added.
    backend_->begin();
    undoMarks_.push_back(undo_.size());
}

void Session::commit() {
    // If this throws, the level stays open and can still be rolled back.
    backend_->commit();
    leaveLevel();
}

void Session::rollback() noexcept {
    if (!inTransaction()) return;
    lastRollback_ = ++writes_;
    backend_->rollback();
    // Undoes newest first, down to where this level began: with marks 0 and 3 and five actions,
    // rolling back the inner level runs the fifth and the fourth. An action must not throw, since
    // rollback is noexcept.
    for (; undo_.size() > undoMarks_.back(); undo_.pop_back()) undo_.back()();
    leaveLevel();
}

void Session::leaveLevel() noexcept {
    undoMarks_.pop_back();
    // After an inner level the undo actions stay, because the outer one may still be rolled back,
    // and the locks stay too.
    if (inTransaction()) return;
    undo_.clear();
    if (gathering_ == 0) loosen(std::exchange(released_, {}));
}

void Session::gatherReleases() {
    ++gathering_;
}

void Session::releaseGathered() noexcept {
    // When a transaction is still running, leaveLevel gives the locks back at its end.
    if (--gathering_ == 0 && !inTransaction()) loosen(std::exchange(released_, {}));
}

void Session::onRollback(std::function<void()> undo) {
    // Outside a transaction there is nothing to roll back, and the action is dropped.
    if (inTransaction()) undo_.push_back(std::move(undo));
}

void Session::runAfterwards() {
    if (inTransaction()) return;
    // An action may close the storage.
    const auto actions = std::exchange(afterwards_, {});
    for (const auto& action : actions) action();
}

void Session::refuseIfLocksLost() const {
    // With no locks counted, a new epoch has cost nothing and work may go on.
    if (locks_.empty() || lockEpoch_ == backend_->lockEpoch()) return;
    throw Failure(
        "Połączenie z serwerem bazy danych zostało przerwane i blokady tego stanowiska przepadły. "
        "Zamknij otwarte okna edycji i powtórz operację.");
}

bool Session::acquire(std::uint64_t key, LockLevel level) {
    refuseIfLocksLost();
    const auto found = locks_.find(key);
    const LockLevel held = found == locks_.end() ? LockLevel::None : found->second.held;
    // A lock held strongly enough is only counted again. That includes one whose guard ended
    // earlier in the transaction, as its entry stays until the end.
    if (held < level) {
        // Inside a transaction it does not wait for the lock, so a refusal comes at once.
        if (!backend_->changeLock(key, held, level, inTransaction() ? std::chrono::milliseconds() : lockWait_)) {
            return false;
        }
        lockEpoch_ = backend_->lockEpoch();
        locks_[key].held = level;
    }
    ++locks_[key].of(level);
    return true;
}

// On a refusal the locks taken so far stay taken and counted, and the answer tells the caller how
// many they are.
std::size_t Session::acquireAll(std::span<const LockRequest> locks) {
    refuseIfLocksLost();
    std::size_t done = 0;
    while (done < locks.size()) {
        // The locks up to the next one that this workstation holds already, or that comes twice, go together.
        std::vector<LockRequest> fresh;
        std::set<std::uint64_t> keys;
        for (std::size_t at = done; at < locks.size() && !locks_.contains(locks[at].key); ++at) {
            if (!keys.insert(locks[at].key).second) break;
            fresh.push_back(locks[at]);
        }
        // A single lock gains nothing from a batch, and one that is already held may need raising,
        // which acquire does.
        if (fresh.size() < 2) {
            if (!acquire(locks[done].key, locks[done].level)) return done;
            ++done;
            continue;
        }
        const std::size_t taken = backend_->tryLocks(fresh);
        if (taken > 0) lockEpoch_ = backend_->lockEpoch();
        for (std::size_t at = 0; at < taken; ++at) count(fresh[at]);
        done += taken;
        // The first refused lock is waited for by itself, then the loop batches the rest: if two
        // of five are taken, the third is waited for and the last two go together.
        if (taken < fresh.size()) {
            if (!waitFor(fresh[taken])) return done;
            ++done;
        }
    }
    return done;
}

bool Session::waitFor(const LockRequest& lock) {
    if (inTransaction() || !backend_->changeLock(lock.key, LockLevel::None, lock.level, lockWait_)) return false;
    lockEpoch_ = backend_->lockEpoch();
    count(lock);
    return true;
}

// Only for a lock just taken from nothing, as it overwrites the level held.
void Session::count(const LockRequest& lock) {
    Counts& counts = locks_[lock.key];
    counts.held = lock.level;
    ++counts.of(lock.level);
}

// Must match an earlier successful acquire of the same level. The count drops at once, but the
// backend keeps the lock while a transaction or a gathering lasts.
void Session::release(std::uint64_t key, LockLevel level) noexcept {
    --locks_[key].of(level);
    if (inTransaction() || gathering_ > 0) {
        released_.insert(key);
    } else {
        loosen(key);
    }
}

void Session::loosen(std::uint64_t key) noexcept {
    Counts& counts = locks_[key];
    // The strongest level that still has a guard: with one shared guard left, an exclusive lock is
    // lowered to shared.
    const LockLevel needed = counts.exclusive ? LockLevel::Exclusive
                             : counts.shared  ? LockLevel::Shared
                                              : LockLevel::None;
    // In another epoch the backend no longer has the lock, and only the entry here needs clearing.
    if (needed < counts.held && lockEpoch_ == backend_->lockEpoch()) {
        try {
            if (backend_->changeLock(key, counts.held, needed, {})) counts.held = needed;
        } catch (const Failure&) {
            // Only a lost connection fails here, and the lock went with it.
        }
    }
    if (needed == LockLevel::None) locks_.erase(key);
}

void Session::loosen(const std::set<std::uint64_t>& keys) noexcept {
    std::vector<LockRequest> freed;
    for (const std::uint64_t key : keys) {
        const Counts& counts = locks_[key];
        // Keys that were acquired again, or that are still guarded at some level, are handled one
        // by one. The others are free and go to the backend in a single call.
        if (counts.exclusive || counts.shared || counts.held == LockLevel::None) {
            loosen(key);
        } else {
            freed.push_back({key, counts.held});
        }
    }
    if (freed.empty()) return;
    if (lockEpoch_ == backend_->lockEpoch()) {
        try {
            backend_->unlock(freed);
        } catch (const Failure&) {
            // Only a lost connection fails here, and the locks went with it.
        }
    }
    // The entries go even when unlocking failed. Once the last is gone, refuseIfLocksLost lets
    // work go on under the new epoch.
    for (const LockRequest& lock : freed) locks_.erase(lock.key);
}

}  // namespace sp::storage
