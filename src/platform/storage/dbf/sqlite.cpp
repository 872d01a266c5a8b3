/*
 * Wraps a connection to SQLite and turns its error codes into exceptions. `run` takes a prepared
 * statement from the cache, binds the cells and hands each row to the reader; `number` builds on
 * it, while `execute` passes its text straight to SQLite. The constructor registers the Polish
 * collation and lower-casing function, which belong to the connection and not to the file, so they
 * must be there before a statement uses them.
 */
#include "platform/storage/dbf/sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/storage/engine/backend.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"

namespace sp::storage {
namespace {

std::string_view viewOf(const void* bytes, int size) {
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

// Shows the current row without copying it. A text stays valid only until the statement steps on
// or is reset, so a reader must copy what it keeps. A NULL reads as 0 or as an empty text.
class SqliteAnswer final : public Answer {
public:
    explicit SqliteAnswer(sqlite3_stmt* statement) : statement_(statement) {}

    std::int64_t number(int column, const AnyField&) const override { return sqlite3_column_int64(statement_, column); }
    std::string_view text(int column) const override {
        // Must come before the size is asked for, because fetching the text may convert the value
        // and so change its length in bytes.
        const unsigned char* bytes = sqlite3_column_text(statement_, column);
        return viewOf(bytes, sqlite3_column_bytes(statement_, column));
    }

private:
    sqlite3_stmt* statement_;
};

int comparePolish(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return text::compare(viewOf(a, sizeA), viewOf(b, sizeB));
}

void lowerPolish(sqlite3_context* context, int, sqlite3_value** arguments) {
    const unsigned char* bytes = sqlite3_value_text(arguments[0]);
    const std::string small = text::lower(viewOf(bytes, sqlite3_value_bytes(arguments[0])));
    // `SQLITE_TRANSIENT` makes SQLite take a copy, as `small` ends with this function.
    sqlite3_result_text(context, small.data(), static_cast<int>(small.size()), SQLITE_TRANSIENT);
}

std::string jsonList(std::span<const Cell> cells) {
    std::string json = "[";
    for (const Cell& cell : cells) {
        if (json.size() > 1) json += ',';
        if (!isText(cell.kind)) {
            json += std::to_string(cell.number);
            continue;
        }
        json += '"';
        for (const char byte : cell.text) {
            if (byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ') {
                json += fmt::format("\\u{:04x}", static_cast<int>(byte));
            } else {
                json += byte;
            }
        }
        json += '"';
    }
    return json + ']';
}

}  // namespace

void Sqlite::Release::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void Sqlite::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(const std::filesystem::path& path) : path_(path) {
    sqlite3* database = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, {});
    // Taken over before the check, since SQLite usually hands out a handle even when opening
    // fails. The message is read from it, and it still gets closed.
    database_.reset(database);
    check(code);
    // SQLite may open a write-protected file for reading only and report success, so this has to
    // be asked separately.
    if (sqlite3_db_readonly(database, "main") == 1) check(SQLITE_READONLY);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, static_cast<int>(std::chrono::milliseconds(stepWait).count()));
    // A misspelt name in double quotes is then an error instead of a string literal.
    check(sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
    check(sqlite3_create_collation(database, "PL", SQLITE_UTF8, nullptr, comparePolish));
    check(sqlite3_create_function(database, "lower_pl", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, lowerPolish,
                                  nullptr, nullptr));
}

std::string indexName(std::string_view table, std::string_view order) {
    return fmt::format("{}:{}", table, order);
}

Sqlite::~Sqlite() = default;

const Dialect& Sqlite::dialect() {
    // A list travels as one JSON text that `json_each` unfolds, so the same statement text serves
    // lists of different lengths.
    static constexpr Dialect dialect{
        .decimalsInUnits = true,
        .plansJoins = false,
        .seeksTies = false,
        .position = "instr",
        .lowerCase = "lower_pl",
        .cast = [](Kind) { return std::string_view(); },
        .inList = [](std::string_view list,
                     Kind) { return fmt::format(" IN (SELECT value FROM json_each({}))", list); },
        .list = jsonList,
        .indexedBy = [](std::string_view table,
                        std::string_view order) { return " INDEXED BY " + identifier(indexName(table, order)); },
    };
    return dialect;
}

void Sqlite::run(const std::string& sql, std::span<const Cell> parameters, const Reader& reader) {
    // A reader may call `run` again. Clearing the cache at that point would finalize the statement
    // whose rows are being read, so a full cache is emptied only while none is running.
    if (running_ == 0 && statements_.full()) statements_.clear();
    const Prepared& prepared = statements_.get(sql, [&] {
        sqlite3_stmt* fresh = nullptr;
        check(sqlite3_prepare_v3(database_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &fresh, nullptr));
        return Prepared(fresh);
    });
    sqlite3_stmt* statement = prepared.get();

    // Resets the statement even when the reader or a check throws; otherwise it could stay open
    // and hold its locks.
    struct Running {
        sqlite3_stmt* statement;
        int& count;
        ~Running() {
            sqlite3_reset(statement);
            --count;
        }
    } running{statement, ++running_};

    int place = 0;
    for (const Cell& cell : parameters) {
        // `SQLITE_STATIC` spares a copy, which works because the caller's cells outlast the steps
        // below.
        check(isText(cell.kind) ? sqlite3_bind_text(statement, ++place, cell.text.data(),
                                                    static_cast<int>(cell.text.size()), SQLITE_STATIC)
                                : sqlite3_bind_int64(statement, ++place, cell.number));
    }
    const SqliteAnswer answer(statement);
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        if (reader) reader(answer);
    }
    check(code);
}

std::int64_t Sqlite::number(const std::string& sql, std::initializer_list<Cell> parameters) {
    std::int64_t value = 0;
    // Each row overwrites the value, so the query should answer one row at most; without rows the
    // result stays 0.
    run(sql, parameters, [&](const Answer& answer) { value = answer.number(0); });
    return value;
}

void Sqlite::execute(const std::string& sql) {
    check(sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

int Sqlite::changes() const {
    return sqlite3_changes(database_.get());
}

bool Sqlite::inTransaction() const {
    return sqlite3_get_autocommit(database_.get()) == 0;
}

void Sqlite::closeWithoutCheckpoint() {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The statements go first: while one is left, `sqlite3_close_v2` postpones the real closing.
    statements_.clear();
    database_.reset();
}

void Sqlite::check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    const std::string file = path_.string();
    const std::string detail = sqlite3_errmsg(database_.get());
    // Compares the extended code, as the primary one is shared by all kinds of constraint. The
    // mask below brings back the primary code: 2067 & 0xFF is 19.
    if (code == SQLITE_CONSTRAINT_UNIQUE) throw KeyTaken(detail);
    switch (code & 0xFF) {
        case SQLITE_BUSY:
            throw LockRefused("Inne stanowisko od dłuższego czasu zajmuje dane. Spróbuj ponownie za chwilę.");
        case SQLITE_FULL: throw Failure(fmt::format("Nie można zapisać pliku {}: brak miejsca na dysku.", file));
        case SQLITE_IOERR:
            throw Failure(
                fmt::format("Nie można zapisać lub odczytać pliku {}: błąd lub brak miejsca na dysku.", file));
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: throw Failure(fmt::format("Nie można otworzyć pliku {}: brak prawa do zapisu.", file));
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            throw DamagedCopy(
                fmt::format("Plik indeksów {} jest uszkodzony. Zamknij program na wszystkich stanowiskach i usuń ten "
                            "plik: zostanie odbudowany z plików DBF.",
                            file));
        default: throw Failure(fmt::format("Błąd bazy danych {}: {}.", file, detail));
    }
}

}  // namespace sp::storage
