#pragma once

#include <exception>
#include <optional>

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

    /// Sends a statement whose rows `next` then takes one at a time, for as long as nothing else is sent. Before
    /// anything else goes out, the rows not yet taken go to `rest`, and `handedOver` learns whether that went well.
    void open(const Statement& statement, Reader rest, std::function<void(std::exception_ptr)> handedOver);
    /// Gives the open statement's next row to the reader; false after the last. Throws if the connection was lost
    /// meanwhile.
    bool next(const Reader& reader);
    /// Reads the open statement to its end for nothing.
    void close() noexcept;

    /// After an error the server takes nothing but a rollback.
    bool transactionFailed();
    /// In a forked process: closes the socket without saying goodbye on the parent's behalf.
    void abandon();

private:
    struct Release {
        void operator()(pg_conn* connection) const;
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, Release>;

    struct Open {
        Reader rest;
        std::function<void(std::exception_ptr)> handedOver;
    };

    pg_conn* connection() const;
    void send(const Statement& statement, bool rowByRow);
    /// Reads the answer to its end whatever happens, or the connection would be out of step; from `taken` on when its
    /// first result has been taken already.
    std::int64_t readAnswer(const Reader& reader, Result taken = {});
    /// Before anything else is sent.
    void handOverOpen();
    void check(const Result& result);

    std::string url_;
    std::unique_ptr<pg_conn, Release> connection_;
    /// The names under which the server holds them.
    StatementCache<std::string> statements_;
    std::optional<Open> open_;
    int prepared_ = 0;
    int losses_ = 0;
};

}  // namespace sp::storage
