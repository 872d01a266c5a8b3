#include "harness/floor.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <map>

#include "platform/storage/row.h"
#include "platform/values/text.h"

namespace sp::bench {
namespace {

class SqliteFloor final : public Floor {
public:
    explicit SqliteFloor(const std::filesystem::path& file) {
        check(sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
        check(sqlite3_create_collation(database_, "PL", SQLITE_UTF8, nullptr, comparePolish));
        check(sqlite3_exec(database_, "PRAGMA synchronous = FULL; PRAGMA cache_size = -32768", nullptr, nullptr,
                           nullptr));
    }
    ~SqliteFloor() override {
        for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
        sqlite3_close(database_);
    }

    std::int64_t run(const std::string& sql, const std::vector<Argument>& arguments) override {
        sqlite3_stmt*& statement = prepared_[sql];
        if (!statement)
            check(sqlite3_prepare_v2(database_, text::replace(sql, "$", "?").c_str(), -1, &statement, nullptr));
        int place = 0;
        for (const Argument& argument : arguments) {
            check(argument.number ? sqlite3_bind_int64(statement, ++place, *argument.number)
                                  : sqlite3_bind_text(statement, ++place, argument.text.c_str(), -1, SQLITE_STATIC));
        }
        std::int64_t rows = 0;
        const int columns = sqlite3_column_count(statement);
        for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
            for (int column = 0; column < columns; ++column) {
                if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                    sqlite3_column_text(statement, column);
                } else {
                    sqlite3_column_int64(statement, column);
                }
            }
        }
        check(sqlite3_reset(statement));
        return rows;
    }

private:
    static int comparePolish(void*, int sizeA, const void* a, int sizeB, const void* b) {
        return text::compare(std::string_view(static_cast<const char*>(a), sizeA),
                             std::string_view(static_cast<const char*>(b), sizeB));
    }
    void check(int code) const {
        if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_));
    }

    sqlite3* database_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

class PostgresFloor final : public Floor {
public:
    explicit PostgresFloor(const std::string& url) : server_(PQconnectdb(url.c_str()), PQfinish) {
        if (PQstatus(server_.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(server_.get()));
    }

    std::int64_t run(const std::string& sql, const std::vector<Argument>& arguments) override {
        const auto [prepared, fresh] = names_.try_emplace(sql, "floor" + std::to_string(names_.size()));
        const char* name = prepared->second.c_str();
        if (fresh) checked(PQprepare(server_.get(), name, sql.c_str(), 0, nullptr));

        std::vector<const char*> values;
        for (const Argument& argument : arguments) values.push_back(argument.text.c_str());
        const int count = static_cast<int>(values.size());
        return PQntuples(checked(PQexecPrepared(server_.get(), name, count, values.data(), nullptr, nullptr, 0)).get());
    }

private:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

    Result checked(PGresult* answer) const {
        Result result(answer, PQclear);
        const ExecStatusType status = PQresultStatus(answer);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(PQerrorMessage(server_.get()));
        return result;
    }

    std::unique_ptr<PGconn, void (*)(PGconn*)> server_;
    std::unordered_map<std::string, std::string> names_;
};

Floor::Argument argumentOf(const AnyField& field, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* date = std::get_if<Date>(&value)) return *date;
    if (const auto* amount = std::get_if<Decimal>(&value))
        return {decimalField(field.name, field.width, field.decimals), *amount};
    if (const auto* logical = std::get_if<bool>(&value)) return *logical ? 1 : 0;
    return std::get<int>(value);
}

}  // namespace

std::unique_ptr<Floor> Floor::open(const Connection::Options& options) {
    if (options.url.empty()) return std::make_unique<SqliteFloor>(options.folder / "spichrz.sqlite");
    return std::make_unique<PostgresFloor>(options.url);
}

void Floor::insert(const Row& row) {
    static std::map<const Table*, std::string> statements;
    std::string& sql = statements[&row.table()];
    if (sql.empty()) {
        std::vector<std::string> names;
        std::vector<std::string> places;
        for (const AnyField& field : row.table().fields()) {
            names.push_back('"' + std::string(field.name) + '"');
            places.push_back('$' + std::to_string(names.size()));
        }
        sql = "INSERT INTO \"" + std::string(row.table().name()) + "\" (" + text::join(names, ", ") + ") VALUES (" +
              text::join(places, ", ") + ")";
    }
    std::vector<Argument> arguments;
    for (const AnyField& field : row.table().fields()) arguments.push_back(argumentOf(field, row.value(field)));
    run(sql, arguments);
}

}  // namespace sp::bench
