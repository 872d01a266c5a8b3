#include "platform/storage/postgres/postgres_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/storage/postgres/schema.h"
#include "platform/storage/storage.h"

namespace sp::storage {
namespace {

bool touchesUniqueOrder(const Table& table, std::span<const Change> changes) {
    for (const Order& order : table.declaration().orders) {
        for (const AnyField& field : order.fields) {
            if (order.unique && std::ranges::count(changes, table.indexOf(field), &Change::index)) return true;
        }
    }
    return false;
}

class PostgresBackend final : public Backend {
public:
    PostgresBackend(const std::string& url, std::vector<const Table*> tables)
        : server_(url), tables_(std::move(tables)) {}

    void open() override {
        // Advisory locks belong to the whole database, which may hold several firms, each in its schema.
        server_.run({"SELECT current_schema()"}, [&](const Answer& answer) { firm_ = stableHash(answer.text(0)); });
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

    void begin() override {
        reconnectIfIdle();
        server_.execute(depth_ == 0 ? "BEGIN" : "SAVEPOINT step");
        ++depth_;
    }

    void commit() override {
        // The server would answer the commit of a failed transaction with a silent rollback.
        if (server_.transactionFailed()) throw Failure("Operacja została wycofana po błędzie zapisu.");
        server_.execute(depth_ == 1 ? "COMMIT" : "RELEASE step");
        if (--depth_ == 0) analyseGrownTables();
    }

    void rollback() noexcept override {
        try {
            server_.execute(--depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO step; RELEASE step");
        } catch (const Failure&) {
            server_.disconnect();
        }
    }

    RowId insert(const Table& table, std::vector<Cell> cells) override {
        Statement statement = insertRows(dialect(), table.name(), table.fields(), std::move(cells));
        statement.sql += " ON CONFLICT DO NOTHING RETURNING \"ID\"";
        RowId id = 0;
        server_.run(statement, [&](const Answer& answer) { id = answer.number(0); });
        if (id == 0) throwDuplicateKey(table.name());
        ++growth_[&table].appended;
        return id;
    }

    void insertMany(const Table& table, std::vector<Cell> cells) override {
        try {
            growth_[&table].appended +=
                server_.run(insertRows(dialect(), table.name(), table.fields(), std::move(cells)));
        } catch (const UniqueViolation&) {
            throwDuplicateKey(table.name());
        }
    }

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

    std::int64_t remove(const Table& table, std::span<const RowId> ids) override {
        return server_.run(deleteRows(dialect(), table, ids));
    }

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

    int lockEpoch() const override { return server_.losses(); }
    void abandon() override { server_.abandon(); }

private:
    struct Growth {
        std::int64_t appended = 0;
        std::int64_t analyseAt = 2000;
    };

    Cell lockKey(std::uint64_t key) const { return numberCell(static_cast<std::int64_t>(key ^ firm_)); }

    /// A transaction whose connection was lost stays failed until its guards have ended.
    void reconnectIfIdle() {
        if (depth_ == 0 && !server_.connected()) server_.connect();
    }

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
        if (wait.count() <= 0) return false;
        const char* mode = level == LockLevel::Shared ? "_shared" : "";
        try {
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
