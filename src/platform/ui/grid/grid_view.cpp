/*
 * Shows a grid as a Qt table and turns mouse, key and heading events into calls on `GridImpl`,
 * which holds the rows and the position. The model keeps just the counts and asks `GridImpl` for
 * contents. Changes that come from the grid are made with `following_` set, so that the signals
 * they cause are not taken for the user's doing. Widths are settled while painting: `measureCells`
 * notes what the cells need and `fitColumns` shares out the viewport. Frozen columns are painted a
 * second time over the scrolled ones, and `cellRect`, `indexAt` and the header allow for that
 * shift.
 */
#include "platform/ui/grid/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/ui/grid/cell_editors.h"
#include "platform/ui/qt/edge.h"

namespace sp::qt {
namespace {

constexpr int cellMargin = 4;
constexpr int sortMarkWidth = 16;
/// A text column is not cut below so many characters, or two fifths of its width.
constexpr int shortestText = 13;

const QColor currentRowColor(38, 105, 180);
const QColor restingRowColor(205, 222, 242);
const QColor stripeColor(247, 248, 250);

Qt::Alignment alignmentOf(const ShownCell& cell) {
    return Qt::AlignVCenter | (cell.tick ? Qt::AlignHCenter : cell.right ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

// The counts are copies set by the view, because Qt must be told before and after each change of
// them; the source's count may change at other times.
class GridView::Model : public QAbstractTableModel {
public:
    explicit Model(GridView& view) : QAbstractTableModel(&view), view_(view) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override {
        GridImpl& grid = *view_.grid_;
        // The grid's columns can be cleared a moment before the model hears of it, so the index is
        // checked against the real list.
        if (!index.isValid() || index.column() >= std::ssize(grid.columns)) return {};
        if (role == Qt::DisplayRole) return grid.cell(index.row(), index.column()).text;
        if (role == Qt::TextAlignmentRole) return alignmentOf(grid.cell(index.row(), index.column())).toInt();
        if (role == Qt::CheckStateRole) {
            const ShownCell& cell = grid.cell(index.row(), index.column());
            // A tick has no field of its own: a cell with text is checked, a blank one is not.
            return cell.tick ? QVariant(cell.text.isEmpty() ? Qt::Unchecked : Qt::Checked) : QVariant();
        }
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole) return {};
        const RowColors colors = grid.colors(index.row());
        std::optional<Color> color = role == Qt::BackgroundRole ? colors.background : colors.text;
        // The row's background goes before the column's; text colour comes from the row alone.
        if (!color && role == Qt::BackgroundRole) color = grid.columns[index.column()].options.background;
        return color ? QVariant(QBrush(toQt(*color))) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_) return {};
        const auto& columns = view_.grid_->columns;
        return section < std::ssize(columns) ? toQt(columns[section].shownHeading()) : QVariant();
    }

    // Growing and shrinking at the end, unlike a reset, leaves the headings and the scroll bars alone.
    void setRowCount(int count) {
        if (count > rows_) {
            // Qt wants the first and last new row, both included: growing from 5 to 8 announces 5
            // to 7.
            beginInsertRows({}, rows_, count - 1);
            rows_ = count;
            endInsertRows();
        } else if (count < rows_) {
            beginRemoveRows({}, count, rows_ - 1);
            rows_ = count;
            endRemoveRows();
        }
    }
    void setColumnCount(int count) {
        if (count > columns_) {
            beginInsertColumns({}, columns_, count - 1);
            columns_ = count;
            endInsertColumns();
        } else if (count < columns_) {
            beginRemoveColumns({}, count, columns_ - 1);
            columns_ = count;
            endRemoveColumns();
        }
        // Announced even if the count is the same, since columns may have been replaced by others.
        headingsChanged();
    }
    void headingsChanged() {
        if (columns_ > 0) headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }

private:
    GridView& view_;
    int rows_ = 0;
    int columns_ = 0;
};

// Keeps the headings of frozen columns in place while the others scroll, by painting them again on
// top and sending clicks there to the right column.
class GridView::Header : public QHeaderView {
public:
    explicit Header(GridView& view) : QHeaderView(Qt::Horizontal, &view), view_(view) {
        setSectionsClickable(true);
        setSectionsMovable(true);
        setHighlightSections(false);
        setMinimumSectionSize(2 * cellMargin);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        if (view_.frozenOverlap() == 0) return;
        QPainter painter(viewport());
        for (const int column : view_.grid_->shownColumns()) {
            // The frozen columns lead the list, so the first that is not frozen ends the work.
            if (!view_.grid_->columns[column].options.frozen) break;
            painter.save();
            // `sectionPosition` leaves scrolling out, which is just where a frozen heading
            // belongs.
            paintSection(&painter, {sectionPosition(column), 0, sectionSize(column), height()}, column);
            painter.restore();
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int x = event->position().toPoint().x();
        // Qt would find the heading that has scrolled beneath the frozen one, so such clicks are
        // dealt with here and sort at the press.
        if (event->button() != Qt::LeftButton || x >= view_.frozenOverlap()) return QHeaderView::mousePressEvent(event);
        // `logicalIndexAt` adds the offset itself, so it is taken off first: at offset 100 a click
        // at 30 is passed as -70 and looked up at 30.
        view_.grid_->headingClicked(logicalIndexAt(x - offset()));
    }
    void contextMenuEvent(QContextMenuEvent*) override {
        view_.grid_->fire([this] { view_.grid_->showHeadingMenu(); });
    }

private:
    GridView& view_;
};

// Paints through `paintCell`, as the frozen columns do, so a cell looks the same either way.
class GridView::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        view_.paintCell(*painter, option.rect, index.row(), index.column());
    }

private:
    GridView& view_;
};

GridView::GridView() : model_(new Model(*this)), typed_(new QLabel(this)) {
    setHorizontalHeader(new Header(*this));
    setItemDelegate(new Delegate(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    // Tab then leaves the grid instead of going from cell to cell.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // By item, the value of the vertical scroll bar is the number of the top row; `showRows`,
    // `scrollTo` and `measureCells` count on it.
    setVerticalScrollMode(ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Though hidden, this header sets the height of the rows, which `rowsInView` divides by.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    typed_->hide();
    // Typed characters must not be read as markup.
    typed_->setTextFormat(Qt::PlainText);
    typedTimer_.setSingleShot(true);
    connect(&typedTimer_, &QTimer::timeout, typed_, &QWidget::hide);
}

void GridView::attach(GridImpl& grid) {
    grid_ = &grid;
    // Not done in the constructor, because the model reads `grid_` as soon as the view asks it for
    // data.
    setModel(model_);
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(true);
    // A click on a heading sorts; the toolkit would select the column as well.
    disconnect(header, SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(header, SIGNAL(sectionEntered(int)), this, nullptr);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { grid_->headingClicked(column); });
    // Widths set by the program arrive here too; `columnDragged` tells them apart by `following_`.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int to) { columnDragged(column, to); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { columnMoved(); });
    verticalScrollBar()->installEventFilter(this);
}

void GridView::showRows(int count, int position, bool reveal) {
    const QScopedValueRollback following(following_, true);
    // The current row keeps its place on the screen. If it was row 12 with row 10 on top, its
    // place is 2, and at its new position 40 the top row becomes 38.
    const int placeOnScreen = currentRow_ < 0 ? position : currentRow_ - verticalScrollBar()->value();
    const bool wasInView = currentRow_ < 0 || (placeOnScreen >= 0 && placeOnScreen < rowsInView());
    model_->setRowCount(count);
    // Brings the scroll bar's range up to the new count, or the value set next could be cut to the
    // old range.
    updateGeometries();
    verticalScrollBar()->setValue(position - placeOnScreen);
    select(position);
    // A user who has scrolled away from the current row is left there, unless the row is to be
    // revealed.
    if (reveal || wasInView) scrollTo(currentIndex());
    fitDue_ = true;
    viewport()->update();
}

void GridView::showCurrent(int row) {
    const QScopedValueRollback following(following_, true);
    select(row);
    scrollTo(currentIndex());
    viewport()->update();
}

void GridView::select(int row) {
    currentRow_ = row;
    int column = currentIndex().column();
    // The current column is kept while it is on show; otherwise the first shown one takes over.
    if (column < 0 || isColumnHidden(column)) {
        const std::vector<int> shown = grid_->shownColumns();
        column = shown.empty() ? 0 : shown.front();
    }
    const bool scrolled = hasAutoScroll();
    // Setting the current index would scroll by itself, but the callers decide on that.
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(scrolled);
}

void GridView::showColumns() {
    const QScopedValueRollback following(following_, true);
    QHeaderView* header = horizontalHeader();
    model_->setColumnCount(static_cast<int>(grid_->columns.size()));
    for (int place = 0; const int column : grid_->columnOrder()) {
        // Places are filled from the left, so a column always comes from its place or further
        // right, and those already set are not disturbed. Hidden columns get a place as well.
        header->moveSection(header->visualIndex(column), place++);
        header->setSectionHidden(column, !grid_->columnShown(column));
    }
    header->setSortIndicator(grid_->sortColumn, grid_->sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The current column may have just been hidden, and `select` then picks another.
    select(currentRow_);
    fitDue_ = true;
    viewport()->update();
}

void GridView::showTyped(const QString& typed, bool found, int milliseconds) {
    typed_->setVisible(!typed.isEmpty());
    if (typed.isEmpty()) return;
    typed_->setText(QString("Szukaj: ") + typed);
    typed_->setStyleSheet(QString("background: %1; color: black; border: 1px solid gray; padding: 2px 6px")
                              .arg(found ? "#ffffdc" : "#ffd6d6"));
    typed_->adjustSize();
    typed_->move(viewport()->geometry().topRight() - QPoint(typed_->width() + 2, -2));
    typed_->raise();
    // Each letter starts the timer afresh, so the label stays for the whole pause after the last
    // one.
    typedTimer_.start(milliseconds);
}

int GridView::frozenWidth() const {
    int width = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        // A hidden column has width 0 in Qt and adds nothing.
        if (grid_->columns[column].options.frozen) width += columnWidth(column);
    }
    return width;
}

int GridView::frozenOverlap() const {
    // Until the view is scrolled sideways the frozen columns are in place anyway, and 0 tells
    // callers to skip the extra work.
    return horizontalHeader()->offset() > 0 ? frozenWidth() : 0;
}

int GridView::rowsInView() const {
    // Never below 1, so that Page Up and Page Down move even in a very low view.
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

void GridView::revealColumn(int column) {
    if (grid_->columns[column].options.frozen) return;
    const int left = horizontalHeader()->sectionPosition(column);
    const int least = left + columnWidth(column) - viewport()->width();
    QScrollBar* bar = horizontalScrollBar();
    // Scrolls no further than needed. With a viewport of 300, 50 of it frozen, a column of 100 at
    // 400 moves the bar from 0 to 200. The outer minimum has the last word, so a column too wide
    // for the room shows its left edge beside the frozen ones.
    bar->setValue(std::min(std::max(bar->value(), least), left - frozenWidth()));
}

QRect GridView::cellRect(int row, int column) const {
    const QRect rect = visualRect(model_->index(row, column));
    // Qt's rectangle has moved left with the scrolling; adding the offset brings a frozen cell
    // back to where it is painted.
    return grid_->columns[column].options.frozen ? rect.translated(horizontalHeader()->offset(), 0) : rect;
}

QModelIndex GridView::indexAt(const QPoint& point) const {
    const bool frozen = point.x() < frozenOverlap();
    // The reverse of the shift in `cellRect`, so that a point on a frozen cell finds that cell and
    // not the one beneath.
    return QTableView::indexAt(frozen ? point - QPoint(horizontalHeader()->offset(), 0) : point);
}

// Going from row to row leaves the columns where the user scrolled them.
void GridView::scrollTo(const QModelIndex& index, ScrollHint) {
    if (!index.isValid()) return;
    QScrollBar* bar = verticalScrollBar();
    // With 10 rows in view, row 25 allows top rows 16 to 25: a bar at 0 goes to 16, a bar at 20
    // stays.
    bar->setValue(std::clamp(bar->value(), index.row() - rowsInView() + 1, index.row()));
}

QSize GridView::sizeHint() const {
    return {pixels(200), pixels(80)};
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The grid's own calls have set the row already; going on would send it back to `moveTo`.
    if (following_ || !current.isValid()) return;
    const int row = current.row();
    const bool moved = grid_->fire([this, row] {
        grid_->moveTo(row);
        // `moveTo` reports nothing when the row stays the same, so a change of column alone has to
        // open its field here.
        if (grid_->editors) grid_->editors->follow();
    });
    if (moved) return;
    const QScopedValueRollback following(following_, true);
    // The move did not go through, so Qt's current cell returns to the row that the grid is on.
    setCurrentIndex(model_->index(currentRow_, previous.column()));
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0) horizontalHeader()->viewport()->update();
    // Qt shifts the pixels already painted, the frozen columns among them, so the whole viewport
    // is painted again.
    viewport()->update();
    if (grid_->editors) grid_->editors->place();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // The scroll bar must be true before the user takes hold of it.
    const bool reached = event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress;
    // Painting makes do with `rows`; the true count is worked out only when the pointer reaches
    // the bar.
    if (watched == verticalScrollBar() && reached) grid_->quietly([this] { grid_->countedRows(); });
    return QTableView::eventFilter(watched, event);
}

void GridView::paintEvent(QPaintEvent* event) {
    // Reads stale rows before painting starts, since `showRows` changes the model and the scroll
    // bar.
    grid_->quietly([this] { grid_->rows(); });
    // Measuring stands first so that it always runs: the fit uses the widths it notes.
    if (measureCells() || fitDue_) fitColumns();
    QTableView::paintEvent(event);

    const int overlap = frozenOverlap();
    if (overlap == 0) return;
    QPainter painter(viewport());
    // With no rows `rowAt` gives -1, and the loop below then has nothing to do.
    const int top = std::max(0, rowAt(0));
    const std::vector<int> shown = grid_->shownColumns();
    // `rowsInView` counts whole rows; the extra ones cover a row cut off at the lower edge.
    for (int row = top; row < std::min(top + rowsInView() + 2, model_->rowCount()); ++row) {
        for (const int column : shown) {
            if (!grid_->columns[column].options.frozen) break;
            const QRect rect = cellRect(row, column);
            // Reaches one pixel past the cell to the right and below, which is left as the grid
            // line once the cell is painted.
            painter.fillRect(rect.adjusted(0, 0, 1, 1), palette().mid());
            paintCell(painter, rect, row, column);
        }
    }
}

void GridView::paintCell(QPainter& painter, const QRect& rect, int row, int column) {
    const RowColors colors = grid_->colors(row);
    // The row's colour goes first, then the column's, and the stripes show only where neither is
    // set.
    const std::optional<Color> own = colors.background ? colors.background : grid_->columns[column].options.background;
    QColor background = own ? toQt(*own) : row % 2 ? stripeColor : QColor(Qt::white);
    QColor ink = colors.text ? toQt(*colors.text) : QColor(Qt::black);
    if (row == currentRow_) {
        // In an editable grid just the current cell is strong and the rest of its row looks at
        // rest.
        const bool strong = hasFocus() && (!grid_->editors || column == currentIndex().column());
        background = strong ? currentRowColor : restingRowColor;
        if (strong) ink = Qt::white;
        // Light letters would be lost on the pale colour of a resting row.
        if (!strong && ink.lightness() > 160) ink = Qt::black;
    }
    painter.fillRect(rect, background);

    QFont letters = font();
    // `measureCells` measures totals in bold too; the two must agree, or totals would be cut
    // short.
    letters.setBold(grid_->source().isTotal(row));
    painter.setFont(letters);
    painter.setPen(ink);
    const ShownCell& cell = grid_->cell(row, column);
    const QRect inner = rect.adjusted(cellMargin, 0, -cellMargin, 0);
    // The box is drawn whether or not the mark is set, and only where a click can change it.
    if (cell.tick && grid_->holdsMarks(column)) {
        QRect box(0, 0, rect.height() - 8, rect.height() - 8);
        box.moveCenter(rect.center());
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::gray);
        painter.drawRect(box);
        painter.setPen(Qt::black);
    }
    painter.drawText(inner, alignmentOf(cell).toInt() | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(cell.text, Qt::ElideRight, inner.width()));
}

// True when a new fit is needed because a cell does not go into a rigid or short column. Longer
// texts may stay cut, so they do not call for one.
bool GridView::measureCells() {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plainLetters = fontMetrics();
    const QFontMetrics boldLetters(bold);
    const int top = verticalScrollBar()->value();
    const std::vector<int> shown = grid_->shownColumns();
    bool cramped = false;
    for (int row = top; row < std::min(top + rowsInView() + 1, model_->rowCount()); ++row) {
        const QFontMetrics& letters = grid_->source().isTotal(row) ? boldLetters : plainLetters;
        for (const int column : shown) {
            const ShownCell& cell = grid_->cell(row, column);
            GridColumn& own = grid_->columns[column];
            // One figure or date is enough to make the whole column rigid, and it stays so.
            own.rigid = own.rigid || cell.rigid;
            const int width = letters.horizontalAdvance(cell.text) + 2 * cellMargin + 3;
            // A width met before does not count again, which keeps a column that cannot be widened
            // from causing a fit at each paint.
            if (width <= own.widestCell) continue;
            own.widestCell = width;
            cramped = cramped || (width > columnWidth(column) && (own.rigid || own.width <= shortestText));
        }
    }
    return cramped;
}

WidthNeed GridView::widthNeed(int column) const {
    const GridColumn& own = grid_->columns[column];
    const QFontMetrics letters = fontMetrics();
    const auto characters = [&](int count) { return count * letters.horizontalAdvance('0') + 2 * cellMargin; };
    // For a heading broken in two this is the width of its longer line.
    const int heading = horizontalHeader()->fontMetrics().size(0, toQt(own.shownHeading())).width() + 2 * cellMargin +
                        4 + (column == grid_->sortColumn ? sortMarkWidth : 0);

    if (const auto chosen = grid_->layout.widths.find(own.options.id); chosen != grid_->layout.widths.end()) {
        const int width = std::max({heading, pixels(chosen->second), own.rigid ? own.widestCell : 0});
        // A width chosen by the user is least, content and wanted in one, so sharing neither cuts
        // nor stretches it.
        return {width, width, width, false};
    }
    const int wanted = characters(own.width);
    // Content is 0 because the least width already takes in the widest cell.
    if (own.rigid) return {std::max({heading, own.widestCell, characters(1)}), 0, wanted, false};
    // A column of 40 characters may be cut to 16, one of 20 to 13.
    const int cut = characters(std::max(shortestText, own.width * 2 / 5));
    // Cells narrower than the cut lower the least width to their own, though not below the heading
    // or about four characters.
    return {std::max({heading, std::min(own.widestCell, cut), characters(std::min(own.width, 4))}), own.widestCell,
            wanted, own.width > shortestText};
}

void GridView::fitColumns() {
    // Setting widths sends the same signal as dragging; without this they would be stored as the
    // user's.
    const QScopedValueRollback following(following_, true);
    fitDue_ = false;
    const std::vector<int> shown = grid_->shownColumns();
    std::vector<WidthNeed> needs;
    needs.reserve(shown.size());
    for (const int column : shown) needs.push_back(widthNeed(column));
    // If no column would take the spare room and the user has set no width, all but the narrowest
    // ones share it.
    if (grid_->layout.widths.empty() && std::ranges::none_of(needs, &WidthNeed::grows)) {
        for (WidthNeed& need : needs) need.grows = need.wanted > 4 * cellMargin + fontMetrics().height();
    }
    const std::vector<int> widths = shareWidth(needs, viewport()->width());
    for (std::size_t i = 0; i < shown.size(); ++i) setColumnWidth(shown[i], widths[i]);
    // A column that has just become rigid may break its heading differently.
    model_->headingsChanged();
    updateGeometries();
    if (grid_->editors) grid_->editors->place();
}

void GridView::columnDragged(int column, int width) {
    // Qt reports width 0 for a column being hidden, which is no width to remember.
    if (following_ || width == 0) return;
    // The columns to its left stay as they are, or its edge would run away from the pointer.
    for (const int other : grid_->shownColumns()) {
        // Kept in units and not pixels: at a scale of 1.5, 150 pixels are stored as 100.
        grid_->layout.widths[grid_->columns[other].options.id] = qRound(columnWidth(other) / unitScale());
        if (other == column) break;
    }
    grid_->layoutEdited();
    fitDue_ = true;
    viewport()->update();
}

void GridView::columnMoved() {
    if (following_) return;
    grid_->layout.order.clear();
    for (int place = 0; place < model_->columnCount(); ++place) {
        // Read by place from the left, hidden columns included, so their places are kept too.
        grid_->layout.order.push_back(grid_->columns[horizontalHeader()->logicalIndex(place)].options.id);
    }
    grid_->layoutEdited();
    // Puts a frozen column that was dragged among the others back in front. Queued, because the
    // header is still in the middle of its move when it sends the signal.
    QMetaObject::invokeMethod(
        this, [this] { showColumns(); }, Qt::QueuedConnection);
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitDue_ = true;
    // A lower view could leave the current row below its edge; a change of width cannot.
    if (event->size().height() != event->oldSize().height()) scrollTo(currentIndex());
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // The position is asked for inside the action, so stale rows are read first and the step
    // counts from the true place.
    const auto go = [this](int by) { grid_->fire([=, this] { grid_->moveTo(grid_->rows().position() + by); }); };
    QScrollBar* sideways = horizontalScrollBar();
    switch (event->key()) {
        case Qt::Key_Up: return go(-1);
        case Qt::Key_Down: return go(1);
        case Qt::Key_PageUp: return go(-rowsInView());
        case Qt::Key_PageDown: return go(rowsInView());
        case Qt::Key_Home: return void(grid_->fire([this] { grid_->moveTo(0); }));
        case Qt::Key_End: return void(grid_->fire([this] { grid_->grid().skoczNaKoniec(); }));
        case Qt::Key_Left: return sideways->setValue(sideways->value() - pixels(80));
        case Qt::Key_Right: return sideways->setValue(sideways->value() + pixels(80));
        default: break;
    }
    if (event->matches(QKeySequence::Copy)) return QTableView::keyPressEvent(event);
    // An ignored key goes on to the parent widget. An editable grid has no search, as its letters
    // belong to the fields.
    if (grid_->editors || !grid_->typeAhead(*event)) event->ignore();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    grid_->endTypeAhead();
    // Found before the press is handled, because that can move the current row and scroll another
    // cell under the pointer.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (index.isValid() && event->button() == Qt::LeftButton && grid_->holdsMarks(index.column())) {
        // By now the press has made this row current, so the mark is set on the row that was
        // clicked.
        grid_->fire(grid_->toggleMark);
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton) return;
    // The second of two quick clicks in the column of marks toggles again, and on another row it
    // merely selects.
    if (index.row() != currentRow_ || grid_->holdsMarks(index.column())) return mousePressEvent(event);
    grid_->activate();
}

void GridView::focusInEvent(QFocusEvent* event) {
    // Passes over the item view's own handler, which picks a current cell when there is none.
    QAbstractScrollArea::focusInEvent(event);
    // The colour of the current row depends on the focus.
    viewport()->update();
    if (grid_->editors) grid_->editors->entered();
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace sp::qt
