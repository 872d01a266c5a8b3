#pragma once

#include <QTableView>
#include <QTimer>

#include "platform/ui/grid/grid_impl.h"

namespace sp::qt {

/// The widget of a grid. Its model's columns are the grid's, in the order declared. Frozen columns are painted once
/// more over the left edge when the others have scrolled.
class GridView : public QTableView {
public:
    GridView();
    void attach(GridImpl& grid);

    /// The current row keeps its place on the screen.
    void showRows(int count, int position, bool reveal);
    void showCurrent(int row);
    void showColumns();
    void showTyped(const QString& typed, bool found, int milliseconds);

    /// Scrolls sideways until the column is clear of the frozen ones.
    void revealColumn(int column);
    /// Where the cell is painted, frozen or not.
    QRect cellRect(int row, int column) const;

    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QSize sizeHint() const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Model;
    class Header;
    class Delegate;

    /// 0 while nothing has scrolled under them.
    int frozenOverlap() const;
    int frozenWidth() const;
    int rowsInView() const;
    void paintCell(QPainter& painter, const QRect& rect, int row, int column);
    /// True when a figure on show needs more room than its column has.
    bool measureCells();
    void fitColumns();
    WidthNeed widthNeed(int column) const;
    void columnDragged(int column, int width);
    void columnMoved();
    void select(int row);

    GridImpl* grid_ = nullptr;
    Model* model_;
    QLabel* typed_;
    QTimer typedTimer_;
    /// The view is being brought into line with the grid, so its signals are not the user's.
    bool following_ = false;
    bool fitDue_ = true;
    int currentRow_ = -1;
};

}  // namespace sp::qt
