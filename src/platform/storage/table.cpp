/*
 * Turns a field constant into its position in a row by the hash of its name, so that no names are
 * compared on the way. The constructor joins declared and computed fields into one list and
 * indexes it; afterwards the index is only read, by `has` and `indexOf`.
 */
#include "platform/storage/table.h"

#include <bit>
#include <stdexcept>

#include "platform/storage/engine/cell.h"

namespace sp {

struct Table::Data {
    struct Slot {
        std::uint64_t hash = 0;
        int index = -1;
    };

    Declaration declaration;
    std::vector<AnyField> fields;
    /// An open hash table, at most a quarter full: every read of a field passes through it.
    std::vector<Slot> slots;

    // Answers the slot that holds the hash or, when it is absent, the empty slot where it belongs.
    // The walk ends because some slots are always empty.
    Slot& slotOf(std::uint64_t hash) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = hash & mask;
        while (slots[at].index >= 0 && slots[at].hash != hash) at = (at + 1) & mask;
        return slots[at];
    }
};

Table::Table(Declaration declaration) : data_(new Data{std::move(declaration)}) {
    data_->fields = data_->declaration.fields;
    for (const Computed& computed : data_->declaration.computed) data_->fields.push_back(computed.field);

    // A power of two, so that `hash & mask` stays inside the table: 3 fields give bit_ceil(13) =
    // 16 slots, none give 1.
    data_->slots.resize(std::bit_ceil(4 * data_->fields.size() + 1));
    int index = 0;
    for (const AnyField& field : data_->fields) {
        Data::Slot& slot = data_->slotOf(field.hash);
        if (slot.index >= 0) throw std::logic_error(std::string(name()) + " has two fields " + std::string(field.name));
        slot = {field.hash, index++};
    }
}

Table::~Table() = default;

bool fits(const Field<Decimal>& field, Decimal value) {
    const std::optional<storage::Cell> cell = storage::toCell(field, value);
    return cell && storage::fitsWidth(field, *cell);
}

std::string_view Table::name() const {
    return data_->declaration.name;
}

const Table::Declaration& Table::declaration() const {
    return data_->declaration;
}

const std::vector<AnyField>& Table::fields() const {
    return data_->fields;
}

bool Table::has(const AnyField& field) const {
    return data_->slotOf(field.hash).index >= 0;
}

int Table::indexOf(const AnyField& field) const {
    const int index = data_->slotOf(field.hash).index;
    if (index < 0) throw std::logic_error(std::string(name()) + " has no field " + std::string(field.name));
    return index;
}

}  // namespace sp
