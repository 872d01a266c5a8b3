#pragma once

#include "platform/storage/query.h"

namespace sp {

/// Two queries read in one statement: each row of one beside the row of the other that the links tie it to, as lines
/// with their headers. A row without a partner is left out. Sorted partners lead, ties in order of entry, and the rows
/// of each follow in their own query's order; unsorted partners leave the order to the rows, and the partners of one
/// row come in order of entry.
///
///     for (const auto& [line, header] : Join(lines, headers, byDocumentKey()).rows()) ...
class Join {
public:
    /// Each link's `own` field is of the rows' table, its `other` of the partners'. Partners are the fewer: they are
    /// found first, and then the rows of each.
    Join(Query rows, Query partners, std::vector<Link> links);

    struct Pair {
        const Row& row;
        const Row& partner;
    };

    /// The pairs, all fetched when it opens, so that it does not see later writes. A pair handed out is valid until the
    /// next one.
    class Cursor {
    public:
        struct Source;
        explicit Cursor(std::unique_ptr<Source> source);
        Cursor(Cursor&&) noexcept;
        ~Cursor();

        /// Null after the last pair.
        const Pair* next();
        /// How many pairs the statement gave; tests written in C++ may drop some of them.
        std::int64_t fetched() const;

        CursorIterator<Cursor, Pair> begin() { return {this, next()}; }
        std::default_sentinel_t end() { return {}; }

    private:
        std::unique_ptr<Source> source_;
    };

    Cursor rows() const;

    /// For work that only sums the pairs up: they come in whichever order the storage finds them quickest. The sorts
    /// may still tell it how best to find the partners.
    [[nodiscard]] Join inAnyOrder() const;
    /// Whether each partner comes once, with all its rows: when the partners are sorted and that order is kept.
    bool partnersComeOnce() const;

private:
    Query rows_;
    Query partners_;
    std::vector<Link> links_;
    bool sorted_ = true;
};

}  // namespace sp
