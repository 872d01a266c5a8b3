#pragma once

#include <sys/types.h>

#include "platform/storage/connection.h"
#include "platform/storage/storage.h"

namespace sp::test {

/// A fresh, empty, open storage with a temporary data folder. It is on the PostgreSQL server that
/// `SPICHRZ_TEST_DATABASE` names, and on DBF files when that is unset. One at a time.
class TestStorage {
public:
    explicit TestStorage(std::vector<const Table*> tables);
    /// Joins the storage that another process made, as a further workstation does, and leaves it as it is.
    static TestStorage joining(Connection::Options options) { return TestStorage(std::move(options), true); }
    TestStorage(const TestStorage&) = delete;
    ~TestStorage();

    static bool onServer();

    const std::filesystem::path& folder() const { return options_.folder; }
    /// Changes take effect at the next `reopen`. Locks are waited for only briefly.
    Connection::Options& options() { return options_; }
    const Connection::Options& options() const { return options_; }

    void close();
    void reopen();
    /// On the server: ends this process's connection from the server's side, as a restart of the server does.
    void loseConnection();

private:
    TestStorage(Connection::Options options, bool joined);

    Connection::Options options_;
    bool joined_ = false;
    std::optional<Connection> connection_;
};

/// A real second process with its own connection to the storage. It is a fork of this one, so its work can use what
/// the test has set up, but no windows. Start it outside any transaction.
///
///     auto other = OtherWorkstation::holding(storage, row);
///     EXPECT_THROW(remove(row), LockRefused);
///     other.kill();
class OtherWorkstation {
public:
    /// Runs the work, and returns at once.
    OtherWorkstation(const TestStorage& storage, const std::function<void()>& work);
    OtherWorkstation(OtherWorkstation&& other) noexcept;
    /// Kills it.
    ~OtherWorkstation();

    /// These return once the lock is held, and it stays held for as long as the workstation lives.
    [[nodiscard]] static OtherWorkstation holding(const TestStorage& storage, std::string_view section,
                                                  SekcjaSieciowa::Mode mode = SekcjaSieciowa::Mode::Exclusive);
    [[nodiscard]] static OtherWorkstation holding(const TestStorage& storage, const Row& row);
    /// Returns once the work has called `stay`.
    [[nodiscard]] static OtherWorkstation staying(const TestStorage& storage, const std::function<void()>& work);

    /// For the work: lets `waitUntilReady` return.
    static void ready();
    /// For the work: is ready, and keeps all that it holds until it is killed.
    [[noreturn]] static void stay();

    /// Throws when the work ended or failed instead.
    void waitUntilReady();
    /// Waits for the work to end; answers the text of what it threw, or "" when all went well.
    std::string finish();
    /// With SIGKILL. Its locks are free when this returns.
    void kill();

private:
    /// False when it did not end in good order.
    bool reap();

    pid_t process_ = 0;
    int reports_ = -1;
};

}  // namespace sp::test
