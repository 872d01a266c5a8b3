/*
 * Reads and works a grid as the user sees it. A probe keeps only its window and the grid's number;
 * each call builds a fresh `Table` from them, which turns headings and row numbers into cells of
 * the model. Reading methods go through `table`, and acting ones through `enter`, which also
 * begins the step and moves the focus. Cell contents are read inside `ask`, while rows and columns
 * are mostly looked up before it.
 */
#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include "platform/ui/grid.h"
#include "platform/values/text.h"
#include "support/driver/controls.h"
#include "support/driver/input.h"

namespace sp::test {

// Made for one call and then dropped: it points at the view without owning it, and the window may
// be gone by the next step.
struct GridProbe::Table {
    QTableView* view;

    /// The model of a long list only guesses its rows' count and places until the grid is asked.
    const Grid& grid() const { return static_cast<Grid&>(*Control::Impl::of(view)->control); }
    int rowCount() const { return grid().rowCount(); }
    /// As the user sees them: the empty row of a grid without rows is one.
    int shownRows() const {
        // Called for its effect: it makes the grid settle its count, so that the model's below is
        // exact.
        rowCount();
        return view->model()->rowCount();
    }
    std::string heading(int column) const {
        return plain(view->model()->headerData(column, Qt::Horizontal).toString());
    }

    /// Those on show, from the left.
    std::vector<int> columns() const {
        std::vector<int> shown;
        const QHeaderView& header = *view->horizontalHeader();
        for (int place = 0; place < header.count(); ++place) {
            // `place` is the position on the screen and the logical index the model's column; they
            // differ once columns are moved. With column 2 in front and column 0 hidden, three
            // columns give 2, 1.
            if (!header.isSectionHidden(header.logicalIndex(place))) shown.push_back(header.logicalIndex(place));
        }
        return shown;
    }

    Texts headings() const {
        Texts texts;
        for (const int column : columns()) texts.push_back(heading(column));
        return texts;
    }

    int column(std::string_view name) const {
        std::map<std::string, int> seen;
        for (const int column : columns()) {
            const std::string text = heading(column);
            // A bare name takes the first such heading from the left. With "Data", "Kwota", "Data"
            // on show, "Data#2" passes the first as "Data#1" and stops at the third.
            if (text == plain(name) || text + "#" + std::to_string(++seen[text]) == plain(name)) return column;
        }
        fail("The grid has no column " + inQuotes(name) + ", only " + listed(headings()) + ".");
    }

    QModelIndex index(int row, int column) const {
        const int shown = shownRows();
        // With 5 rows on show, -5 to 4 is allowed, and -1 becomes 5 - 1 = 4, the last row.
        if (row < -shown || row >= shown) {
            fail("The grid shows " + std::to_string(shown) + " rows, and no row " + std::to_string(row) + ".");
        }
        return view->model()->index(row < 0 ? shown + row : row, column);
    }

    /// A click on a tick would change it.
    int plainColumn(int row) const {
        const std::vector<int> shown = columns();
        // A cell with a check state is a tick, whether set or not, so the first cell from the left
        // without one is taken. If a row has nothing but ticks, its leftmost cell must do.
        const auto found = std::ranges::find_if(shown, [&](int column) {
            return !ask([cell = index(row, column)] { return cell.data(Qt::CheckStateRole).isValid(); });
        });
        return found == shown.end() ? shown.at(0) : *found;
    }

    // The cell is measured after scrolling, since its place changes with it. It is cut to the
    // visible part because a wide column may reach past the edge: in a view 300 wide, a cell from
    // 100 to 699 has its middle at 399, out of sight, but the cut one has it at 199.
    void click(const QModelIndex& cell) const {
        perform([view = view, cell] { view->scrollTo(cell); });
        test::click(view->viewport(), view->visualRect(cell).intersected(view->viewport()->rect()).center());
    }

    static std::string paddedTextOf(const QModelIndex& cell) {
        const QVariant tick = cell.data(Qt::CheckStateRole);
        // A partly set tick reads as empty, like one not set.
        if (tick.isValid()) return tick.toInt() == Qt::Checked ? "x" : "";
        return qt::fromQt(cell.data().toString());
    }
    static std::string textOf(const QModelIndex& cell) { return text::trim(paddedTextOf(cell)); }
};

GridProbe::Table GridProbe::table() const {
    settle();
    // The window is checked on each call, so a probe kept after its window closed ends the test
    // here and does not reach a dead view.
    const Window& window = requireOpen(window_);
    const Controls grids = shownControls(window.impl().body, Role::Grid);
    if (index_ >= std::ssize(grids)) {
        fail(inQuotes(titleOf(window)) + " shows " + std::to_string(grids.size()) + " grids.");
    }
    return {qobject_cast<QTableView*>(grids[index_]->editor())};
}

GridProbe::Table GridProbe::enter(const std::string& step) {
    beginStep(window_, "in the grid, " + step);
    const Table grid = table();
    if (!grid.view->isEnabled()) fail("The grid is disabled.");
    // Leaves the focus alone if it is already inside the grid, as in an open cell editor, which
    // could close if the focus were taken from it.
    if (!grid.view->isAncestorOf(QApplication::focusWidget())) focus(grid.view);
    return grid;
}

int GridProbe::rowCount() const {
    return table().rowCount();
}

int GridProbe::position() const {
    const Table grid = table();
    // The empty row may be the current one in the view, but it holds no record, so the position is
    // -1.
    return grid.rowCount() == 0 ? -1 : grid.view->currentIndex().row();
}

Texts GridProbe::headings() const {
    return table().headings();
}

std::string GridProbe::cell(int row, std::string_view heading) const {
    const Table grid = table();
    // The captures are worked out first, so an unknown heading or row fails here and not inside
    // `ask`.
    return ask([cell = grid.index(row, grid.column(heading))] { return Table::textOf(cell); });
}

std::string GridProbe::paddedCell(int row, std::string_view heading) const {
    const Table grid = table();
    return ask([cell = grid.index(row, grid.column(heading))] { return Table::paddedTextOf(cell); });
}

Texts GridProbe::column(std::string_view heading) const {
    const Table grid = table();
    return ask([grid, column = grid.column(heading)] {
        Texts cells;
        // Goes over the rows on show, so a grid without rows still gives the text of its empty
        // row.
        for (int row = 0; row < grid.shownRows(); ++row) cells.push_back(Table::textOf(grid.index(row, column)));
        return cells;
    });
}

std::string GridProbe::current(std::string_view heading) const {
    // Must be caught here: passed on, -1 would quietly read the last row.
    if (position() < 0) fail("The grid has no current row.");
    return cell(position(), heading);
}

std::optional<Color> GridProbe::background(int row) const {
    const Table grid = table();
    const QVariant brush =
        ask([cell = grid.index(row, grid.columns().at(0))] { return cell.data(Qt::BackgroundRole); });
    if (!brush.isValid()) return std::nullopt;
    const QColor color = brush.value<QBrush>().color();
    return Color{color.red(), color.green(), color.blue()};
}

GridProbe& GridProbe::select(int row) {
    const Table grid = enter("select row " + std::to_string(row));
    // Selects by a real click, on a cell where that does not change a tick.
    grid.click(grid.index(row, grid.plainColumn(row)));
    return *this;
}

GridProbe& GridProbe::select(std::string_view heading, std::string_view text) {
    beginStep(window_, "in the grid, look for " + inQuotes(text) + " under " + inQuotes(heading));
    Texts cells = column(heading);
    const auto found = std::ranges::find_if(cells, [&](const std::string& cell) { return plain(cell) == plain(text); });
    // The list starts at row 0, so the place of the match is the row number.
    if (found != cells.end()) return select(static_cast<int>(found - cells.begin()));
    // Keeps the message readable for a long list; the search above has already seen all the rows.
    cells.resize(std::min<std::size_t>(cells.size(), 30));
    fail("No row has " + inQuotes(text) + " under " + inQuotes(heading) + "; there are " + listed(cells) + ".");
}

void GridProbe::activate() {
    key(Key::Enter);
}

GridProbe& GridProbe::key(Key key) {
    enter("key " + qt::fromQt(QKeySequence(qt::toQt(key)).toString()));
    pressKey(qt::toQt(key));
    return *this;
}

GridProbe& GridProbe::type(std::string_view text) {
    enter("type " + inQuotes(text));
    for (int letter = 0; letter < text::length(text); ++letter) {
        // Checked before each letter, because the one before may have brought up a box, and the
        // rest would be typed into it.
        requireNoBox();
        typeText(text::mid(text, letter, 1));
    }
    return *this;
}

GridProbe& GridProbe::sortBy(std::string_view heading) {
    const Table grid = enter("sort by " + inQuotes(heading));
    QHeaderView& header = *grid.view->horizontalHeader();
    const int column = grid.column(heading);
    // Measured in the header's viewport, so sideways scrolling is already counted: a column at 120
    // with a width of 80 is clicked at 160.
    const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
    test::click(header.viewport(), {middle, header.height() / 2});
    return *this;
}

// Unlike `select`, this clicks the very cell asked for, so a click on a tick may change it.
GridProbe& GridProbe::click(int row, std::string_view heading) {
    const Table grid = enter("click row " + std::to_string(row) + " under " + inQuotes(heading));
    grid.click(grid.index(row, grid.column(heading)));
    return *this;
}

GridProbe& GridProbe::menu(std::string_view item) {
    enter("open the menu");
    perform([view = table().view] {
        // Sent as if from the keyboard, so no mouse position or row under it is needed; the menu
        // is asked for at the view's top left corner. The event can live on the stack, as
        // `sendEvent` delivers it before returning.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, view->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(view, &event);
    });
    // The menu may run a loop of its own while it is open, so opening and picking are two steps:
    // `perform` comes back while it waits, and `pick` then finds it.
    pick(item);
    return *this;
}

}  // namespace sp::test
