#pragma once

// Values in the form in which the storages keep them.

#include "platform/storage/row.h"

namespace sp {

/// The storage's way into a row.
struct RowAccess {
    static std::vector<Value>& values(Row& row) { return row.values_; }
    static const std::vector<Value>& values(const Row& row) { return row.values_; }
    static void setId(Row& row, RowId id) { row.id_ = id; }
};

}  // namespace sp

namespace sp::storage {

using Kind = AnyField::Kind;

/// The column of record numbers, which every table has besides its declared fields.
inline constexpr AnyField idField{"ID", Kind::Integer, 12, 0};

inline bool isText(Kind kind) {
    return kind == Kind::Text || kind == Kind::Memo;
}

/// A text without trailing blanks, or a whole number: a decimal in units of its last place, a date as yyyymmdd
/// (0 when empty), a logical as 1 or 0.
struct Cell {
    Kind kind = Kind::Integer;
    int decimals = 0;
    std::int64_t number = 0;
    std::string text;

    bool operator==(const Cell&) const = default;
};

inline Cell numberCell(std::int64_t number) {
    return {.number = number};
}
inline Cell textCell(std::string_view text) {
    return {.kind = Kind::Text, .text = std::string(text)};
}

Value blankValue(Kind kind);
/// Nothing for a decimal too large to be counted in the field's units.
std::optional<Cell> toCell(const AnyField& field, const Value& value);
/// Whether the cell keeps within the field's declared width.
bool fitsWidth(const AnyField& field, const Cell& cell);
/// For every kind but texts.
Value toValue(const AnyField& field, std::int64_t number);
/// The same put into `value`, in place when it holds that type already, as a row read again and again does.
void setValue(Value& value, const AnyField& field, std::int64_t number);
bool sameWhenStored(const AnyField& field, const Value& a, const Value& b);

/// Brings the row's field to the form in which it is stored. Throws `Failure` when the field cannot hold the value.
Cell makeStorable(Row& row, int index);

std::string_view withoutTrailingBlanks(std::string_view text);
bool isAscii(std::string_view text);
/// Whether every character of the text can be stored.
bool inCodePage(std::string_view text);

std::int64_t powerOfTen(int exponent);
/// (1250, 2) is "12.50".
std::string formatUnits(std::int64_t units, int decimals);
/// Reads plain notation, rounding surplus decimals half away from zero.
std::optional<std::int64_t> parseUnits(std::string_view text, int decimals);

}  // namespace sp::storage
