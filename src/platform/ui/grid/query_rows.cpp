/*
 * Shows a query's rows as a list while holding only an unbroken run of them in memory, whose first
 * row has the place `runStart_`. `readRun` builds the run around the current row, and `rowAt`
 * extends or replaces it when a place outside is asked for. The count may be a guess, which
 * `exact_` tells; `misplaced_` means that a page did not fit the count, and it stops further
 * paging until the next read. A new query, sort or wanted row is only stored, and takes effect
 * with that read.
 */
#include "platform/ui/grid/query_rows.h"

#include <algorithm>
#include <utility>

#include "platform/storage/query_sort.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"

namespace sp {
namespace {

/// More than a screenful.
constexpr int pageSize = 64;
// Beyond this the run loses rows at the end opposite to the one it grows at.
constexpr int longestRun = 10 * pageSize;
/// A list up to this long is always counted.
constexpr int shortList = 1000;
constexpr int guessedCount = 10 * shortList;
/// How far typing looks through a column that only the program can work out.
constexpr int longestScan = 20000;

// The column's declared order wins over its field. An empty result means that the column cannot be
// sorted.
std::vector<SortKey> sortOf(const AnyColumn& column) {
    if (!column.options.order.empty()) return column.options.order;
    if (column.field && column.field->kind != AnyField::Kind::Memo) return {*column.field};
    return {};
}

/// Whether the list holds at most `shortList` rows, asked from the row it stands on outwards. From the list's top, a
/// list that a condition narrows to its newest rows would be read almost whole before the answer.
bool isShort(const Query& rows, const Row& middle, int above, int below, bool topKnown, bool endKnown) {
    // With 10 rows above, this skips 989 below and asks for one more; none means at most 10 + 1 +
    // 989 = 1000 rows.
    if (topKnown) return rows.after(middle).page(shortList - 1 - above, 1).empty();
    if (endKnown) return rows.reversed().after(middle).page(shortList - 1 - below, 1).empty();
    return rows.page(shortList, 1).empty();
}

}  // namespace

void QueryRows::setQuery(const Query& query) {
    // A row of another table cannot be looked for in this one. Within the same table it is kept,
    // so that `anchor` can find it again.
    if (base_ && &base_->table() != &query.table()) current_ = nullptr;
    base_ = query;
    queryChanged_ = true;
}

Query QueryRows::query() const {
    if (!base_) throw std::logic_error("The grid has no query yet");
    if (userSort_.empty()) return *base_;
    std::vector<SortKey> keys = userSort_;
    // The query's own keys follow the user's and settle ties. A field the user already sorts by is
    // not added twice.
    for (const SortKey& own : sortKeysOf(*base_)) {
        const auto sameField = [&](const SortKey& key) { return key.field.hash == own.field.hash; };
        if (std::ranges::none_of(keys, sameField)) keys.push_back(own);
    }
    return base_->orderBy(std::move(keys));
}

// The next read stands on this row. `wantEnd_` is cleared because `anchor` would obey it first,
// and the old place says nothing about this row.
void QueryRows::want(Row row) {
    current_ = std::make_shared<const Row>(std::move(row));
    wantEnd_ = false;
    position_ = -1;
}

void QueryRows::read() {
    readRun(false);
}

void QueryRows::makeExact() {
    readRun(true);
}

/// The row to stand on: the current one, or its successor when it has left the list. Another query starts at its top.
std::optional<Row> QueryRows::anchor(const Query& rows) {
    const bool queryChanged = std::exchange(queryChanged_, false);
    if (std::exchange(wantEnd_, false)) return rows.last();
    if (!current_) return rows.first();
    if (auto same = rows.withId(current_->id()).first()) return same;
    if (queryChanged && reread(*current_)) return rows.first();
    if (auto next = rows.after(*current_).first()) return next;
    // Reached when the current row has left the list and nothing follows it.
    return rows.last();
}

void QueryRows::readRun(bool counted) {
    if (!base_) return;
    // The old count and place are kept aside because a guess below builds on them.
    const int formerCount = std::exchange(count_, 0);
    const int formerPosition = std::exchange(position_, -1);
    run_.clear();
    runStart_ = 0;
    exact_ = true;
    misplaced_ = false;

    const Query rows = query();
    std::optional<Row> middle = anchor(rows);
    if (!middle) {
        current_ = nullptr;
        return;
    }
    // Reversed, so the nearest row comes first; pushing them to the front one by one restores the
    // list's order.
    std::vector<Row> before = rows.reversed().after(*middle).page(0, pageSize);
    std::vector<Row> after = rows.after(*middle).page(0, pageSize);
    const int above = static_cast<int>(before.size());
    const int below = static_cast<int>(after.size());
    // A page that is not full has reached the end of the list, so both ends known give the exact
    // count without asking for it.
    const bool topKnown = above < pageSize;
    const bool endKnown = below < pageSize;

    int count = above + 1 + below;
    if (!topKnown || !endKnown) {
        exact_ = counted || isShort(rows, *middle, above, below, topKnown, endKnown);
        // A long list keeps its former count, so rereading does not change its length without
        // need.
        const int guess = formerCount > shortList ? formerCount : guessedCount;
        count = std::max(count, exact_ ? static_cast<int>(rows.count()) : guess);
    }
    // With the top known, 10 rows above mean place 10. With only the end known, the place is
    // reckoned from the count: 10000 rows with 5 below give 9994.
    int position = topKnown ? above : count - 1 - below;
    // With a guessed 10000, no former place and 64 rows read on each side, the place is 5000; a
    // former one is held between 65 and 9934.
    if (!topKnown && !endKnown) {
        // A guess leaves room on both sides, so that the run's edges are not taken for the list's.
        position = exact_ ? std::clamp<int>(rows.positionOf(middle->id()).value_or(0), above, count - 1 - below)
                          : std::clamp(formerPosition < 0 ? count / 2 : formerPosition, above + 1, count - 2 - below);
    }

    current_ = std::make_shared<const Row>(std::move(*middle));
    run_.push_back(current_);
    for (Row& row : before) run_.push_front(std::make_shared<const Row>(std::move(row)));
    for (Row& row : after) run_.push_back(std::make_shared<const Row>(std::move(row)));
    count_ = count;
    position_ = position;
    runStart_ = position - above;
}

void QueryRows::moveTo(int index) {
    if (count_ == 0) return;
    position_ = std::clamp(index, 0, count_ - 1);
    // No row here means that the list does not fit its count. Past the run the next read goes to
    // the last row, otherwise to the first.
    if (Shared row = rowAt(position_)) {
        current_ = std::move(row);
    } else if (position_ >= runEnd()) {
        wantEnd_ = true;
    } else {
        current_ = nullptr;
    }
}

QueryRows::Shared QueryRows::rowAt(int index) {
    if (index < 0 || index >= count_) return nullptr;
    if (!misplaced_ && (index < runStart_ || index >= runEnd())) {
        // One page must be enough to reach the place. A run of places 4936 to 5064 is extended for
        // 5128, but 5129 needs a jump.
        if (run_.empty() || index < runStart_ - pageSize || index >= runEnd() + pageSize) {
            jumpTo(index);
        } else if (index < runStart_) {
            extendUp();
        } else {
            extendDown();
        }
    }
    return index >= runStart_ && index < runEnd() ? run_[index - runStart_] : nullptr;
}

// Both read one row more than they keep, to learn whether the list ends where the count says.
void QueryRows::extendDown() {
    const int room = count_ - runEnd();
    std::vector<Row> rows = query().after(*run_.back()).page(0, pageSize + 1);
    // With room for 10 rows exactly 10 must come, and with room for 100 the full 65. Fewer means
    // that the list is shorter than its count, more that it is longer.
    misplaced_ = std::ssize(rows) != std::min(room, pageSize + 1);
    for (int i = 0; i < std::min({room, pageSize, static_cast<int>(rows.size())}); ++i) {
        run_.push_back(std::make_shared<const Row>(std::move(rows[i])));
    }
    // `runStart_` moves with each dropped row, so the others keep their places.
    for (; run_.size() > longestRun; ++runStart_) run_.pop_front();
}

// Works like `extendDown` towards the top, where `runStart_` is the number of rows still expected.
// It falls by one with each row added.
void QueryRows::extendUp() {
    const int room = runStart_;
    std::vector<Row> rows = query().reversed().after(*run_.front()).page(0, pageSize + 1);
    misplaced_ = std::ssize(rows) != std::min(room, pageSize + 1);
    for (int i = 0; i < std::min({room, pageSize, static_cast<int>(rows.size())}); ++i, --runStart_) {
        run_.push_front(std::make_shared<const Row>(std::move(rows[i])));
    }
    while (run_.size() > longestRun) run_.pop_back();
}

void QueryRows::jumpTo(int index) {
    const int first = std::max(0, index - pageSize);
    const int end = std::min(count_, index + pageSize);
    // Skips rows from the nearer end. For place 9900 of 10000 the page covers 9836 to 9963, so it
    // is read backwards after skipping 36 rows instead of 9836.
    const bool fromTop = first <= count_ - end;
    std::vector<Row> rows =
        fromTop ? query().page(first, end - first) : query().reversed().page(count_ - end, end - first);
    if (!fromTop) std::ranges::reverse(rows);
    misplaced_ = std::ssize(rows) != end - first;
    run_.clear();
    for (Row& row : rows) run_.push_back(std::make_shared<const Row>(std::move(row)));
    // If fewer rows came, a page read from the bottom still has its last row at `end - 1`.
    runStart_ = fromTop ? first : end - static_cast<int>(run_.size());
}

// Reads the whole query anew, not the run. The row above is copied, so that it outlasts its step
// of the loop.
void QueryRows::walk(const Visitor& visit) {
    if (!base_) return;
    std::optional<Row> above;
    for (const Row& row : query().rows()) {
        if (!visit(&row, above ? &*above : nullptr)) return;
        above = row;
    }
}

bool QueryRows::canSort(const AnyColumn& column) const {
    return !sortOf(column).empty();
}

void QueryRows::sort(const AnyColumn* column, bool descending) {
    // The old place means nothing in another order. The current row stays, and the next read looks
    // for it.
    position_ = -1;
    userSort_ = column ? sortOf(*column) : std::vector<SortKey>();
    // Descending turns each key round: a descending year with an ascending number becomes an
    // ascending year with a descending number.
    for (SortKey& key : userSort_) key.descending = key.descending != descending;
}

// Looks at the query's own order only, not at the user's sort.
bool QueryRows::ordersItself(const AnyColumn& column) const {
    if (!base_ || !column.field) return false;
    // The last key, because those before it are usually fixed by the query: the warehouse before the goods' index.
    const std::vector<SortKey> keys = sortKeysOf(*base_);
    return !keys.empty() && keys.back().field.hash == column.field->hash;
}

bool QueryRows::findStart(const AnyColumn& column, std::string_view typed) {
    if (!base_) return false;
    std::optional<Row> found;
    if (column.field && column.field->kind == AnyField::Kind::Text) {
        const Field<std::string> field = textField(column.field->name, column.field->width);
        // `query` includes the user's sort, so the first match is the topmost one in the order
        // shown.
        found = query().where(startsWith(field, typed, LetterCase::Ignore)).first();
    } else if (column.field && column.field->kind == AnyField::Kind::Integer && text::allDigits(typed) &&
               typed.size() < 10) {
        // Nine digits at most, because 999999999 still fits an int and `std::stoi` throws on
        // overflow.
        found = query().where({*column.field, Comparison::Equal, std::stoi(std::string(typed))}).first();
    }
    // For a text column the query's answer is final. An integer column without an equal value is
    // still scanned, since a typed 12 may begin 1250.
    if (!found && !(column.field && column.field->kind == AnyField::Kind::Text)) {
        const std::string upper = text::upper(typed);
        int left = longestScan;
        walk([&](const void* row, const void*) {
            // Copied, because the walk's row is lent only for the call.
            if (cellStartsWith(column, row, nullptr, upper)) found = *static_cast<const Row*>(row);
            return !found && --left > 0;
        });
    }
    // Only marks the row as wanted; the cursor gets there with the next read.
    if (found) want(*found);
    return found.has_value();
}

}  // namespace sp
