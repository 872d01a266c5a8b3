#pragma once

#include <deque>

#include "platform/ui/grid/rows.h"

namespace sp {

/// The rows of a query. It holds one unbroken run of them, which it extends from its edge rows, so that opening,
/// moving and re-reading cost the same in a list of any length. Counting does not: a long list guesses its count and
/// its position until they are asked for, or until a guess proves wrong.
class QueryRows : public GridRows {
public:
    explicit QueryRows(std::function<RowColors(const Row&)> colors) : colors_(std::move(colors)) {}

    void setQuery(const Query& query);
    bool hasQuery() const { return base_.has_value(); }
    /// With the user's sort.
    Query query() const;
    const Row* current() const { return current_.get(); }
    /// The next `read` ends on this row.
    void want(Row row);

    void read() override;
    int count() const override { return count_; }
    bool exact() const override { return exact_; }
    void makeExact() override;
    bool misplaced() const override { return misplaced_; }
    void moveTo(int index) override;
    Handle row(int index) override { return rowAt(index); }
    RowColors colors(const void* row) const override { return colors_(*static_cast<const Row*>(row)); }
    void walk(const Visitor& visit) override;
    bool canSort(const AnyColumn& column) const override;
    void sort(const AnyColumn* column, bool descending) override;
    bool ordersItself(const AnyColumn& column) const override;
    bool findStart(const AnyColumn& column, std::string_view typed) override;

private:
    using Shared = std::shared_ptr<const Row>;

    void readRun(bool counted);
    std::optional<Row> anchor(const Query& rows);
    Shared rowAt(int index);
    void extendDown();
    void extendUp();
    void jumpTo(int index);
    int runEnd() const { return runStart_ + static_cast<int>(run_.size()); }

    std::function<RowColors(const Row&)> colors_;
    std::optional<Query> base_;
    std::vector<SortKey> userSort_;
    bool queryChanged_ = false;

    std::deque<Shared> run_;
    int runStart_ = 0;
    int count_ = 0;
    bool exact_ = true;
    bool misplaced_ = false;
    Shared current_;
};

}  // namespace sp
