/*
 * Carries out the storage's reads, writes, transactions and locks on a PostgreSQL server through a
 * single connection. Statements come from the shared SQL renderer and go to `Server`, whose
 * exceptions are turned here into duplicate-key failures or refused locks. A depth counter maps
 * nested transactions to one real transaction with savepoints, and it also decides when a lost
 * connection may be replaced. `open` has to come before any locking, since it computes the number
 * that is mixed into each lock key.
 */
#include "platform/storage/postgres/postgres_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/storage/postgres/schema.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"

namespace sp::storage {
namespace {

// True as soon as one changed field belongs to a unique order. Only such a change can break a
// unique index, so the callers use the cheaper path for the rest.
bool touchesUniqueOrder(const Table& table, std::span<const int> fields) {
    for (const Order& order : table.declaration().orders) {
        for (const AnyField& field : order.fields) {
            if (order.unique && std::ranges::count(fields, table.indexOf(field))) return true;
        }
    }
    return false;
}

bool touchesUniqueOrder(const Table& table, std::span<const Change> changes) {
    std::vector<int> fields;
    for (const Change& change : changes) fields.push_back(change.index);
    return touchesUniqueOrder(table, fields);
}

class PostgresBackend final : public Backend {
public:
    PostgresBackend(const std::string& url, std::vector<const Table*> tables)
        : server_(url), tables_(std::move(tables)) {}

    void open() override {
        // Advisory locks belong to the whole database, which may hold several firms, each in its schema.
        server_.run({"SELECT current_schema()"}, [&](const Answer& answer) { firm_ = stableHash(answer.text(0)); });
        // The schema lock belongs to the transaction and goes with its commit, so programs that
        // start together update the schema one after another.
        atomically([&] {
            server_.run({"SELECT pg_advisory_xact_lock($1::bigint)", {lockKey(stableHash("schema"))}});
            updateSchema(server_, tables_);
        });
    }

    bool onServer() const override { return true; }
    const Dialect& dialect() const override { return Server::dialect(); }

    void select(const Statement& statement, const Reader& reader, bool large) override {
        reconnectIfIdle();
        server_.run(statement, reader, large);
    }

    bool openRows(const Statement& statement, Reader rest,
                  std::function<void(std::exception_ptr)> handedOver) override {
        reconnectIfIdle();
        server_.open(statement, std::move(rest), std::move(handedOver));
        return true;
    }

    bool nextRow(const Reader& reader) override { return server_.next(reader); }
    void closeRows() noexcept override { server_.close(); }

    // Depth 0 opens the real transaction, and deeper levels set a savepoint. They can share one
    // name because PostgreSQL keeps the older savepoints and resolves the name to the newest. The
    // depth rises only after the server has agreed, so a failed `begin` leaves no level to undo.
    void begin() override {
        reconnectIfIdle();
        server_.execute(depth_ == 0 ? "BEGIN" : "SAVEPOINT step");
        ++depth_;
    }

    void commit() override {
        // The server would answer the commit of a failed transaction with a silent rollback.
        if (server_.transactionFailed()) throw Failure("Operacja została wycofana po błędzie zapisu.");
        // The depth falls only after the statement succeeds, so when it throws, the `rollback`
        // that follows still finds its level.
        server_.execute(depth_ == 1 ? "COMMIT" : "RELEASE step");
        if (--depth_ == 0) analyseGrownTables();
    }

    void rollback() noexcept override {
        try {
            // `ROLLBACK TO` undoes the work but keeps the savepoint, hence the `RELEASE` after it.
            // The depth falls even if the server cannot be reached, so the outer levels can still
            // unwind to 0, where reconnecting is allowed.
            server_.execute(--depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO step; RELEASE step");
        } catch (const Failure&) {
            server_.disconnect();
        }
    }

    RowId insert(const Table& table, std::vector<Cell> cells) override {
        Statement statement = insertRows(dialect(), table.name(), table.fields(), std::move(cells));
        // A duplicate key then returns no row instead of raising an error, so `id` stays 0 and the
        // surrounding transaction remains usable.
        statement.sql += " ON CONFLICT DO NOTHING RETURNING \"ID\"";
        RowId id = 0;
        server_.run(statement, [&](const Answer& answer) { id = answer.number(0); });
        if (id == 0) throwDuplicateKey(table.name());
        ++growth_[&table].appended;
        return id;
    }

    // The count of rows inserted feeds the growth of the table. Unlike in `insert`, a duplicate is
    // an error on the server, so a transaction already open has failed and must be rolled back.
    void insertMany(const Table& table, std::vector<Cell> cells) override {
        try {
            growth_[&table].appended +=
                server_.run(insertRows(dialect(), table.name(), table.fields(), std::move(cells)));
        } catch (const UniqueViolation&) {
            throwDuplicateKey(table.name());
        }
    }

    // False when no row has that record number. A change to a unique field runs in its own level,
    // so a violation undoes this statement alone and an outer transaction can go on.
    bool update(const Table& table, RowId id, std::span<const Change> changes) override {
        const Statement statement = updateRow(dialect(), table, id, changes);
        if (!touchesUniqueOrder(table, changes)) return server_.run(statement) > 0;
        bool found = false;
        try {
            atomically([&] { found = server_.run(statement) > 0; });
        } catch (const UniqueViolation&) {
            throwDuplicateKey(table.name());
        }
        return found;
    }

    std::int64_t updateMany(const Table& table, std::span<const RowId> ids, std::span<const int> fields,
                            std::vector<Cell> cells) override {
        // A single row gains nothing from arrays, and changes to unique fields are left to the
        // general method of the base class.
        if (ids.size() < 2 || touchesUniqueOrder(table, fields))
            return Backend::updateMany(table, ids, fields, std::move(cells));

        // The values of each field for all rows, as an array that unnest turns back into rows.
        std::vector<Cell> numbers;
        for (const RowId id : ids) numbers.push_back(numberCell(id));
        Statement statement{.parameters = {textCell(dialect().list(numbers))}};
        std::vector<std::string> columns = {identifier(idField.name)};
        std::vector<std::string> arrays = {"$1::bigint[]"};
        std::vector<std::string> settings;
        for (std::size_t at = 0; at < fields.size(); ++at) {
            const AnyField& field = table.fields()[fields[at]];
            std::vector<Cell> column;
            // The cells come row by row, and this gathers one field from all rows. With 2 fields,
            // field 1 of row 3 is cell 3 * 2 + 1 = 7.
            for (std::size_t row = 0; row < ids.size(); ++row)
                column.push_back(std::move(cells[row * fields.size() + at]));
            statement.parameters.push_back(textCell(dialect().list(column)));
            columns.push_back(identifier(field.name));
            // The size is taken after the push, so it is the number of the parameter just added.
            // The record numbers are `$1`, and a first field of text gives `$2::text[]`.
            arrays.push_back(fmt::format("${}{}[]", statement.parameters.size(), dialect().cast(field.kind)));
            settings.push_back(identifier(field.name) + " = v." + identifier(field.name));
        }
        statement.sql = fmt::format(R"(UPDATE {} AS t SET {} FROM unnest({}) AS v({}) WHERE t."ID" = v."ID")",
                                    identifier(table.name()), text::join(settings, ", "), text::join(arrays, ", "),
                                    text::join(columns, ", "));
        return server_.run(statement);
    }

    std::int64_t remove(const Table& table, std::span<const RowId> ids) override {
        return server_.run(deleteRows(dialect(), table, ids));
    }

    // Takes the new level before it gives up the old one, so the key is never unheld between them,
    // and a refusal leaves the old level in place. The first try does not wait; only its failure
    // leads to the queue. With `to` set to None it just releases.
    bool changeLock(std::uint64_t key, LockLevel from, LockLevel to, std::chrono::milliseconds wait) override {
        reconnectIfIdle();
        const auto call = [&](std::string_view function, LockLevel level) {
            bool done = false;
            server_.run({fmt::format("SELECT {}{}($1::bigint)", function, level == LockLevel::Shared ? "_shared" : ""),
                         {lockKey(key)}},
                        [&](const Answer& answer) { done = answer.text(0) == "t"; });
            return done;
        };
        if (to != LockLevel::None && !call("pg_try_advisory_lock", to) && !waitForLock(key, to, wait)) return false;
        if (from != LockLevel::None) call("pg_advisory_unlock", from);
        return true;
    }

    std::size_t tryLocks(std::span<const LockRequest> locks) override {
        if (locks.size() < 2) return Backend::tryLocks(locks);
        reconnectIfIdle();
        // Each step of the recursion tries the next lock, and none follows a refusal: the locks after it stay free.
        std::size_t taken = 0;
        // Returns how many locks from the front of the list were taken. The seed row 0 counts as
        // taken, hence the `- 1`. If the second of three locks is refused, the rows are (0, true),
        // (1, true), (2, false), and the answer is 2 - 1 = 1. SQL arrays start at 1, so step `at`
        // tries element `at + 1`.
        server_.run({R"(WITH RECURSIVE tried(at, taken) AS (
                          SELECT 0, true
                          UNION ALL
                          SELECT at + 1, CASE WHEN ($2::bigint[])[at + 1] = 1
                                              THEN pg_try_advisory_lock_shared(($1::bigint[])[at + 1])
                                              ELSE pg_try_advisory_lock(($1::bigint[])[at + 1]) END
                          FROM tried WHERE taken AND at < cardinality($1::bigint[]))
                      SELECT count(*) - 1 FROM tried WHERE taken)",
                     lockArrays(locks)},
                    [&](const Answer& answer) { taken = answer.number(0); });
        return taken;
    }

    void unlock(std::span<const LockRequest> locks) override {
        if (locks.size() < 2) return Backend::unlock(locks);
        server_.run(
            {"SELECT CASE WHEN s = 1 THEN pg_advisory_unlock_shared(k) ELSE pg_advisory_unlock(k) END "
             "FROM unnest($1::bigint[], $2::bigint[]) AS u(k, s)",
             lockArrays(locks)});
    }

    // Session locks vanish with their connection, so a changed number means that locks taken
    // earlier are no longer held.
    int lockEpoch() const override { return server_.losses(); }
    void abandon() override { server_.abandon(); }

private:
    struct Growth {
        // Rows inserted through this backend; the count is not reset after an ANALYZE.
        std::int64_t appended = 0;
        std::int64_t analyseAt = 2000;
    };

    // Mixing in the hash of the schema makes the same key a different lock for each firm. The cast
    // keeps all 64 bits, as the server's bigint is signed.
    Cell lockKey(std::uint64_t key) const { return numberCell(static_cast<std::int64_t>(key ^ firm_)); }

    /// The keys of the locks and whether each is shared, as two arrays.
    std::vector<Cell> lockArrays(std::span<const LockRequest> locks) const {
        std::vector<Cell> keys;
        std::vector<Cell> shared;
        for (const LockRequest& lock : locks) {
            keys.push_back(lockKey(lock.key));
            shared.push_back(numberCell(lock.level == LockLevel::Shared));
        }
        return {textCell(dialect().list(keys)), textCell(dialect().list(shared))};
    }

    /// A transaction whose connection was lost stays failed until its guards have ended.
    void reconnectIfIdle() {
        if (depth_ == 0 && !server_.connected()) server_.connect();
    }

    // The commit stands inside the `try`, so a failed commit is rolled back as well and its level
    // ends. `begin` stands outside, because its failure leaves nothing to roll back.
    void atomically(const std::function<void()>& work) {
        begin();
        try {
            work();
            commit();
        } catch (...) {
            rollback();
            throw;
        }
    }

    /// Waits in the server's own queue, which is fair.
    bool waitForLock(std::uint64_t key, LockLevel level, std::chrono::milliseconds wait) {
        // A timeout of 0 would switch the limit off in PostgreSQL and wait without end.
        if (wait.count() <= 0) return false;
        const char* mode = level == LockLevel::Shared ? "_shared" : "";
        try {
            // The transaction is there for the `SET LOCAL` and for recovery from a timeout. The
            // lock itself belongs to the session, so it outlives the commit, and also a rollback.
            atomically([&] {
                server_.execute(fmt::format("SET LOCAL lock_timeout = {}", wait.count()));
                server_.run({fmt::format("SELECT pg_advisory_lock{}($1::bigint)", mode), {lockKey(key)}});
            });
            return true;
        } catch (const LockRefused&) {
            // The lock may have been granted in the very moment that the time ran out.
            server_.run({fmt::format("SELECT pg_advisory_unlock{}($1::bigint)", mode), {lockKey(key)}});
            return false;
        }
    }

    /// Plans made for a table when it was small are ruinous once it is filled, and the server renews its statistics
    /// only after a minute or so.
    void analyseGrownTables() noexcept {
        // Runs after the outermost commit. With 2500 rows appended the first threshold of 2000 is
        // passed and the next becomes 7500, so the work thins out as a table grows. The threshold
        // moves before the attempt, so a failed ANALYZE is not repeated at each commit.
        for (auto& [table, growth] : growth_) {
            if (growth.appended < growth.analyseAt) continue;
            growth.analyseAt = growth.appended * 3;
            try {
                server_.execute("ANALYZE (SKIP_LOCKED) " + identifier(table->name()));
            } catch (const Failure&) {
                // The step itself is committed.
            }
        }
    }

    Server server_;
    std::vector<const Table*> tables_;
    std::uint64_t firm_ = 0;
    int depth_ = 0;
    std::map<const Table*, Growth> growth_;
};

}  // namespace

std::unique_ptr<Backend> makePostgresBackend(const std::string& url, std::vector<const Table*> tables) {
    return std::make_unique<PostgresBackend>(url, std::move(tables));
}

}  // namespace sp::storage
