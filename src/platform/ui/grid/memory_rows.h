#pragma once

#include "platform/ui/grid/rows.h"

namespace sp {

/// The rows of a vector, filtered and sorted, and then the total row.
class MemoryRows : public GridRows {
public:
    explicit MemoryRows(MemoryGrid::Access access) : access_(std::move(access)) {}

    /// The vector holds other rows now, so only the place is worth keeping.
    void replaced();
    const std::vector<int>& shown() const { return shown_; }
    /// The index in the vector of the row at this place; -1 for none and for the total row.
    int indexAt(int place) const;

    void read() override;
    int count() const override;
    void moveTo(int index) override;
    Handle row(int index) override;
    bool isTotal(int index) const override;
    Handle total() const override;
    RowColors colors(const void* row) const override { return access_.colors(row); }
    void walk(const Visitor& visit) override;
    bool canSort(const AnyColumn&) const override { return true; }
    void sort(const AnyColumn* column, bool descending) override;
    bool findStart(const AnyColumn& column, std::string_view typed) override;

    /// Where a `read` that finds fewer rows than the current place, and not the current row, leaves the cursor.
    void firstRowWhenPlaceGone(bool on) { firstRowWhenPlaceGone_ = on; }

private:
    void sortShown();

    MemoryGrid::Access access_;
    std::vector<int> shown_;
    const void* total_ = nullptr;
    AnyColumn::Reader sortKey_;
    bool sortKeyStandsRight_ = false;
    bool descending_ = false;
    bool firstRowWhenPlaceGone_ = false;
};

}  // namespace sp
