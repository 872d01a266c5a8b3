/*
 * Gives a test an empty storage of its own and, when needed, further processes that work on it at
 * the same time. On a server the tables live in one schema per test process, emptied between tests
 * and dropped at the end; otherwise the data lie in a temporary folder. Connections to a server
 * carry their process number as the application name, so that the code can find one there, end it
 * and wait until it has gone. A forked workstation reports through a pipe: a mark once it is
 * ready, or the text of its error.
 */
#include "support/test_storage.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/storage/engine/session.h"
#include "platform/storage/postgres/server.h"

namespace sp::test {
namespace {

namespace fs = std::filesystem;
using storage::Answer;

// Sent through the pipe when the work is ready, so it must not be a character that an error text
// begins with.
constexpr char readyMark = '\1';
int reportsToParent = -1;

std::string serverUrl() {
    const char* url = std::getenv("SPICHRZ_TEST_DATABASE");
    return url ? url : "";
}

std::string withParameter(const std::string& url, const std::string& parameter) {
    return url + (url.find('?') == url.npos ? '?' : '&') + parameter;
}

std::string clientName(pid_t process) {
    return "workstation" + std::to_string(process);
}

fs::path makeFolder() {
    const fs::path parent = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = parent / "spichrz-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    // mkdtemp has put the real name in place of the X letters, in the string itself.
    return pattern;
}

/// This process's schema on the server. Its tables are kept from test to test, since creating them is what costs.
class Schema {
public:
    static Schema& get() {
        static Schema schema;
        return schema;
    }

    ~Schema() {
        try {
            // A forked workstation inherits a copy of this object, and only the process that made
            // the schema may drop it.
            if (::getpid() == owner_) server_.execute("DROP SCHEMA " + name_ + " CASCADE");
        } catch (const Failure&) {
            // The server has gone first.
        }
    }

    std::string url() const { return withParameter(serverUrl(), "options=-csearch_path%3D" + name_); }

    void makeEmpty(const std::vector<const Table*>& tables) {
        // Other tables than last time, or none remembered, mean a new schema with no tables in it;
        // with the same ones just the rows go and the sequences start again at 1.
        if (tables != tables_) {
            server().execute("DROP SCHEMA IF EXISTS " + name_ + " CASCADE; CREATE SCHEMA " + name_);
            tables_ = tables;
            return;
        }
        std::string sql;
        server().run({"SELECT c.relname, c.relkind FROM pg_depend d JOIN pg_class c ON c.oid = d.objid "
                      "WHERE d.refclassid = 'pg_namespace'::regclass AND d.refobjid = to_regnamespace($1::text) "
                      "AND d.classid = 'pg_class'::regclass",
                      {storage::textCell(name_)}},
                     [&](const Answer& answer) {
                         const std::string relation = name_ + '.' + storage::identifier(answer.text(0));
                         if (answer.text(1) == "r") sql += "DELETE FROM " + relation + ';';
                         if (answer.text(1) == "S") sql += "SELECT setval('" + relation + "', 1, false);";
                     });
        // The closing SELECT leaves a statement to execute even when the schema holds no
        // relations.
        server().execute(sql + "SELECT");
    }

    /// After a test has changed the declarations, the next one starts from no tables at all.
    void spoilUnless(const std::vector<const Table*>& tables) {
        if (tables != tables_) tables_.reset();
    }

    /// The server frees a client's locks a moment after the client has gone.
    void waitUntilGone(pid_t process) {
        const storage::Statement present{"SELECT FROM pg_stat_activity WHERE application_name = $1::text",
                                         {storage::textCell(clientName(process))}};
        storage::keepTrying(std::chrono::seconds(10), [&] { return server().run(present) == 0; });
    }

    void disconnect(pid_t process) {
        server().run({"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = $1::text",
                      {storage::textCell(clientName(process))}});
        waitUntilGone(process);
    }

private:
    Schema() = default;

    /// Connects again after a restart of the server.
    storage::Server& server() {
        if (!server_.connected()) server_.connect();
        return server_;
    }

    pid_t owner_ = ::getpid();
    std::string name_ = "test_" + std::to_string(owner_);
    storage::Server server_{serverUrl()};
    std::optional<std::vector<const Table*>> tables_;
};

Connection::Options named(Connection::Options options) {
    if (!options.url.empty()) options.url = withParameter(options.url, "application_name=" + clientName(::getpid()));
    return options;
}

void report(std::string_view text) {
    // A report that cannot be written ends the child with status 1, which the parent's finish
    // describes as a crash.
    if (::write(reportsToParent, text.data(), text.size()) < 0) ::_exit(1);
}

[[noreturn]] void runWorkstation(Connection::Options options, const std::function<void()>& work) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Exceptions are reported as text and the child still exits with 0, so a nonzero status means
    // that it died in another way. Leaving through _exit keeps the destructors of the copied
    // static objects from running here.
    try {
        storage::Session::abandonInherited();
        options.lockWaitMs = 20'000;
        const Connection connection(named(options));
        work();
    } catch (const std::exception& error) {
        report(error.what());
    }
    ::_exit(0);
}

}  // namespace

TestStorage::TestStorage(std::vector<const Table*> tables) : options_{makeFolder(), "", std::move(tables), 50} {
    try {
        if (onServer()) {
            Schema::get().makeEmpty(options_.tables);
            options_.url = Schema::get().url();
        }
        connection_.emplace(named(options_));
    } catch (...) {
        // No destructor runs for an object whose constructor threw, so the folder is removed here.
        fs::remove_all(folder());
        throw;
    }
}

TestStorage::TestStorage(Connection::Options options, bool joined) : options_(std::move(options)), joined_(joined) {
    connection_.emplace(named(options_));
}

TestStorage::~TestStorage() {
    try {
        close();
    } catch (const Failure&) {
        // The server has gone, and the test has failed for that already.
    }
    std::error_code ignored;
    if (!joined_) fs::remove_all(folder(), ignored);
}

bool TestStorage::onServer() {
    return !serverUrl().empty();
}

void TestStorage::close() {
    connection_.reset();
    if (onServer() && !joined_) Schema::get().waitUntilGone(::getpid());
}

void TestStorage::reopen() {
    close();
    if (onServer()) Schema::get().spoilUnless(options_.tables);
    connection_.emplace(named(options_));
}

void TestStorage::loseConnection() {
    if (!onServer()) throw std::logic_error("Only the connection to a server can be lost");
    Schema::get().disconnect(::getpid());
}

OtherWorkstation::OtherWorkstation(const TestStorage& storage, const std::function<void()>& work) {
    if (Transaction::running()) throw std::logic_error("Start another workstation outside a transaction");
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0 || (process_ = ::fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (process_ == 0) {
        reportsToParent = ends[1];
        runWorkstation(storage.options(), work);
    }
    ::close(ends[1]);
    // The parent has closed its own copy of the write end; otherwise its reads would never meet
    // the end of the pipe after the child has gone.
    reports_ = ends[0];
}

// The source is left with 0 and -1, for which its destructor neither kills nor closes anything.
OtherWorkstation::OtherWorkstation(OtherWorkstation&& other) noexcept
    : process_(std::exchange(other.process_, 0)), reports_(std::exchange(other.reports_, -1)) {}

OtherWorkstation::~OtherWorkstation() {
    kill();
    if (reports_ >= 0) ::close(reports_);
}

OtherWorkstation OtherWorkstation::holding(const TestStorage& storage, std::string_view section,
                                           SekcjaSieciowa::Mode mode) {
    return staying(storage, [&] {
        // The named variable keeps the lock until the process is killed, since stay never returns.
        const Lock held = SekcjaSieciowa::wejdz(section, mode);
        stay();
    });
}

OtherWorkstation OtherWorkstation::holding(const TestStorage& storage, const Row& row) {
    return staying(storage, [&] {
        const LockedRow held = lock(row);
        stay();
    });
}

OtherWorkstation OtherWorkstation::staying(const TestStorage& storage, const std::function<void()>& work) {
    OtherWorkstation other(storage, work);
    other.waitUntilReady();
    return other;
}

void OtherWorkstation::ready() {
    report({&readyMark, 1});
}

void OtherWorkstation::stay() {
    ready();
    while (true) ::pause();
}

void OtherWorkstation::waitUntilReady() {
    char first = ' ';
    // Anything else is the first letter of an error, or the blank when the pipe has ended, and is
    // put back in front of the rest.
    if (::read(reports_, &first, 1) == 1 && first == readyMark) return;
    throw std::runtime_error("The other workstation ended before it was ready: " + (first + finish()));
}

std::string OtherWorkstation::finish() {
    std::string text;
    // Reads until the child closes the pipe by ending, so this blocks for as long as the work
    // runs.
    for (char letter = 0; ::read(reports_, &letter, 1) == 1;) {
        if (letter != readyMark) text += letter;
    }
    return reap() ? text : text + "(the process crashed)";
}

void OtherWorkstation::kill() {
    if (process_ > 0) ::kill(process_, SIGKILL);
    reap();
}

bool OtherWorkstation::reap() {
    if (process_ <= 0) return true;
    int status = 0;
    ::waitpid(process_, &status, 0);
    // Zero marks the process as collected, so a later kill sends no signal to a number that the
    // system may have given out again, and a second call answers true.
    const pid_t ended = std::exchange(process_, 0);
    if (TestStorage::onServer()) Schema::get().waitUntilGone(ended);
    return status == 0;
}

}  // namespace sp::test
