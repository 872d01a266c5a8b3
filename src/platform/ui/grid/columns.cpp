/*
 * Works out the look of a grid's columns without touching a widget: where a long heading breaks,
 * how the user's layout is kept as text, and how the room is shared out. The layout goes by column
 * ids, so it survives a change in the order of declaration. `shareWidth` works in stages, each of
 * which hands what room is left to `spread`.
 */
#include "platform/ui/grid/columns.h"

#include <algorithm>
#include <numeric>

#include "platform/values/text.h"

namespace sp {
namespace {

int sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

/// Adds `amount` to the widths, in proportion to the weights.
void spread(std::vector<int>& widths, const std::vector<int>& weights, int amount) {
    // Each share comes out of what is still left, so rounding loses nothing: 10 over the weights
    // 1, 1, 1 gives 3, 3 and 4. Weights that add up to zero change nothing.
    int weightLeft = sum(weights);
    for (std::size_t i = 0; i < widths.size() && weightLeft > 0; ++i) {
        const int share = static_cast<int>(std::int64_t{amount} * weights[i] / weightLeft);
        widths[i] += share;
        amount -= share;
        weightLeft -= weights[i];
    }
}

}  // namespace

GridColumn::GridColumn(AnyColumn column) : AnyColumn(std::move(column)) {
    if (options.id.empty()) options.id = heading;
}

std::string GridColumn::shownHeading() const {
    std::string shown = text::replace(heading, "\r", "\n");
    // A rigid column breaks a heading of more than 12 characters even if it is wide enough; a text
    // column does so only when the heading is longer than the column.
    if (text::contains(shown, "\n") || text::length(shown) <= std::min(width, 12) ||
        (!rigid && text::length(shown) <= width)) {
        return shown;
    }
    // Twice the distance from the middle, which avoids halves. "Net unit price" has 14 characters
    // and spaces at 3 and 8, which give 8 and 2, so it breaks after "unit".
    const auto offCentre = [&](std::size_t at) { return std::abs(2 * static_cast<long>(at) - std::ssize(shown)); };
    std::size_t best = shown.find(' ');
    for (std::size_t at = best; at != std::string::npos; at = shown.find(' ', at + 1)) {
        if (offCentre(at) < offCentre(best)) best = at;
    }
    if (best != std::string::npos) shown[best] = '\n';
    return shown;
}

// One line a column: "shown|width|id", where the first two may be empty.
ColumnLayout ColumnLayout::parse(std::string_view stored) {
    ColumnLayout layout;
    for (const std::string& line : text::split(stored, '\n')) {
        const std::vector<std::string> parts = text::split(line, '|');
        if (parts.size() < 3) continue;
        // Cut from the line by length, not taken from `parts`, because an id may itself hold a
        // bar: "1|12|a|b" yields "a|b".
        const std::string id = text::replace(line.substr(parts[0].size() + parts[1].size() + 2), "\t", "\n");
        layout.order.push_back(id);
        if (!parts[0].empty()) layout.shown[id] = parts[0] == "1";
        // Four digits at most, so `stoi` cannot overflow.
        if (!parts[1].empty() && parts[1].size() < 5 && text::allDigits(parts[1])) {
            layout.widths[id] = std::stoi(parts[1]);
        }
    }
    return layout;
}

std::string ColumnLayout::toString() const {
    std::string stored;
    // Only ids listed in `order` are written, which is why `layoutEdited` completes that list
    // first.
    for (const std::string& id : order) {
        if (shown.contains(id)) stored += shown.at(id) ? "1" : "0";
        stored += '|';
        if (widths.contains(id)) stored += std::to_string(widths.at(id));
        stored += '|' + text::replace(id, "\n", "\t") + '\n';
    }
    return stored;
}

std::vector<int> shareWidth(const std::vector<WidthNeed>& needs, int room) {
    std::vector<int> widths;
    widths.reserve(needs.size());
    for (const WidthNeed& need : needs) widths.push_back(need.least);
    // Take least 20 and 30, content 50 and 30, wanted 100 and 40, and room for 90. The first pass
    // gives 50 and 30, the second spreads the last 10 over lacks of 50 and 10, giving 58 and 32.
    for (const auto goal : {&WidthNeed::content, &WidthNeed::wanted}) {
        std::vector<int> lack;
        lack.reserve(needs.size());
        for (std::size_t i = 0; i < needs.size(); ++i) lack.push_back(std::max(0, needs[i].*goal - widths[i]));
        spread(widths, lack, std::clamp(room - sum(widths), 0, sum(lack)));
    }
    std::vector<int> weights;
    weights.reserve(needs.size());
    for (const WidthNeed& need : needs) weights.push_back(need.grows ? need.wanted : 0);
    // If no column grows, the rest of the room stays empty.
    spread(widths, weights, std::max(0, room - sum(widths)));
    return widths;
}

}  // namespace sp
