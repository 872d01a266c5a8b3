/*
 * Runs prepared statements over one libpq connection and translates values and errors between
 * PostgreSQL and the storage. `run` sends a statement and reads its answer to the end, while
 * `open` leaves an answer unfinished for `next` to take row by row. The connection can carry only
 * one answer at a time, so each new statement first has the rest of an open one read and handed to
 * its owner. `check` turns error results into exceptions, and a lost connection is dropped
 * together with its prepared statements and open answer.
 */
#include "platform/storage/postgres/server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <unistd.h>

#include "platform/storage/engine/backend.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"

namespace sp::storage {
namespace {

/// The empty date, which sorts first.
constexpr std::string_view noDate = "-infinity";

[[noreturn]] void throwLost() {
    throw Failure(
        "Połączenie z serwerem bazy danych zostało przerwane. Sprawdź, czy ostatnia zmiana została zapisana.");
}

// A date is a number such as 20240131 and is sent as those eight digits; 0 stands for the empty
// date.
std::string toText(const Cell& cell) {
    if (isText(cell.kind)) return cell.text;
    if (cell.kind != Kind::Date) return formatUnits(cell.number, cell.decimals);
    return cell.number == 0 ? std::string(noDate) : fmt::format("{:08}", cell.number);
}

std::string_view castFor(Kind kind) {
    if (isText(kind)) return "::text";
    if (kind == Kind::Decimal) return "::numeric";
    return kind == Kind::Date ? "::date" : "::bigint";
}

// Builds an array literal. Each element is quoted, so commas, braces, empty texts and the word
// NULL pass as plain text: `a"b` and `c` become `{"a\"b","c"}`. Only the opening brace is there
// before the first element, so a longer string means that a comma is due.
std::string arrayOf(std::span<const Cell> cells) {
    std::string array = "{";
    for (const Cell& cell : cells) {
        array += array.size() > 1 ? ",\"" : "\"";
        for (const char byte : toText(cell)) {
            if (byte == '"' || byte == '\\') array += '\\';
            array += byte;
        }
        array += '"';
    }
    return array + '}';
}

class ServerAnswer final : public Answer {
public:
    ServerAnswer(const PGresult* result, int row) : result_(result), row_(row) {}

    std::int64_t number(int column, const AnyField& as) const override {
        const std::string_view value = text(column);
        // Relies on the ISO date style set in `connect`: keeping only the digits turns
        // `2024-01-31` into 20240131, and `-infinity`, which has none, into 0.
        if (as.kind == Kind::Date) {
            std::int64_t digits = 0;
            for (const char letter : value) {
                if (letter >= '0' && letter <= '9') digits = digits * 10 + (letter - '0');
            }
            return digits;
        }
        if (const auto units = parseUnits(value, as.decimals)) return *units;
        throw Failure(fmt::format("Liczba {} w polu {} jest za duża.", value, as.name));
    }

    // The view points into the result and is valid only while that result lives. An SQL null reads
    // as an empty text.
    std::string_view text(int column) const override {
        return {PQgetvalue(result_, row_, column), static_cast<std::size_t>(PQgetlength(result_, row_, column))};
    }

private:
    const PGresult* result_;
    int row_;
};

// A null result counts as a failure, since libpq reports a fatal error for it.
bool succeeded(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE;
}

/// The library's own complaint about a malformed address would quote it, password and all.
void checkAddress(const std::string& url) {
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw Failure("Adres serwera bazy danych jest nieprawidłowy.");
    PQconninfoFree(options);
}

/// What the library says, with its lines trimmed: it indents its hints.
std::string ownWords(const pg_conn* connection) {
    std::vector<std::string> lines = text::split(text::trim(PQerrorMessage(connection)), '\n');
    for (std::string& line : lines) line = text::trim(line);
    return text::join(lines, "\n");
}

}  // namespace

void Server::Release::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

void Server::Release::operator()(pg_result* result) const {
    PQclear(result);
}

Server::Server(std::string url) : url_(std::move(url)) {
    checkAddress(url_);
    connect();
}

const Dialect& Server::dialect() {
    // A list travels as one array parameter, so the SQL, and with it the prepared statement, is
    // the same for any length: `$1` of whole numbers gives ` = ANY ($1::bigint[])`.
    static constexpr Dialect dialect{
        .decimalsInUnits = false,
        .plansJoins = true,
        .seeksTies = true,
        .position = "strpos",
        .lowerCase = "lower",
        .cast = castFor,
        .inList = [](std::string_view list, Kind kind) { return fmt::format(" = ANY ({}{}[])", list, castFor(kind)); },
        .list = arrayOf,
        .indexedBy = [](std::string_view, std::string_view) { return std::string(); },
    };
    return dialect;
}

void Server::connect() {
    // The URL overrides what stands before it.
    const char* const keys[] = {"connect_timeout",  "keepalives_idle", "keepalives_interval", "keepalives_count",
                                "application_name", "dbname",          "client_encoding",     nullptr};
    const char* const values[] = {"10", "30", "5", "4", "Spichrz", url_.c_str(), "UTF8", nullptr};
    // The last argument lets `dbname` hold a whole connection string. `client_encoding` stands
    // after it and so overrides the URL, as the texts are handled as UTF-8. The new connection
    // replaces the old one only once it has passed the checks below.
    decltype(connection_) fresh(PQconnectdbParams(keys, values, 1));
    if (PQstatus(fresh.get()) != CONNECTION_OK) {
        // The server's own words, in whatever language it speaks, follow what to do.
        throw Failure(
            "Nie można połączyć się z serwerem bazy danych. Sprawdź, czy serwer działa, czy adres bazy danych wskazuje "
            "właściwy serwer, bazę i użytkownika i czy hasło jest w pliku ~/.pgpass lub w zmiennej PGPASSWORD.\n" +
            ownWords(fresh.get()));
    }
    if (const char* encoding = PQparameterStatus(fresh.get(), "server_encoding");
        !encoding || encoding != std::string_view("UTF8")) {
        throw Failure("Baza danych na serwerze musi mieć kodowanie UTF8.");
    }
    // Without this libpq would print the server's notices to stderr.
    PQsetNoticeProcessor(
        fresh.get(), [](void*, const char*) {}, nullptr);
    // This must come before `execute`, which works through `connection_`.
    connection_ = std::move(fresh);
    // The keep-alive settings free the locks of a workstation that was unplugged, later than it notices that itself.
    execute(
        fmt::format("SET datestyle = ISO; SET jit = off; SET lock_timeout = '{}s'; SET tcp_keepalives_idle = 60; "
                    "SET tcp_keepalives_interval = 10; SET tcp_keepalives_count = 3",
                    stepWait.count()));
}

// Prepared statements live in the server's session, so their names are forgotten with it. A later
// `next` finds no open answer and reports the loss. Calling this again does nothing and does not
// count a second loss.
void Server::disconnect() noexcept {
    if (!connection_) return;
    open_.reset();
    connection_.reset();
    statements_.clear();
    ++losses_;
}

pg_conn* Server::connection() const {
    if (!connection_) throwLost();
    return connection_.get();
}

// Returns the number of rows that the server reports for the statement, such as 3 for an update of
// three rows.
std::int64_t Server::run(const Statement& statement, const Reader& reader, bool rowByRow) {
    handOverOpen();
    send(statement, rowByRow);
    return readAnswer(reader);
}

void Server::execute(const std::string& sql) {
    handOverOpen();
    check(Result(PQexec(connection(), sql.c_str())));
}

void Server::open(const Statement& statement, Reader rest, std::function<void(std::exception_ptr)> handedOver) {
    handOverOpen();
    send(statement, true);
    open_ = Open{std::move(rest), std::move(handedOver)};
}

bool Server::next(const Reader& reader) {
    if (!open_) throwLost();
    Result result{PQgetResult(connection())};
    // In single-row mode each row is a result of its own, and an error may still arrive after many
    // good rows. That is why the last result goes through `readAnswer` too.
    if (result && PQresultStatus(result.get()) == PGRES_SINGLE_TUPLE) {
        reader(ServerAnswer(result.get(), 0));
        return true;
    }
    // The end of the answer, or what went wrong; nothing follows but the end.
    open_.reset();
    readAnswer({}, std::move(result));
    return false;
}

void Server::close() noexcept {
    if (!open_) return;
    open_.reset();
    // libpq accepts no new command until the answer has been read to its null end, so the
    // remaining rows are fetched and dropped.
    while (Result result{PQgetResult(connection_.get())}) {
    }
}

void Server::send(const Statement& statement, bool rowByRow) {
    // Both sides are emptied together: a name left in the cache would refer to a statement that
    // the server no longer has. The callers have already handed over an open answer, so nothing is
    // running.
    if (statements_.full()) {
        execute("DEALLOCATE ALL");
        statements_.clear();
    }
    // Names count up, `s1`, `s2` and so on, and the counter goes on when the cache is emptied. If
    // preparing fails, `check` throws before anything is cached.
    const std::string& name = statements_.get(statement.sql, [&] {
        std::string fresh = "s" + std::to_string(++prepared_);
        check(Result(PQprepare(connection(), fresh.c_str(), statement.sql.c_str(), 0, nullptr)));
        return fresh;
    });

    std::vector<std::string> texts;
    std::vector<const char*> values;
    values.reserve(statement.parameters.size());
    // The values point into these strings, and a short string keeps its characters inside itself,
    // so a reallocation of the vector would leave the pointers dangling.
    texts.reserve(statement.parameters.size());
    for (const Cell& cell : statement.parameters) values.push_back(texts.emplace_back(toText(cell)).c_str());
    if (!PQsendQueryPrepared(connection(), name.c_str(), static_cast<int>(values.size()), values.data(), {}, {}, 0)) {
        check(nullptr);
    }
    // libpq accepts this only right after the send, before the first result is taken.
    if (rowByRow) PQsetSingleRowMode(connection());
}

// Reads until the null end even when the reader throws, so that the connection is free for the
// next statement. After such a failure the remaining rows are skipped, and the exception is thrown
// again at the end.
std::int64_t Server::readAnswer(const Reader& reader, Result taken) {
    Result last;
    std::exception_ptr readerFailure;
    for (Result result = taken ? std::move(taken) : Result{PQgetResult(connection())}; result;
         result = Result{PQgetResult(connection())}) {
        try {
            const int rows = reader && !readerFailure ? PQntuples(result.get()) : 0;
            for (int row = 0; row < rows; ++row) reader(ServerAnswer(result.get(), row));
        } catch (...) {
            readerFailure = std::current_exception();
        }
        // Keeps the latest result until one fails, then holds on to that failure. `check` sees it
        // first, so an error of the server takes precedence over one of the reader.
        if (!last || succeeded(last.get())) last = std::move(result);
    }
    check(last);
    if (readerFailure) std::rethrow_exception(readerFailure);
    // For a command without a count libpq gives an empty text, which reads as 0.
    return std::atoll(PQcmdTuples(last.get()));
}

// Feeds the rest of the open answer to its owner's reader, then calls `handedOver` with null or
// with what went wrong. `open_` is emptied first, so the answer cannot be handed over twice.
void Server::handOverOpen() {
    if (!open_) return;
    Open open = std::move(*open_);
    open_.reset();
    std::exception_ptr failure;
    try {
        readAnswer(open.rest);
    } catch (...) {
        failure = std::current_exception();
    }
    // The walk that opened it learns of a failure; what follows fails on its own if the connection is gone.
    open.handedOver(failure);
}

bool Server::transactionFailed() {
    // While an answer is unread, libpq calls the transaction active, which would hide a failure.
    handOverOpen();
    return PQtransactionStatus(connection()) == PQTRANS_INERROR;
}

void Server::abandon() {
    if (!connection_) return;
    // Puts another file in place of the socket, so that closing the connection below sends the
    // server no farewell.
    const int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ::dup2(nowhere, PQsocket(connection_.get()));
    ::close(nowhere);
    disconnect();
}

// Without a live connection, an SQLSTATE and the plain severity ERROR, the session is taken as
// lost; FATAL and PANIC end it on the server. The non-localized severity is compared because the
// usual one may be translated.
void Server::check(const Result& result) {
    if (succeeded(result.get())) return;
    const auto field = [&](int code) -> std::string {
        const char* value = PQresultErrorField(result.get(), code);
        return value ? value : "";
    };
    const std::string state = field(PG_DIAG_SQLSTATE);
    if (PQstatus(connection()) != CONNECTION_OK || state.empty() || field(PG_DIAG_SEVERITY_NONLOCALIZED) != "ERROR") {
        disconnect();
        throwLost();
    }
    if (state == "23505") throw UniqueViolation("Powtórzony klucz w tabeli " + field(PG_DIAG_TABLE_NAME) + ".");
    // A lock timeout and a deadlock are both reported as a refused lock, which the user can answer
    // by trying again.
    if (state == "55P03" || state == "40P01") {
        throw LockRefused("Inne stanowisko zapisuje teraz te same dane. Spróbuj ponownie za chwilę.");
    }
    if (state == "53100") throw Failure("Na dysku serwera bazy danych brakuje miejsca.");
    throw Failure("Serwer bazy danych zgłosił błąd: " + field(PG_DIAG_MESSAGE_PRIMARY) + ".");
}

}  // namespace sp::storage
