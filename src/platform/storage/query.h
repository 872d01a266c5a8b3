#pragma once

#include <iterator>
#include <span>
#include <type_traits>

#include "platform/storage/row.h"

namespace sp {

class Query;

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// Whether an ordering, `a <=> b`, satisfies the comparison.
bool holds(std::weak_ordering ordering, Comparison comparison);

enum class LetterCase { Match, Ignore };

/// A condition on rows, written with the operators below: `towar::SPICHRZ == code && towar::STAN > 0`. It becomes
/// part of a prepared statement with numbered parameters; its values are bound and match literally. Text equality
/// ignores trailing blanks; "less" is Polish alphabetical order. The default condition holds for every row.
class Condition {
public:
    Condition();
    Condition(const AnyField& field, Comparison comparison, Value value);
    Condition(const AnyField& field, Comparison comparison, const AnyField& other);
    Condition(const Condition&);
    Condition& operator=(const Condition&);
    ~Condition();

    static Condition never();
    static Condition anyOf(const AnyField& field, std::vector<Value> values);

    struct Node;
    explicit Condition(std::shared_ptr<const Node> node);
    const Node* node() const { return node_.get(); }

private:
    std::shared_ptr<const Node> node_;
};

Condition operator&&(const Condition& a, const Condition& b);
Condition operator||(const Condition& a, const Condition& b);
Condition operator!(const Condition& condition);

#define SP_FIELD_COMPARISON(op, comparison)                                              \
    template <class T>                                                                   \
    Condition operator op(const Field<T>& field, const std::type_identity_t<T>& value) { \
        return {field, Comparison::comparison, Value(value)};                            \
    }                                                                                    \
    template <class T>                                                                   \
    Condition operator op(const Field<T>& field, const Field<T>& other) {                \
        return {field, Comparison::comparison, static_cast<const AnyField&>(other)};     \
    }
SP_FIELD_COMPARISON(==, Equal)
SP_FIELD_COMPARISON(!=, NotEqual)
SP_FIELD_COMPARISON(<, Less)
SP_FIELD_COMPARISON(<=, LessOrEqual)
SP_FIELD_COMPARISON(>, Greater)
SP_FIELD_COMPARISON(>=, GreaterOrEqual)
#undef SP_FIELD_COMPARISON

template <class T>
Condition oneOf(const Field<T>& field, const std::vector<std::type_identity_t<T>>& values) {
    return Condition::anyOf(field, {values.begin(), values.end()});
}
/// Both ends included.
template <class T>
Condition between(const Field<T>& field, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to) {
    return field >= from && field <= to;
}
Condition startsWith(const Field<std::string>& field, std::string_view text, LetterCase letters = LetterCase::Match);
Condition contains(const Field<std::string>& field, std::string_view text, LetterCase letters = LetterCase::Match);

/// A pair of fields that ties a row to a row of another table; one field stands for the same name in both.
struct Link {
    Link(const AnyField& both) : own(both), other(both) {}
    Link(const AnyField& own, const AnyField& other) : own(own), other(other) {}
    AnyField own;
    AnyField other;
};
/// Holds for the rows that have a linked row among `others`: the lines of the headers of a period.
Condition linkedTo(const Query& others, std::vector<Link> links);

/// One key of a sort: a field, or `descending(field)`.
struct SortKey {
    SortKey(const AnyField& field, bool descending = false) : field(field), descending(descending) {}
    AnyField field;
    bool descending;
};
inline SortKey descending(const AnyField& field) {
    return {field, true};
}

/// Hands a cursor's items to a range-for: the cursor's `next()` answers the next one, or null after the last.
template <class Source, class Item>
struct CursorIterator {
    Source* cursor;
    const Item* item;
    const Item& operator*() const { return *item; }
    void operator++() { item = cursor->next(); }
    bool operator==(std::default_sentinel_t) const { return item == nullptr; }
};

/// The rows of a running query, for a range-for. It closes itself; cursors may be open together, end in any order and
/// outlive writes to their table, which they do not see. A row handed out is valid until the next one.
class Cursor {
public:
    struct Source;
    explicit Cursor(std::unique_ptr<Source> source);
    Cursor(Cursor&&) noexcept;
    ~Cursor();

    /// Null after the last row.
    const Row* next();

    CursorIterator<Cursor, Row> begin() { return {this, next()}; }
    std::default_sentinel_t end() { return {}; }

private:
    std::unique_ptr<Source> source_;
};

/// Which rows of a table, in which order: a value that runs only when asked for rows. Rows come in order of entry
/// unless sorted, ties included.
///
///     for (const Row& line : from(obrotyt::table).where(obrotyt::INDEX == index).rows()) ...
class Query {
public:
    explicit Query(const Table& table);
    Query(const Query&);
    Query& operator=(const Query&);
    ~Query();

    /// Conditions add up.
    [[nodiscard]] Query where(const Condition& condition) const;
    /// A test that no condition can express; it runs on the rows that the conditions let through.
    [[nodiscard]] Query keep(std::function<bool(const Row&)> test) const;
    /// Replaces the sort.
    [[nodiscard]] Query orderBy(std::vector<SortKey> keys) const;
    /// The same rows back to front, ties included.
    [[nodiscard]] Query reversed() const;
    /// Reads only these fields and the sort keys, and leaves the others blank, for long walks. `keep` overrules it.
    [[nodiscard]] Query only(std::vector<AnyField> fields) const;
    /// The rows that follow the given one in this query's order; paging by it costs the same anywhere in the table.
    [[nodiscard]] Query after(const Row& row) const;
    [[nodiscard]] Query withId(RowId id) const;
    /// Any of these rows; none when the list is empty.
    [[nodiscard]] Query withIds(std::span<const RowId> ids) const;

    const Table& table() const;

    Cursor rows() const;
    std::vector<Row> all() const;
    std::vector<Row> page(std::int64_t offset, int count) const;
    std::optional<Row> first() const;
    std::optional<Row> last() const;
    bool exists() const;
    std::int64_t count() const;
    /// The row's place among the rows, from 0.
    std::optional<std::int64_t> positionOf(RowId id) const;

    Decimal sum(const Field<Decimal>& field) const;
    /// The highest number held plus one; 1 without rows.
    int nextFree(const Field<int>& field) const;

    struct Data;
    const Data& data() const { return *data_; }

private:
    template <class Edit>
    Query edited(Edit edit) const;

    std::shared_ptr<const Data> data_;
};

/// The years of the table's rows, told by the field, each once and in order. On DBF a table that lies in a folder per
/// year also holds every year whose folder has its file, though no row be left in it.
std::vector<int> yearsHeld(const Table& table, const Field<int>& year);

inline Query from(const Table& table) {
    return Query(table);
}

}  // namespace sp
