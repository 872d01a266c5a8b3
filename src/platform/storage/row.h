#pragma once

#include "platform/storage/table.h"

namespace sp {

/// The record number: it grows in order of entry, never changes and is never reused. 0 is a row not stored yet.
using RowId = std::int64_t;

/// A copy of one row; changing it changes nothing stored. Texts are read without trailing blanks, and there are no
/// NULLs: a blank row holds "", 0, the empty date and false.
class Row {
public:
    explicit Row(const Table& table);
    Row(const Row&);
    Row(Row&&) noexcept;
    Row& operator=(const Row&);
    Row& operator=(Row&&) noexcept;
    ~Row();

    const Table& table() const { return *table_; }
    RowId id() const { return id_; }

    template <class T>
    const T& operator[](const Field<T>& field) const {
        return *std::get_if<T>(&value(field));
    }
    template <class T>
    T& operator[](const Field<T>& field) {
        return *std::get_if<T>(&value(field));
    }

    /// Takes the named fields from a row of this or a like table.
    void copy(const Row& source, std::initializer_list<AnyField> fields);
    /// Takes every field that both tables have.
    void copyCommon(const Row& source);
    /// The fields whose stored value would differ from `other`'s: trailing blanks and surplus decimals do not count.
    std::vector<AnyField> differences(const Row& other) const;

    /// Throws `std::logic_error` for a field that the table lacks or holds as another type.
    const Value& value(const AnyField& field) const;
    Value& value(const AnyField& field);

private:
    friend struct RowAccess;
    const Table* table_;
    RowId id_ = 0;
    std::vector<Value> values_;
};

}  // namespace sp
