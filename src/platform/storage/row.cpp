/*
 * Keeps a row's values in a vector parallel to its table's fields. Copying and comparing go
 * through `value`, which finds the place by the table's index and refuses a field of another type;
 * the header's typed access dereferences without a check because of that.
 */
#include "platform/storage/row.h"

#include <stdexcept>
#include <utility>

#include "platform/storage/engine/cell.h"

namespace sp {
namespace {

// Text kinds are interchangeable; others must match exactly.
bool sameType(const AnyField& a, const AnyField& b) {
    return a.kind == b.kind || (storage::isText(a.kind) && storage::isText(b.kind));
}

}  // namespace

Row::Row(const Table& table) : table_(&table) {
    values_.reserve(table.fields().size());
    for (const AnyField& field : table.fields()) values_.push_back(storage::blankValue(field.kind));
}

Row::Row(const Row&) = default;
Row::Row(Row&&) noexcept = default;
Row& Row::operator=(const Row&) = default;
Row& Row::operator=(Row&&) noexcept = default;
Row::~Row() = default;

void Row::copy(const Row& source, std::initializer_list<AnyField> fields) {
    for (const AnyField& field : fields) value(field) = source.value(field);
}

void Row::copyCommon(const Row& source) {
    for (const AnyField& field : source.table().fields()) {
        // A field held here as another type is passed over, where `copy` would throw.
        if (table_->has(field) && sameType(field, table_->fields()[table_->indexOf(field)])) {
            value(field) = source.value(field);
        }
    }
}

std::vector<AnyField> Row::differences(const Row& other) const {
    std::vector<AnyField> different;
    // Computed fields are left out, since saving works them out from these.
    for (const AnyField& field : table_->declaration().fields) {
        if (!storage::sameWhenStored(field, value(field), other.value(field))) different.push_back(field);
    }
    return different;
}

const Value& Row::value(const AnyField& field) const {
    const int index = table_->indexOf(field);
    if (!sameType(field, table_->fields()[index])) {
        throw std::logic_error(std::string(table_->name()) + " holds " + std::string(field.name) + " as another type");
    }
    return values_[index];
}

Value& Row::value(const AnyField& field) {
    // The cast is sound because this row is not const.
    return const_cast<Value&>(std::as_const(*this).value(field));
}

}  // namespace sp
