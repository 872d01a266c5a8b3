#pragma once

#include "platform/storage/connection.h"

namespace sp::bench {

/// The firm's rows straight through SQLite or libpq, with none of our code between. Names are upper case and quoted,
/// the record number is "ID", and parameters are $1 onwards. Commits are durable.
///
///     floor.run(R"(SELECT * FROM "OBROTYT" WHERE "DATA_DOK" >= $1)", {Date(2025, 1, 1)});
///
/// A floor is the least that the storage needs for the work of its row: the same rows read and written, in the order
/// that the work needs, with a commit wherever the work commits, in as few statements as the storage allows. On DBF it
/// is the SQLite copy alone: the program also writes every committed row through to its DBF file and syncs that file,
/// which the floor leaves out, so that writes on DBF stand further above their floor than reads.
class Floor {
public:
    /// SQLite holds a date as yyyymmdd, a logical as 0 or 1, and a decimal in units of its field's last place.
    struct Argument {
        Argument(std::int64_t number) : number(number), text(std::to_string(number)) {}
        Argument(int number) : Argument(std::int64_t{number}) {}
        Argument(std::string text) : text(std::move(text)) {}
        Argument(const char* text) : text(text) {}
        Argument(Date date) : number(std::stoi("0" + date.compact())), text(date.empty() ? "-infinity" : date.iso()) {}
        Argument(const Field<Decimal>& field, Decimal amount)
            : number(amount.toScaled(field.decimals)), text(amount.toString()) {}

        std::optional<std::int64_t> number;
        std::string text;
    };

    static std::unique_ptr<Floor> open(const Connection::Options& options);
    virtual ~Floor() = default;

    /// Prepares the statement at its first use, and fetches every value of every row; answers the number of rows.
    virtual std::int64_t run(const std::string& sql, const std::vector<Argument>& arguments = {}) = 0;
    /// The same for a walk, which takes each row as it works on it and holds none of them: PostgreSQL hands the rows
    /// over one at a time, as SQLite always does.
    virtual std::int64_t walk(const std::string& sql, const std::vector<Argument>& arguments) {
        return run(sql, arguments);
    }

    /// The column so written that SQLite does not seek by its index, where that index would hold far more rows than
    /// another in the condition; PostgreSQL chooses by its statistics, and is given the column as it is.
    virtual std::string unindexed(std::string_view column) const { return std::string(column); }

    void transaction(const std::function<void()>& work) {
        run("BEGIN");
        work();
        run("COMMIT");
    }
    /// Inserts every field of the row, with one statement.
    void insert(const Row& row);
    /// Inserts every field of each row, in their order; the rows are of one table. One statement on PostgreSQL, with
    /// a parameter for each field that holds its values for all rows; one prepared statement for each row on SQLite,
    /// which has no round trips to save.
    virtual void insert(std::span<const Row> rows);
    /// Writes these fields of each row over the stored row with its record number, in the same way.
    virtual void update(std::span<const Row> rows, const std::vector<AnyField>& fields);
};

}  // namespace sp::bench
