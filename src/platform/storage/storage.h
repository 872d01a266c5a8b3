#pragma once

// Writing to the open storage. Whatever cannot be done throws `Failure`: a lock refused, a row gone, a key taken, a
// value too wide for its field, a character outside code page 1250, a full disk, a lost server.

#include <span>
#include <vector>

#include "platform/storage/query.h"
#include "platform/values/failure.h"

namespace sp {

namespace storage {
class Session;
}

/// A unique order already holds the key.
class DuplicateKey : public Failure {
public:
    using Failure::Failure;
};

/// Another workstation holds the row or the section.
class LockRefused : public Failure {
public:
    using Failure::Failure;
};

/// True on an SQL server. Ask only where users see a difference.
bool xdlIsSqlTable();

/// One step of a user: its writes commit together or not at all. It rolls back unless committed; an inner one is a
/// savepoint. A write outside any transaction is a step of its own. No transaction waits for a person.
class [[nodiscard]] Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

    static bool running();
    /// Runs the action once no transaction is running, however it ended: at once if none is.
    static void afterwards(std::function<void()> action);

private:
    bool ended_ = false;
};

/// A lock between workstations. It is counted within one, dies with its process, and lasts until both this guard and
/// the running transaction have ended. Taking one waits a moment outside a transaction and tries once inside.
class [[nodiscard]] Lock {
public:
    Lock(Lock&&) noexcept;
    Lock& operator=(Lock&&) noexcept;
    ~Lock();

    struct Held;
    explicit Lock(std::unique_ptr<Held> held);

private:
    std::unique_ptr<Held> held_;
};

/// The locks whose guards end while it lives are let go of as it ends, together: on a server in one round trip, where
/// each would take one of its own. Make it before the guards, for work that holds many.
class [[nodiscard]] ReleaseTogether {
public:
    ReleaseTogether();
    ReleaseTogether(const ReleaseTogether&) = delete;
    ~ReleaseTogether();

private:
    std::weak_ptr<storage::Session> session_;
};

/// Named network sections.
struct SekcjaSieciowa {
    enum class Mode { Exclusive, Shared };

    struct Wanted {
        std::string name;
        Mode mode = Mode::Exclusive;
    };

    /// Throws `LockRefused`, naming the section.
    static Lock wejdz(std::string_view name, Mode mode = Mode::Exclusive);
    /// Like `wejdz` on each in turn, with fewer round trips to a server.
    static std::vector<Lock> enterAll(std::span<const Wanted> sections);
    [[nodiscard]] static std::optional<Lock> tryEnter(std::string_view name, Mode mode = Mode::Exclusive);
};

/// A row under its record lock, read afresh after the lock was taken.
class LockedRow : public Row {
public:
    /// `row` as it is stored now.
    LockedRow(Row row, Lock lock);

    /// Writes the fields that were changed, and only those.
    void save();

private:
    friend void saveAll(std::span<LockedRow* const> rows);

    /// The row to be stored over `before`.
    Row merged(const Row& before, const std::vector<AnyField>& changed) const;
    /// Takes in the row as it has been stored.
    void saved(const Row& after, std::vector<AnyField> changed);

    /// Whether the row's fields are stored as read, for this workstation has not changed them since.
    bool storedAsRead() const;

    std::shared_ptr<Row> stored_;
    Lock lock_;
    /// Where and when it was read.
    std::weak_ptr<storage::Session> session_;
    std::uint64_t readAt_ = 0;
};

[[nodiscard]] LockedRow lock(const Row& row);
/// Like `lock` on each row in turn, reading the rows afresh in bulk once all their locks are held.
[[nodiscard]] std::vector<LockedRow> lockAll(const std::vector<Row>& rows);
/// Like `save` on each row in turn, reading the rows afresh in bulk first and writing alike changes of a table's rows
/// together.
void saveAll(std::span<LockedRow* const> rows);
/// Nothing when another workstation holds the row or it is gone.
[[nodiscard]] std::optional<LockedRow> tryLock(const Row& row);
/// Locks, re-reads, changes and saves; answers the row as stored.
Row update(const Row& row, const std::function<void(Row&)>& change);

/// Stores the row as a new one; answers it as stored, with its record number.
Row append(Row row);
/// Under its record lock.
void remove(const Row& row);
/// The row as it is stored now; nothing when it is gone.
std::optional<Row> reread(const Row& row);

/// Bulk writes, each one transaction. They take no record locks, of which a server has only so many: the caller holds
/// a section that covers the rows, or the rows are its own. They answer the number of rows.
std::int64_t updateAll(const Query& rows, const std::function<void(Row&)>& change);
std::int64_t removeAll(const Query& rows);
void appendAll(const std::vector<Row>& rows);

/// Works the table's computed fields out again, after something they depend on has changed.
void recompute(const Table& table);

}  // namespace sp
