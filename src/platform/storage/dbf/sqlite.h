#pragma once

#include <filesystem>

#include "platform/storage/engine/statement.h"
#include "platform/values/failure.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sp::storage {

/// The SQLite file is not a sound database.
class DamagedCopy : public Failure {
public:
    using Failure::Failure;
};

/// A unique index holds the key.
class KeyTaken : public Failure {
public:
    using Failure::Failure;
};

/// A connection to an SQLite file, with the Polish collation `PL`. No statement stays open after a call.
/// The name of the index that backs an order.
std::string indexName(std::string_view table, std::string_view order);

class Sqlite {
public:
    explicit Sqlite(const std::filesystem::path& path);
    ~Sqlite();

    static const Dialect& dialect();

    /// Through the cache of prepared statements.
    void run(const std::string& sql, std::span<const Cell> parameters = {}, const Reader& reader = {});
    void run(const std::string& sql, std::initializer_list<Cell> parameters, const Reader& reader = {}) {
        run(sql, std::span(parameters), reader);
    }
    /// The first value of the answer, or 0.
    std::int64_t number(const std::string& sql, std::initializer_list<Cell> parameters = {});
    /// Any number of statements, not kept.
    void execute(const std::string& sql);

    int changes() const;
    /// SQLite ends a transaction by itself on some errors.
    bool inTransaction() const;
    void closeWithoutCheckpoint();

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Prepared = std::unique_ptr<sqlite3_stmt, Release>;

    void check(int code) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Release> database_;
    StatementCache<Prepared> statements_;
    int running_ = 0;
};

}  // namespace sp::storage
