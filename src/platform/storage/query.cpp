/*
 * Builds queries as values and runs them for rows, pages, counts, sums and positions. Each
 * narrowing or sorting step copies the query's data, edits the copy and wraps it in a new query,
 * so one already handed out never changes. What runs then depends on whether `keep` has added
 * tests: without them SQL computes the answer, with them the rows are walked and counted here. A
 * change to one way needs the same change in the other.
 */
#include "platform/storage/query.h"

#include <set>

#include "platform/storage/engine/cursor_source.h"

namespace sp {
namespace {

using namespace storage;

/// Whether SQL alone tells the rows.
bool plain(const Query& query) {
    return query.data().tests.empty();
}

// Without rows SQL answers NULL to `sum` and `max`; `coalesce` makes it 0, the answer that the
// walks reach too.
std::int64_t aggregate(const Query& query, const std::string& expression, const AnyField& as = idField) {
    Backend& backend = Session::current().backend();
    std::int64_t result = 0;
    backend.select(selectValue(backend.dialect(), query.data(), "coalesce(" + expression + ", 0)"),
                   [&](const Answer& answer) { result = answer.number(0, as); });
    return result;
}

}  // namespace

Cursor::Cursor(std::unique_ptr<Source> source) : source_(std::move(source)) {}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

const Row* Cursor::next() {
    return source_->next();
}

// Only the table's address is kept, so the table must outlive the query.
Query::Query(const Table& table) : data_(std::make_shared<const Data>(Data{&table})) {}
Query::Query(const Query&) = default;
Query& Query::operator=(const Query&) = default;
Query::~Query() = default;

template <class Edit>
Query Query::edited(Edit edit) const {
    // Other queries may share the old data, so the edit goes into a copy.
    auto data = std::make_shared<Data>(*data_);
    edit(*data);
    Query query = *this;
    query.data_ = std::move(data);
    return query;
}

Query Query::where(const Condition& condition) const {
    return edited([&](Data& data) { data.condition = data.condition && condition; });
}

Query Query::keep(std::function<bool(const Row&)> test) const {
    // An empty function cannot be called, and storing it would also take the query off the SQL
    // path.
    if (!test) return *this;
    return edited([&](Data& data) { data.tests.push_back(std::move(test)); });
}

Query Query::orderBy(std::vector<SortKey> keys) const {
    // The whole sort is replaced, so a reversal set before this call is lost; `reversed` belongs
    // after `orderBy`.
    return edited([&](Data& data) { data.sort = {std::move(keys)}; });
}

Query Query::reversed() const {
    return edited([](Data& data) { data.sort.reversed = !data.sort.reversed; });
}

Query Query::only(std::vector<AnyField> fields) const {
    return edited([&](Data& data) { data.only = std::move(fields); });
}

Query Query::after(const Row& row) const {
    // The sort is stored with the row, so sorting or reversing later does not move this boundary.
    return edited([&](Data& data) { data.after.push_back({data.sort, row}); });
}

Query Query::withId(RowId id) const {
    return where(Condition(std::make_shared<const Condition::Node>(Condition::Node{Condition::Node::Id{id}})));
}

Query Query::withIds(std::span<const RowId> ids) const {
    // The ids are copied, so the caller's span may end before the query runs.
    const Condition::Node::Ids any{{ids.begin(), ids.end()}};
    return where(Condition(std::make_shared<const Condition::Node>(Condition::Node{any})));
}

const Table& Query::table() const {
    return *data_->table;
}

Cursor Query::rows() const {
    return Cursor(std::make_unique<Cursor::Source>(*this));
}

std::vector<Row> Query::all() const {
    std::vector<Row> result;
    for (const Row& row : Cursor(std::make_unique<Cursor::Source>(*this, Range{}))) result.push_back(row);
    return result;
}

std::vector<Row> Query::page(std::int64_t offset, int count) const {
    std::vector<Row> result;
    // With a count of 0 the size check below would never match and the walk would run to the end.
    if (count <= 0) return result;
    // With tests the offset counts only rows that pass them, which SQL cannot know. Offset 2 and
    // count 3 pass over two such rows, take the next three and stop.
    std::int64_t toSkip = plain(*this) ? 0 : offset;
    for (const Row& row :
         plain(*this) ? Cursor(std::make_unique<Cursor::Source>(*this, Range{offset, count})) : rows()) {
        if (toSkip-- > 0) continue;
        result.push_back(row);
        if (std::ssize(result) == count) break;
    }
    return result;
}

std::optional<Row> Query::first() const {
    std::vector<Row> found = page(0, 1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::optional<Row> Query::last() const {
    return reversed().first();
}

bool Query::exists() const {
    if (!plain(*this)) return first().has_value();
    Backend& backend = Session::current().backend();
    Statement statement = selectValue(backend.dialect(), *data_, "1");
    statement.sql += " LIMIT 1";
    bool found = false;
    backend.select(statement, [&](const Answer&) { found = true; });
    return found;
}

std::int64_t Query::count() const {
    if (plain(*this)) return aggregate(*this, "count(*)");
    std::int64_t counted = 0;
    // Order does not matter to a count, and boundaries set by `after` carry their own sort, so
    // dropping this one is harmless.
    for (Cursor cursor = orderBy({}).rows(); cursor.next();) ++counted;
    return counted;
}

std::optional<std::int64_t> Query::positionOf(RowId id) const {
    // Narrowed from this query, so a row that it does not hold has no position.
    const auto row = withId(id).first();
    if (!row) return std::nullopt;
    // The rows before this one are those that follow it back to front: three for the fourth row,
    // hence position 3.
    return reversed().after(*row).count();
}

Decimal Query::sum(const Field<Decimal>& field) const {
    if (plain(*this)) {
        const AnyField& own = table().fields()[table().indexOf(field)];
        // The total comes as a whole number in the field's smallest unit: at 2 decimals, 1250
        // stands for 12.50.
        return Decimal::fromScaled(aggregate(*this, "sum(" + identifier(own.name) + ")", own), own.decimals);
    }
    Decimal total;
    for (const Row& row : orderBy({}).rows()) total += row[field];
    return total;
}

int Query::nextFree(const Field<int>& field) const {
    if (plain(*this)) {
        const AnyField& own = table().fields()[table().indexOf(field)];
        // Gaps are not filled: 1, 2 and 5 give 6. An empty table gives 0 + 1.
        return static_cast<int>(aggregate(*this, "max(" + identifier(own.name) + ")") + 1);
    }
    const auto highest = orderBy({field}).last();
    return highest ? (*highest)[field] + 1 : 1;
}

std::vector<int> yearsHeld(const Table& table, const Field<int>& year) {
    std::set<int> years;
    // One seek a year, rather than a walk through all the rows.
    const Query byYear = from(table).orderBy({year}).only({year});
    // Years 2019 and 2021 take three queries, the last finding nothing. `byYear` itself stays
    // unchanged, so the conditions do not pile up.
    for (auto row = byYear.first(); row; row = byYear.where(year > (*row)[year]).first()) years.insert((*row)[year]);
    for (const int folder : Session::current().backend().yearFolders(table)) years.insert(folder);
    return {years.begin(), years.end()};
}

}  // namespace sp
