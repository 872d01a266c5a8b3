#pragma once

#include <algorithm>
#include <array>
#include <map>

#include "platform/values/text.h"

namespace sp {

/// Rows that gather sums, each under a key of so many texts.
template <class R, std::size_t keySize>
class Groups {
public:
    using GroupKey = std::array<std::string, keySize>;

    /// A new group starts as a blank row.
    R& operator[](GroupKey key) { return rows_[std::move(key)]; }

    /// In Polish alphabetical order of their keys.
    std::vector<R> sorted() && {
        std::vector<std::pair<const GroupKey, R>*> order;
        order.reserve(rows_.size());
        for (auto& entry : rows_) order.push_back(&entry);
        std::ranges::sort(order, [](const auto* a, const auto* b) {
            return std::ranges::lexicographical_compare(
                a->first, b->first, [](const auto& x, const auto& y) { return text::compare(x, y) < 0; });
        });
        std::vector<R> rows;
        rows.reserve(order.size());
        for (auto* entry : order) rows.push_back(std::move(entry->second));
        return rows;
    }

private:
    std::map<GroupKey, R> rows_;
};

}  // namespace sp
