#pragma once

#include <set>

#include "platform/storage/engine/backend.h"

namespace sp::storage {

/// This workstation's dealings with the open storage: its transactions, its counted locks and its open cursors.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::unique_ptr<Backend> backend, std::chrono::milliseconds lockWait);

    /// Throws `Failure` when no storage is open.
    static Session& current();
    static Session* currentIfOpen();
    static void setCurrent(std::shared_ptr<Session> session);
    /// In a forked process, before it opens a connection of its own. No transaction may have been running.
    static void abandonInherited();

    Backend& backend() { return *backend_; }
    /// The backend, once the open cursors have fetched the rest of their rows, which the write must not disturb.
    Backend& forWriting(const Table& table);
    /// Moves whenever this workstation may have changed a row of the table: on every write to it, and on every
    /// rollback. The fields of a row read under its lock are as stored for as long as the mark stays; its computed
    /// fields may have been worked out anew by another workstation.
    std::uint64_t writeMark(const Table& table) const;

    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return !undoMarks_.empty(); }
    /// Runs if what the running transaction has done so far is rolled back.
    void onRollback(std::function<void()> undo);
    void afterwards(std::function<void()> action) { afterwards_.push_back(std::move(action)); }
    /// Does nothing while a transaction is running.
    void runAfterwards();

    bool acquire(std::uint64_t key, LockLevel level);
    /// Like `acquire` on each in turn, up to the first refused, with fewer round trips; answers how many it took.
    std::size_t acquireAll(std::span<const LockRequest> locks);
    void release(std::uint64_t key, LockLevel level) noexcept;
    /// See `ReleaseTogether`.
    void gatherReleases();
    void releaseGathered() noexcept;

    /// The cursors that have rows left to fetch.
    std::set<Cursor::Source*> unfinishedCursors;

private:
    struct Counts {
        int shared = 0;
        int exclusive = 0;
        LockLevel held = LockLevel::None;

        int& of(LockLevel level) { return level == LockLevel::Shared ? shared : exclusive; }
    };

    void refuseIfLocksLost() const;
    /// Takes the lock that the backend has just refused, waiting for it where `acquire` would.
    bool waitFor(const LockRequest& lock);
    void count(const LockRequest& lock);
    void loosen(std::uint64_t key) noexcept;
    /// Several at once, as a transaction ends.
    void loosen(const std::set<std::uint64_t>& keys) noexcept;
    void leaveLevel() noexcept;

    std::unique_ptr<Backend> backend_;
    std::chrono::milliseconds lockWait_;

    /// Counts writes and rollbacks; each table keeps the count at its last write.
    std::uint64_t writes_ = 0;
    std::unordered_map<const Table*, std::uint64_t> lastWrite_;
    std::uint64_t lastRollback_ = 0;

    std::vector<std::function<void()>> undo_;
    /// For each level of the running transaction, how much of `undo_` came before it.
    std::vector<std::size_t> undoMarks_;
    std::vector<std::function<void()>> afterwards_;

    std::unordered_map<std::uint64_t, Counts> locks_;
    /// Locks whose guards ended during the running transaction, or while releases are gathered.
    std::set<std::uint64_t> released_;
    int gathering_ = 0;
    /// The backend's epoch in which `locks_` were taken.
    int lockEpoch_ = 0;
};

}  // namespace sp::storage
