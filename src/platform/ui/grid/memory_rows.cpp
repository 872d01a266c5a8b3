/*
 * Shows a vector's rows as a grid list by holding only their indices, so filtering and sorting
 * leave the rows themselves where they are. `read` rebuilds the list in a fixed order: filter,
 * sort, work out the total from what is left, then put the cursor back. A new sort key waits for
 * the next `read`. The total row has no index; its place is the one just after the last shown row.
 */
#include "platform/ui/grid/memory_rows.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "platform/values/text.h"

namespace sp {
namespace {

/// Replaces each text by its rank in the alphabet: a long column repeats few texts, and comparing them is slow.
/// Blank cells, which a column of figures or dates may have too, come first.
std::vector<int> textRanks(const std::vector<Value>& values) {
    // The keys are views into the strings of `values`, which must stay unchanged while the map
    // lives.
    std::unordered_map<std::string_view, int> rankOf;
    for (const Value& value : values) {
        if (const auto* words = std::get_if<std::string>(&value)) rankOf.emplace(*words, 0);
    }
    std::vector<std::string_view> distinct;
    distinct.reserve(rankOf.size());
    for (const auto& entry : rankOf) distinct.push_back(entry.first);
    std::ranges::sort(distinct, [](std::string_view a, std::string_view b) { return text::compare(a, b) < 0; });
    for (int rank = 0; const std::string_view words : distinct) rankOf[words] = rank++;

    std::vector<int> ranks(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (const auto* words = std::get_if<std::string>(&values[i])) ranks[i] = rankOf[*words];
    }
    return ranks;
}

/// Figures sort by their value, also with a unit after them: "12,50%", "45 dni".
Value sortValue(Value value, bool standsRight) {
    // Whole numbers become Decimal to compare by value with parsed figures; a variant orders
    // different types by type first.
    if (const auto* number = std::get_if<int>(&value)) return Decimal(*number);
    if (const auto* words = std::get_if<std::string>(&value); words && standsRight) {
        // Trimmed first, because a leading space would cut the figure to nothing. "45 dni" is cut
        // to "45"; what does not parse stays text.
        const std::string shown = text::trim(*words);
        if (const auto figure = Decimal::parse(shown.substr(0, shown.find_first_of(" %")))) return *figure;
    }
    return value;
}

// The handle owns nothing, so it is valid only while the row itself stays in place.
GridRows::Handle borrowed(const void* row) {
    return {GridRows::Handle(), row};
}

}  // namespace

void MemoryRows::replaced() {
    shown_.clear();
    total_ = nullptr;
}

int MemoryRows::indexAt(int place) const {
    return place >= 0 && place < std::ssize(shown_) ? shown_[place] : -1;
}

void MemoryRows::read() {
    // Taken before `replaced` empties the list. If it was already emptied, the index is -1, which
    // matches no shown row, and the place decides.
    const int current = indexAt(position_);
    const int place = std::exchange(position_, -1);
    replaced();
    const int all = access_.count();
    for (int index = 0; index < all; ++index) {
        if (access_.passes(access_.row(index))) shown_.push_back(index);
    }
    if (sortKey_) sortShown();
    total_ = access_.total(shown_);

    const auto kept = std::ranges::find(shown_, current);
    if (std::exchange(wantEnd_, false)) {
        moveTo(count() - 1);
    } else if (kept != shown_.end()) {
        moveTo(static_cast<int>(kept - shown_.begin()));
    } else {
        // With place 7 and 5 rows left, the cursor goes to 0 if the flag is set; otherwise
        // `moveTo` stops it at 4.
        moveTo(firstRowWhenPlaceGone_ && place >= count() ? 0 : place);
    }
}

void MemoryRows::sortShown() {
    std::vector<Value> values;
    values.reserve(shown_.size());
    for (const int index : shown_) {
        values.push_back(sortValue(sortKey_(access_.row(index), nullptr).value, sortKeyStandsRight_));
    }
    const std::vector<int> ranks = textRanks(values);
    const auto less = [&](int a, int b) {
        // The rank is -1 for anything but text, so figures, dates and blanks are compared as
        // values.
        return ranks[a] >= 0 && ranks[b] >= 0 ? ranks[a] < ranks[b] : values[a] < values[b];
    };

    std::vector<int> order(shown_.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the arguments instead of reversing the result, so equal rows keep the
    // vector's order both ways.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return descending_ ? less(b, a) : less(a, b); });
    // `order` holds places in the old list: rows 2, 5, 7 with the order 1, 0, 2 become 5, 2, 7.
    for (int& place : order) place = shown_[place];
    shown_ = std::move(order);
}

int MemoryRows::count() const {
    return static_cast<int>(shown_.size()) + (total_ ? 1 : 0);
}

void MemoryRows::moveTo(int index) {
    // Gives -1 for an empty list, where `std::clamp` would get an upper bound below its lower one.
    position_ = std::min(std::max(index, 0), count() - 1);
}

GridRows::Handle MemoryRows::row(int index) {
    if (isTotal(index)) return total();
    return indexAt(index) < 0 ? nullptr : borrowed(access_.row(shown_[index]));
}

bool MemoryRows::isTotal(int index) const {
    return total_ && index == std::ssize(shown_);
}

GridRows::Handle MemoryRows::total() const {
    return borrowed(total_);
}

void MemoryRows::walk(const Visitor& visit) {
    const void* above = nullptr;
    for (const int index : shown_) {
        const void* row = access_.row(index);
        if (!visit(row, above)) return;
        above = row;
    }
}

void MemoryRows::sort(const AnyColumn* column, bool descending) {
    sortKey_ = column ? column->read : nullptr;
    sortKeyStandsRight_ = column && column->options.right;
    descending_ = descending;
}

// Searches from the top, wherever the cursor is; without a match the cursor stays.
bool MemoryRows::findStart(const AnyColumn& column, std::string_view typed) {
    const std::string upper = text::upper(typed);
    for (int place = 0; place < std::ssize(shown_); ++place) {
        if (!cellStartsWith(column, access_.row(shown_[place]), nullptr, upper)) continue;
        moveTo(place);
        return true;
    }
    return false;
}

}  // namespace sp
