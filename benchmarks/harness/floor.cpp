/*
 * Runs bare SQL on the firm's storage, through SQLite for a data folder and through libpq for a
 * PostgreSQL URL. Both prepare a statement once and find it again by its SQL text, so callers
 * should keep that text the same between repeats. Rows become arguments in the order of their
 * table's fields: SQLite takes them row by row, while PostgreSQL takes whole columns as arrays in
 * one statement.
 */
#include "harness/floor.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <map>

#include "platform/storage/row.h"
#include "platform/values/text.h"

namespace sp::bench {
namespace {

Floor::Argument argumentOf(const AnyField& field, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* date = std::get_if<Date>(&value)) return *date;
    // The number of decimals decides the scaled value: 12.50 in a field with two decimals becomes
    // the number 1250 and the text 12.50.
    if (const auto* amount = std::get_if<Decimal>(&value))
        return {decimalField(field.name, field.width, field.decimals), *amount};
    if (const auto* logical = std::get_if<bool>(&value)) return *logical ? 1 : 0;
    return std::get<int>(value);
}

std::string quoted(std::string_view name) {
    return '"' + std::string(name) + '"';
}

std::string columnsOf(const std::vector<AnyField>& fields) {
    std::vector<std::string> names;
    for (const AnyField& field : fields) names.push_back(quoted(field.name));
    return text::join(names, ", ");
}

class SqliteFloor final : public Floor {
public:
    explicit SqliteFloor(const std::filesystem::path& file) {
        // NOMUTEX leaves out SQLite's own locking, so the connection must not be used from two
        // threads at once.
        check(sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
        // SQLite does not store collations in the file, so PL has to be registered on each
        // connection before a statement can use it.
        check(sqlite3_create_collation(database_, "PL", SQLITE_UTF8, nullptr, comparePolish));
        // FULL syncs at each commit, which makes commits durable. A negative cache size is in KiB,
        // so this is 32 MiB.
        check(sqlite3_exec(database_, "PRAGMA synchronous = FULL; PRAGMA cache_size = -32768", nullptr, nullptr,
                           nullptr));
    }
    ~SqliteFloor() override {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // some.
        for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
        sqlite3_close(database_);
    }

    // The unary plus makes the term an expression, for which SQLite does not use the column's
    // index; the value stays the same.
    std::string unindexed(std::string_view column) const override { return "+" + std::string(column); }

    std::int64_t run(const std::string& sql, const std::vector<Argument>& arguments) override {
        // A reference into the map: a new entry is null, and preparing the statement fills it in
        // place. $1 becomes ?1 on the way, the numbered form that the binding below relies on.
        sqlite3_stmt*& statement = prepared_[sql];
        if (!statement)
            check(sqlite3_prepare_v2(database_, text::replace(sql, "$", "?").c_str(), -1, &statement, nullptr));
        int place = 0;
        for (const Argument& argument : arguments) {
            // A number wins over the text where an argument has both, as dates and decimals do.
            // SQLITE_STATIC makes no copy, which holds because the arguments outlive the stepping.
            check(argument.number ? sqlite3_bind_int64(statement, ++place, *argument.number)
                                  : sqlite3_bind_text(statement, ++place, argument.text.c_str(), -1, SQLITE_STATIC));
        }
        std::int64_t rows = 0;
        const int columns = sqlite3_column_count(statement);
        for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
            for (int column = 0; column < columns; ++column) {
                // Each value is asked for, so that the cost of reading it counts, though it is
                // then dropped.
                if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                    sqlite3_column_text(statement, column);
                } else {
                    sqlite3_column_int64(statement, column);
                }
            }
        }
        // The loop above ends on an error just as it does on the last row. Resetting returns the
        // error of that last step, so a failed statement throws here, and it also readies the
        // statement for its next use.
        check(sqlite3_reset(statement));
        return rows;
    }

private:
    static int comparePolish(void*, int sizeA, const void* a, int sizeB, const void* b) {
        // SQLite gives lengths in bytes and no closing zero, hence the views with a size.
        return text::compare(std::string_view(static_cast<const char*>(a), sizeA),
                             std::string_view(static_cast<const char*>(b), sizeB));
    }
    void check(int code) const {
        if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_));
    }

    sqlite3* database_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

/// The values of each column for all rows, as an array that `unnest` turns back into rows.
class Columns {
public:
    Columns(std::span<const Row> rows, const std::vector<AnyField>& fields, bool withId) {
        // The record number comes first and so becomes $1, which the update relies on when it
        // names its columns.
        if (withId) add("bigint", rows, [](const Row& row) { return std::to_string(row.id()); });
        for (const AnyField& field : fields) {
            add(typeOf(field), rows, [&](const Row& row) { return textOf(row.value(field)); });
        }
    }

    /// unnest($1::integer[], $2::text[], ...)
    std::string unnest() const { return "unnest(" + text::join(casts_, ", ") + ")"; }
    const std::vector<Floor::Argument>& arguments() const { return arrays_; }

private:
    /// As `Floor::Argument` gives it to PostgreSQL.
    static std::string textOf(const Value& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        // PostgreSQL has no empty date, so -infinity stands for it and sorts before every real
        // date.
        if (const auto* date = std::get_if<Date>(&value)) return date->empty() ? "-infinity" : date->iso();
        if (const auto* amount = std::get_if<Decimal>(&value)) return amount->toString();
        if (const auto* logical = std::get_if<bool>(&value)) return *logical ? "1" : "0";
        return std::to_string(std::get<int>(value));
    }

    static std::string typeOf(const AnyField& field) {
        switch (field.kind) {
            case AnyField::Kind::Integer: return "integer";
            // Matches the 1 or 0 that textOf() writes for a logical.
            case AnyField::Kind::Logical: return "smallint";
            case AnyField::Kind::Date: return "date";
            case AnyField::Kind::Decimal: return "numeric";
            default: return "text";
        }
    }

    /// Every element is quoted, so that any text stands for itself.
    void add(std::string_view type, std::span<const Row> rows, const std::function<std::string(const Row&)>& valueOf) {
        // Builds an array literal: the values a"b and c become {"a\"b","c"}. The quotes also keep
        // an empty text as an element and the word NULL as plain text.
        std::string array = "{";
        for (const Row& row : rows) {
            array += '"';
            for (const char letter : valueOf(row)) {
                if (letter == '"' || letter == '\\') array += '\\';
                array += letter;
            }
            array += "\",";
        }
        // Turns the last comma into the closing bracket. With no rows it would overwrite the
        // opening one, so callers return early when there are none.
        array.back() = '}';
        arrays_.emplace_back(std::move(array));
        // The number is the array's place among the arguments: the first is $1, the second $2.
        casts_.push_back(fmt::format("${}::{}[]", casts_.size() + 1, type));
    }

    std::vector<Floor::Argument> arrays_;
    std::vector<std::string> casts_;
};

class PostgresFloor final : public Floor {
public:
    explicit PostgresFloor(const std::string& url) : server_(PQconnectdb(url.c_str()), PQfinish) {
        if (PQstatus(server_.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(server_.get()));
    }

    using Floor::insert;

    void insert(std::span<const Row> rows) override {
        if (rows.empty()) return;
        const std::vector<AnyField>& fields = rows.front().table().fields();
        const Columns columns(rows, fields, false);
        // The field list and the arrays come from the same fields in the same order, and unnest
        // sets them side by side, so the nth element of each array belongs to the nth row.
        run(fmt::format("INSERT INTO {} ({}) SELECT * FROM {}", quoted(rows.front().table().name()), columnsOf(fields),
                        columns.unnest()),
            columns.arguments());
    }

    void update(std::span<const Row> rows, const std::vector<AnyField>& fields) override {
        if (rows.empty()) return;
        const Columns columns(rows, fields, true);
        std::vector<std::string> settings;
        for (const AnyField& field : fields) settings.push_back(quoted(field.name) + " = v." + quoted(field.name));
        // For STAN of TOWAR this sets "STAN" = v."STAN" from unnest($1::bigint[], $2::numeric[])
        // AS v("ID", "STAN"), so one statement updates all the rows by record number.
        run(fmt::format(R"(UPDATE {} AS t SET {} FROM {} AS v("ID", {}) WHERE t."ID" = v."ID")",
                        quoted(rows.front().table().name()), text::join(settings, ", "), columns.unnest(),
                        columnsOf(fields)),
            columns.arguments());
    }

    std::int64_t run(const std::string& sql, const std::vector<Argument>& arguments) override {
        // The pointers lead into the texts of the arguments, which must stay unchanged until the
        // call has been sent.
        const std::vector<const char*> values = valuesOf(arguments);
        return PQntuples(checked(PQexecPrepared(server_.get(), prepared(sql), static_cast<int>(values.size()),
                                                values.data(), nullptr, nullptr, 0))
                             .get());
    }

    std::int64_t walk(const std::string& sql, const std::vector<Argument>& arguments) override {
        const std::vector<const char*> values = valuesOf(arguments);
        if (!PQsendQueryPrepared(server_.get(), prepared(sql), static_cast<int>(values.size()), values.data(), nullptr,
                                 nullptr, 0))
            throw std::runtime_error(PQerrorMessage(server_.get()));
        // Takes effect only between sending the query and fetching its first result.
        PQsetSingleRowMode(server_.get());
        // Each row arrives as a result of one tuple, and a last result with none ends the query,
        // so the sum is the number of rows.
        std::int64_t rows = 0;
        while (PGresult* answer = PQgetResult(server_.get())) rows += PQntuples(checked(answer).get());
        return rows;
    }

private:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

    /// The name of the statement, prepared at its first use.
    const char* prepared(const std::string& sql) {
        // The name is made from the size before the insertion, so the first statement is floor0.
        // The pointer returned stays valid, as entries of an unordered_map do not move when others
        // are added.
        const auto [named, fresh] = names_.try_emplace(sql, "floor" + std::to_string(names_.size()));
        if (fresh) checked(PQprepare(server_.get(), named->second.c_str(), sql.c_str(), 0, nullptr));
        return named->second.c_str();
    }

    static std::vector<const char*> valuesOf(const std::vector<Argument>& arguments) {
        std::vector<const char*> values;
        for (const Argument& argument : arguments) values.push_back(argument.text.c_str());
        return values;
    }

    Result checked(PGresult* answer) const {
        // Takes ownership before the status is looked at, so the result is cleared even when this
        // throws.
        Result result(answer, PQclear);
        const ExecStatusType status = PQresultStatus(answer);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE)
            throw std::runtime_error(PQerrorMessage(server_.get()));
        return result;
    }

    std::unique_ptr<PGconn, void (*)(PGconn*)> server_;
    std::unordered_map<std::string, std::string> names_;
};

}  // namespace

std::unique_ptr<Floor> Floor::open(const Connection::Options& options) {
    if (options.url.empty()) return std::make_unique<SqliteFloor>(options.folder / "spichrz.sqlite");
    return std::make_unique<PostgresFloor>(options.url);
}

void Floor::insert(const Row& row) {
    static std::map<const Table*, std::string> statements;
    // The text is built once for each table and then reused, which lets run() find its prepared
    // statement.
    std::string& sql = statements[&row.table()];
    if (sql.empty()) {
        std::vector<std::string> places;
        for (std::size_t place = 1; place <= row.table().fields().size(); ++place)
            places.push_back('$' + std::to_string(place));
        sql = fmt::format("INSERT INTO {} ({}) VALUES ({})", quoted(row.table().name()),
                          columnsOf(row.table().fields()), text::join(places, ", "));
    }
    std::vector<Argument> arguments;
    for (const AnyField& field : row.table().fields()) arguments.push_back(argumentOf(field, row.value(field)));
    run(sql, arguments);
}

void Floor::insert(std::span<const Row> rows) {
    // Each row goes through the single-row insert, so the rows of a table share one prepared
    // statement.
    for (const Row& row : rows) insert(row);
}

void Floor::update(std::span<const Row> rows, const std::vector<AnyField>& fields) {
    if (rows.empty()) return;
    std::vector<std::string> settings;
    for (const AnyField& field : fields)
        settings.push_back(fmt::format("{} = ${}", quoted(field.name), settings.size() + 1));
    // The fields take the first places and the record number the one after: for STAN alone, SET
    // "STAN" = $1 WHERE "ID" = $2. That is why the id is added last below.
    const std::string sql = fmt::format(R"(UPDATE {} SET {} WHERE "ID" = ${})", quoted(rows.front().table().name()),
                                        text::join(settings, ", "), fields.size() + 1);
    for (const Row& row : rows) {
        std::vector<Argument> arguments;
        for (const AnyField& field : fields) arguments.push_back(argumentOf(field, row.value(field)));
        arguments.emplace_back(row.id());
        run(sql, arguments);
    }
}

}  // namespace sp::bench
