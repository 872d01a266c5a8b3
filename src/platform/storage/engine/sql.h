#pragma once

// The one renderer of SQL, for both storages.

#include "platform/storage/engine/query_data.h"
#include "platform/storage/engine/statement.h"

namespace sp::storage {

/// A new value for the field at that place in its table.
struct Change {
    int index;
    Cell cell;
};

struct Range {
    std::int64_t offset = 0;
    /// Nothing reads to the end.
    std::optional<std::int64_t> count;
};

std::string identifier(std::string_view name);
/// `"A", "B"`
std::string columnList(std::span<const AnyField> fields);

/// Answers the record number, then the fields at the given places, which include the sort keys.
Statement selectRows(const Dialect& dialect, const Query::Data& query, std::span<const int> fields, Range range);
/// One side of a join: its rows, and the places of the fields to read.
struct Joined {
    const Query::Data& query;
    std::span<const int> fields;
};
/// Answers the record number and the fields of each row, then those of its partner. Tests written in C++ are left to
/// the caller. Unless `sorted`, the sorts only choose the index that the partners are walked through.
Statement selectJoined(const Dialect& dialect, const Joined& rows, const Joined& partners, std::span<const Link> links,
                       bool sorted = true);
/// `SELECT expression` over the rows, unordered.
Statement selectValue(const Dialect& dialect, const Query::Data& query, std::string_view expression);

/// Inserts as many rows as the cells fill.
Statement insertRows(const Dialect& dialect, std::string_view table, std::span<const AnyField> fields,
                     std::vector<Cell> cells);
Statement updateRow(const Dialect& dialect, const Table& table, RowId id, std::span<const Change> changes);
Statement deleteRows(const Dialect& dialect, const Table& table, std::span<const RowId> ids);

}  // namespace sp::storage
