#pragma once

#include <QElapsedTimer>
#include <unordered_map>

#include "platform/ui/grid/columns.h"
#include "platform/ui/grid/rows.h"
#include "platform/ui/qt/control_impl.h"

namespace sp::qt {

class CellEditors;
class GridView;

/// The id of the column whose ticks the user sets.
constexpr const char* markColumnId = "zaznaczenie";

/// A cell as it is painted.
struct ShownCell {
    QString text;
    bool right = false;
    bool tick = false;
    /// A figure or a date.
    bool rigid = false;
};

/// The working of a grid. A change only marks the rows stale; they are read once, when something needs them or when
/// the running action has returned.
class GridImpl : public Control::Impl {
public:
    GridImpl(std::unique_ptr<GridRows> rows, bool rereadsOnFocus);
    ~GridImpl() override;

    Grid& grid() const { return static_cast<Grid&>(*control); }
    GridView& view() const;
    /// As they stand, perhaps stale.
    GridRows& source() const { return *rows_; }
    /// Read if they were stale.
    GridRows& rows();
    /// With the true count and position.
    GridRows& countedRows();

    void invalidate();
    /// The same, and the current row will be scrolled into view.
    void invalidateAndReveal();
    void redraw();
    void moveTo(int row);
    /// For the view's events, from which nothing may be thrown: a failure is shown later, once.
    void quietly(const Action& action);

    /// Neither throws; a cell that cannot be worked out shows "?".
    const ShownCell& cell(int row, int column);
    RowColors colors(int row);

    /// Throws `std::logic_error` for an unknown id.
    int columnIndex(std::string_view id) const;
    bool columnShown(int column) const;
    bool holdsMarks(int column) const { return toggleMark && columns[column].options.id == markColumnId; }
    /// Those on show, from the left.
    std::vector<int> shownColumns() const;
    /// All of them: the frozen ones, then the rest in the user's order.
    std::vector<int> columnOrder() const;
    void addColumn(AnyColumn column);
    void clearColumns();
    void columnsChanged();
    /// The user has changed `layout`.
    void layoutEdited();
    void useLayout(std::string_view key);

    void sortBy(int column, bool descending);
    void headingClicked(int column);
    void showHeadingMenu();
    /// False when the key is no part of a search.
    bool typeAhead(const QKeyEvent& event);
    void endTypeAhead();
    void activate();

    bool handleKey(Key key) override;
    void windowFocused() override;
    void windowClosing() override;
    void layoutKeyGiven(const std::string& key) override;

    std::vector<GridColumn> columns;
    ColumnLayout layout;
    int sortColumn = -1;
    bool sortDescending = false;
    /// Like `itemMarked`, and before it, for the framework's own use.
    Action follower;
    /// Space, or a click in the column of marks.
    Action toggleMark;
    /// Only in an editable grid.
    std::shared_ptr<CellEditors> editors;
    /// Without rows, the view shows one empty row, which the grid itself knows nothing of.
    bool emptyRow = false;

private:
    struct ShownRow {
        std::vector<std::optional<ShownCell>> cells;
        std::optional<RowColors> colors;
    };

    void load(const Action& read);
    void settleLater();
    void settle();
    bool showsEmptyRow() const { return emptyRow && rows_->count() == 0; }
    /// The rows and the current row as the view has them: the empty row is one, and current.
    int shownCount() const { return showsEmptyRow() ? 1 : rows_->count(); }
    int shownPosition() const { return showsEmptyRow() ? 0 : rows_->position(); }
    ShownRow& shownRow(int row);
    GridRows::Handle fetch(int row);
    int searchedColumn();

    std::unique_ptr<GridRows> rows_;
    const bool rereadsOnFocus_;
    std::unordered_map<int, ShownRow> shownRows_;
    bool stale_ = false;
    bool loading_ = false;
    bool reveal_ = false;
    bool settleDue_ = false;
    bool markDue_ = false;
    bool failureShown_ = false;
    /// The rows were read on the way to the window's first focus, which need not read them again.
    bool readAtOpening_ = false;
    bool opened_ = false;

    std::string layoutKey_;
    bool layoutEdited_ = false;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

inline GridImpl& gridImpl(const Grid& grid) {
    return implOf<GridImpl>(grid);
}

}  // namespace sp::qt
