#pragma once

#include <chrono>
#include <exception>
#include <functional>

#include "platform/storage/engine/sql.h"

namespace sp::storage {

enum class LockLevel { None, Shared, Exclusive };

struct LockRequest {
    std::uint64_t key;
    LockLevel level;
};

/// How long a step waits for another workstation's step to end.
inline constexpr std::chrono::seconds stepWait{30};

/// What a storage does in its own way. Writes come only inside a transaction.
class Backend {
public:
    virtual ~Backend() = default;

    /// Makes the storage match the declared tables. It calls `recompute` for those whose computed fields it could not
    /// keep, at a moment when queries already work.
    virtual void open() = 0;
    virtual bool onServer() const = 0;
    virtual const Dialect& dialect() const = 0;

    /// `large` warns of an answer that must not be held in memory whole.
    virtual void select(const Statement& statement, const Reader& reader, bool large = false) = 0;
    /// Sends a large answer's statement, whose rows `nextRow` then hands over one at a time; false where the storage
    /// keeps no statement open between calls. Before the storage is asked anything else, the rows not yet taken go to
    /// `rest`, and `handedOver` learns whether that went well.
    virtual bool openRows(const Statement&, Reader /*rest*/, std::function<void(std::exception_ptr)> /*handedOver*/) {
        return false;
    }
    /// False after the last row.
    virtual bool nextRow(const Reader&) { return false; }
    /// Drops the rows of the open statement that were not taken.
    virtual void closeRows() noexcept {}

    /// These nest. After a failed commit the caller rolls back.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    /// See `StepBatch`.
    virtual void beginBatch() {}
    virtual void endBatch() noexcept {}

    /// Takes a cell for each field. A `DuplicateKey`, here and in `update`, leaves the transaction usable.
    virtual RowId insert(const Table& table, std::vector<Cell> cells) = 0;
    /// Takes the cells of several rows, one row after another.
    virtual void insertMany(const Table& table, std::vector<Cell> cells) = 0;
    /// False when the row is gone.
    virtual bool update(const Table& table, RowId id, std::span<const Change> changes) = 0;
    /// Writes the fields at these places in each of the rows, the cells holding them row after row. Answers the number
    /// of rows found.
    virtual std::int64_t updateMany(const Table& table, std::span<const RowId> ids, std::span<const int> fields,
                                    std::vector<Cell> cells);
    virtual std::int64_t remove(const Table& table, std::span<const RowId> ids) = 0;

    /// The years whose folder holds the file of a table that lies in a folder per year, rows or none.
    virtual std::vector<int> yearFolders(const Table&) { return {}; }

    /// False when another workstation is in the way for longer than `wait`.
    virtual bool changeLock(std::uint64_t key, LockLevel from, LockLevel to, std::chrono::milliseconds wait) = 0;
    /// Takes these locks, none of them held yet, one after another without waiting, up to the first that another
    /// workstation is in the way of; answers how many it took.
    virtual std::size_t tryLocks(std::span<const LockRequest> locks);
    /// Lets go of these locks, each held at its level.
    virtual void unlock(std::span<const LockRequest> locks);
    /// Grows whenever all locks were lost, with the connection.
    virtual int lockEpoch() const { return 0; }

    virtual void setSharedBetweenMachines(bool) {}
    /// In a forked process: lets go of what was inherited without disturbing the parent.
    virtual void abandon() = 0;
};

[[noreturn]] void throwDuplicateKey(std::string_view table);

/// Tries at least once, and again at short intervals until the time is up.
bool keepTrying(std::chrono::milliseconds wait, const std::function<bool()>& attempt);

/// The same on every machine.
std::uint64_t stableHash(std::string_view text);

}  // namespace sp::storage
