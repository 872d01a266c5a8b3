#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp {

class Row;

/// What a field of any kind holds. Only the platform handles it; everything above works through typed fields.
using Value = std::variant<std::string, int, Decimal, Date, bool>;

/// A field of a table. Tables know their fields by name, so one constant may serve several tables of a like layout.
struct AnyField {
    enum class Kind { Text, Memo, Integer, Decimal, Date, Logical };

    constexpr AnyField(std::string_view name, Kind kind, int width, int decimals)
        : name(name), kind(kind), width(width), decimals(decimals) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211U;
    }

    std::string_view name;
    Kind kind;
    int width;
    int decimals;
    std::uint64_t hash = 14695981039346656037U;
};

template <class T>
struct Field : AnyField {
    using AnyField::AnyField;
};

constexpr Field<std::string> textField(std::string_view name, int width) {
    return {name, AnyField::Kind::Text, width, 0};
}
constexpr Field<std::string> memoField(std::string_view name) {
    return {name, AnyField::Kind::Memo, 0, 0};
}
constexpr Field<int> intField(std::string_view name, int width) {
    return {name, AnyField::Kind::Integer, width, 0};
}
/// `width` counts the sign and the point, as in a DBF file. Writing rounds to `decimals`.
constexpr Field<Decimal> decimalField(std::string_view name, int width, int decimals) {
    return {name, AnyField::Kind::Decimal, width, decimals};
}
constexpr Field<Date> dateField(std::string_view name) {
    return {name, AnyField::Kind::Date, 8, 0};
}
constexpr Field<bool> boolField(std::string_view name) {
    return {name, AnyField::Kind::Logical, 1, 0};
}

/// Whether a write keeps the amount whole: within the field's width once rounded to its decimals. Writing one that does
/// not fit throws.
bool fits(const Field<Decimal>& field, Decimal value);

/// A named order of a table, backed by an index on both storages. Ties stay in order of entry.
struct Order {
    std::string_view name;
    std::vector<AnyField> fields;
    bool unique = false;
};

/// A field that the storage works out from the rest of the row at every write, so that orders and conditions can use
/// it. It is not kept in the DBF files.
struct Computed {
    AnyField field;
    std::function<Value(const Row&)> value;
};

/// The declaration of a table, from which both storages create it.
class Table {
public:
    struct Declaration {
        std::string_view name;
        std::vector<AnyField> fields;
        std::vector<Order> orders;
        std::vector<Computed> computed;
        /// On DBF the rows lie in a folder per value of this field. Queries see all years as one table.
        std::optional<Field<int>> folderPerYear;
    };

    explicit Table(Declaration declaration);
    Table(const Table&) = delete;
    ~Table();

    std::string_view name() const;
    const Declaration& declaration() const;
    /// The declared fields, then the computed ones.
    const std::vector<AnyField>& fields() const;
    bool has(const AnyField& field) const;
    /// Throws `std::logic_error` for a field of another table.
    int indexOf(const AnyField& field) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace sp
