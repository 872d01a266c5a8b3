/*
 * Moves document and goods keys between rows, search conditions and text. A key can sit in a row
 * under several sets of fields: a document's own key, the key of the document it corrects, the
 * invoice of an advance, or the product and substrate of a norm. Each set is one constant of
 * DocumentFields or GoodsFields, which do the reading, writing and matching. The public methods
 * merely choose the set, so a new role for a key needs a new constant and thin methods around it.
 */
#include "data/keys.h"

#include <ostream>

#include "data/document_tables.h"
#include "data/order_tables.h"
#include "data/production_tables.h"
#include "platform/values/text.h"

namespace sp {
namespace {

/// The four fields in which a table keeps a document key.
struct DocumentFields {
    Field<int> year;
    Field<std::string> symbol;
    Field<int> month;
    Field<int> number;

    // The values follow the order of the members of DocumentKey. Year, month and number are all
    // int, so a swap would still compile.
    DocumentKey read(const Row& row) const { return {row[year], row[symbol], row[month], row[number]}; }

    std::optional<DocumentKey> readIfSet(const Row& row) const {
        // The number alone tells whether a key is there; a year or symbol left beside a 0 is
        // ignored.
        if (row[number] == 0) return std::nullopt;
        return read(row);
    }

    void write(Row& row, const DocumentKey& key) const {
        row[year] = key.year;
        row[symbol] = key.symbol;
        row[month] = key.month;
        row[number] = key.number;
    }

    Condition match(const DocumentKey& key) const {
        // The comparisons of fields build a condition for a query; no row is looked at here.
        return year == key.year && symbol == key.symbol && month == key.month && number == key.number;
    }
};

struct GoodsFields {
    Field<std::string> warehouse;
    Field<std::string> index;

    GoodsKey read(const Row& row) const { return {row[warehouse], row[index]}; }

    void write(Row& row, const GoodsKey& key) const {
        row[warehouse] = key.warehouse;
        row[index] = key.index;
    }

    Condition match(const GoodsKey& key) const { return warehouse == key.warehouse && index == key.index; }
};

// Shared by headers, lines and advances, so one condition can select from any of their tables.
constexpr DocumentFields own{header::ROK, header::SYMBOL, header::MIESIAC, header::NUMER};
constexpr DocumentFields corrected{obrotyd::KROK, obrotyd::KSYMBOL, obrotyd::KMIESIAC, obrotyd::KNUMER};
// An advance holds two keys: its order under the own fields, and its invoice under these.
constexpr DocumentFields invoice{zaliczk::FZ_ROK, zaliczk::FZ_SYMBOL, zaliczk::FZ_MIESIAC, zaliczk::FZ_NUMER};

constexpr GoodsFields goods{line::SPICHRZ, line::INDEX};
// A row of a norm names two items, so neither is under the plain SPICHRZ and INDEX.
constexpr GoodsFields product{normyp::PR_SPICHRZ, normyp::PR_INDEX};
constexpr GoodsFields substrate{normyp::SU_SPICHRZ, normyp::SU_INDEX};

}  // namespace

DocumentKey DocumentKey::of(const Row& row) {
    return own.read(row);
}

std::optional<DocumentKey> DocumentKey::correctedBy(const Row& header) {
    return corrected.readIfSet(header);
}

std::optional<DocumentKey> DocumentKey::invoiceOf(const Row& advance) {
    return invoice.readIfSet(advance);
}

void DocumentKey::writeTo(Row& row) const {
    own.write(row, *this);
}

void DocumentKey::writeAsCorrected(Row& correction) const {
    corrected.write(correction, *this);
}

void DocumentKey::writeAsInvoice(Row& advance) const {
    invoice.write(advance, *this);
}

Condition DocumentKey::matches() const {
    return own.match(*this);
}

Condition DocumentKey::matchesAsCorrected() const {
    return corrected.match(*this);
}

Condition DocumentKey::matchesAsInvoice() const {
    return invoice.match(*this);
}

std::string DocumentKey::fullNumber() const {
    const std::string digits = std::to_string(number);
    // Both forms fill eight places, so that numbers line up: 7 becomes "       7", or "    7/03"
    // in March.
    const std::string middle = month == 0
                                   ? text::padLeft(digits, 8)
                                   : text::padLeft(digits, 5) + "/" + text::padLeft(std::to_string(month), 2, '0');
    return symbol.padded() + middle + "/" + std::to_string(year);
}

GoodsKey::GoodsKey(std::string_view warehouse, std::string_view index)
    : warehouse(text::trimRight(warehouse)), index(text::trimRight(index)) {}

GoodsKey GoodsKey::of(const Row& row) {
    return goods.read(row);
}

GoodsKey GoodsKey::productOf(const Row& row) {
    return product.read(row);
}

GoodsKey GoodsKey::substrateOf(const Row& row) {
    return substrate.read(row);
}

void GoodsKey::writeTo(Row& row) const {
    goods.write(row, *this);
}

void GoodsKey::writeAsProduct(Row& row) const {
    product.write(row, *this);
}

void GoodsKey::writeAsSubstrate(Row& row) const {
    substrate.write(row, *this);
}

Condition GoodsKey::matches() const {
    return goods.match(*this);
}

Condition GoodsKey::matchesAsProduct() const {
    return product.match(*this);
}

Condition GoodsKey::matchesAsSubstrate() const {
    return substrate.match(*this);
}

std::vector<Link> byDocumentKey() {
    // Header and lines keep the key under the same names, so one field describes each link.
    return {own.year, own.symbol, own.month, own.number};
}

std::vector<Link> byGoodsKey() {
    return {Link(goods.warehouse), Link(goods.index)};
}

std::ostream& operator<<(std::ostream& out, const DocumentKey& key) {
    return out << key.fullNumber();
}

std::ostream& operator<<(std::ostream& out, const GoodsKey& key) {
    return out << key.warehouse << ' ' << key.index;
}

}  // namespace sp

std::size_t std::hash<sp::DocumentKey>::operator()(const sp::DocumentKey& key) const noexcept {
    // Months run from 0 to 12, so 13 steps a year give each month its own value: December 2024 is
    // 26324, 2025 without a month is 26325 and March 2025 is 26328. The factor below then keeps
    // numbers under 100003 of neighbouring periods apart for one symbol.
    const std::size_t period = static_cast<std::size_t>(key.year) * 13 + key.month;
    return std::hash<std::string>()(key.symbol.text()) + period * 100003 + key.number;
}

std::size_t std::hash<sp::GoodsKey>::operator()(const sp::GoodsKey& key) const noexcept {
    // The factor makes the order count, so that swapping warehouse and index gives another hash as
    // a rule.
    return std::hash<std::string>()(key.warehouse) * 31 + std::hash<std::string>()(key.index);
}
