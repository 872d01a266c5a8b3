#pragma once

#include "platform/storage/engine/statement.h"
#include "platform/values/failure.h"

struct pg_conn;
struct pg_result;

namespace sp::storage {

/// The server refused a statement because a unique index holds the key.
class UniqueViolation : public Failure {
public:
    using Failure::Failure;
};

/// A connection to PostgreSQL. The call that finds it lost throws, and is never repeated behind the caller's back.
class Server {
public:
    /// Throws `Failure`, which shows no password.
    explicit Server(std::string url);

    static const Dialect& dialect();

    bool connected() const { return connection_ != nullptr; }
    void connect();
    void disconnect() noexcept;
    /// How many connections have been lost.
    int losses() const { return losses_; }

    /// Through the cache of prepared statements. Answers the number of rows read or written.
    std::int64_t run(const Statement& statement, const Reader& reader = {}, bool rowByRow = false);
    /// Any number of statements, not kept.
    void execute(const std::string& sql);

    /// After an error the server takes nothing but a rollback.
    bool transactionFailed() const;
    /// In a forked process: closes the socket without saying goodbye on the parent's behalf.
    void abandon();

private:
    struct Release {
        void operator()(pg_conn* connection) const;
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, Release>;

    pg_conn* connection() const;
    void check(const Result& result);

    std::string url_;
    std::unique_ptr<pg_conn, Release> connection_;
    /// The names under which the server holds them.
    StatementCache<std::string> statements_;
    int prepared_ = 0;
    int losses_ = 0;
};

}  // namespace sp::storage
