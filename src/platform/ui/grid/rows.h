#pragma once

#include "platform/ui/grid.h"

namespace sp {

/// The text of a cell as the user reads it; a tick is "✓".
std::string cellText(const Cell& cell, int columnDecimals);
/// True for numbers, which stand right.
bool isFigure(const Cell& cell);

/// Where a grid takes its rows from, and which of them is current. Changes take effect at the next `read`.
class GridRows {
public:
    using Handle = std::shared_ptr<const void>;
    /// Answers false to end the walk.
    using Visitor = std::function<bool(const void* row, const void* above)>;

    virtual ~GridRows() = default;

    virtual void read() = 0;
    /// A long list may only guess its count and position, until it is asked for the exact ones.
    virtual int count() const = 0;
    virtual bool exact() const { return true; }
    virtual void makeExact() {}
    /// The rows have turned out not to be where the count puts them.
    virtual bool misplaced() const { return false; }

    int position() const { return position_; }
    virtual void moveTo(int index) = 0;
    /// The next `read` ends on the last row.
    void wantEnd() { wantEnd_ = true; }

    /// Null for a row that is no longer there.
    virtual Handle row(int index) = 0;
    virtual bool isTotal(int /*index*/) const { return false; }
    virtual Handle total() const { return nullptr; }
    virtual RowColors colors(const void* row) const = 0;
    /// All rows on show but the total row.
    virtual void walk(const Visitor& visit) = 0;

    virtual bool canSort(const AnyColumn& column) const = 0;
    /// Null returns to the rows' own order.
    virtual void sort(const AnyColumn* column, bool descending) = 0;
    /// Whether the rows' own order is that of this column.
    virtual bool ordersItself(const AnyColumn& /*column*/) const { return false; }
    /// Makes the first row whose cell starts so, case ignored, the current one at the next `read`.
    virtual bool findStart(const AnyColumn& column, std::string_view typed) = 0;

protected:
    static bool cellStartsWith(const AnyColumn& column, const void* row, const void* above, std::string_view upper);

    int position_ = -1;
    bool wantEnd_ = false;
};

}  // namespace sp
