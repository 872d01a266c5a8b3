#pragma once

// Grids. They compute only the cells on show, sort by a click on a heading, find by typing, and let the user move,
// size and hide columns. Rows count from 0.

#include <concepts>
#include <functional>

#include "platform/storage/query.h"
#include "platform/ui/control.h"

namespace sp {

/// What a cell shows. Numbers stand right with a decimal comma; a logical is a tick.
struct Cell {
    Cell() = default;
    Cell(std::string text) : value(std::move(text)) {}
    Cell(const char* text) : value(std::string(text)) {}
    Cell(std::string_view text) : value(std::string(text)) {}
    Cell(int number) : value(number) {}
    Cell(Decimal amount) : value(amount) {}
    /// With decimals of its own, in place of the column's.
    Cell(Decimal amount, int decimals) : value(amount), decimals(decimals) {}
    Cell(Date date) : value(date) {}
    Cell(bool ticked) : value(ticked) {}

    Value value;
    int decimals = -1;
};

struct ColumnOptions {
    /// The name by which code and a stored layout know the column; by default its first heading.
    std::string id;
    int decimals = 2;
    /// A text that stands right, like a number.
    bool right = false;
    /// Hidden until the user asks for it.
    bool hidden = false;
    bool frozen = false;
    /// Added up on the printout.
    bool summed = false;
    /// The cells' background where the row has none of its own.
    std::optional<Color> background;
    /// Over a query, what a click on the heading sorts by; a field's column sorts by its field.
    std::vector<SortKey> order;
};

/// The cell of a memory grid's "Lp" column: the row's place in the order given, from 1, whatever the sort. The empty
/// row of a grid without rows is row 1.
struct RowNumber {};
inline constexpr RowNumber rowNumber;

/// How a column gets its cell out of a row: a table's field, a struct's member, a function of the row, or a function
/// of the row and the one above it (null for the first); or the grid numbers its rows in it.
template <class R>
struct CellOf {
    CellOf(RowNumber) : numbers(true) {}
    template <class T>
    CellOf(const Field<T>& field) : read([field](const R& row, const R*) { return Cell(row[field]); }), field(field) {}
    template <std::invocable<const R&> Reader>
    CellOf(Reader reader)
        : read([reader = std::move(reader)](const R& row, const R*) { return Cell(std::invoke(reader, row)); }) {}
    template <std::invocable<const R&, const R*> Reader>
    CellOf(Reader reader)
        : read([reader = std::move(reader)](const R& row, const R* above) { return Cell(reader(row, above)); }) {}

    std::function<Cell(const R&, const R*)> read;
    std::optional<AnyField> field;
    bool numbers = false;
};

template <class R>
struct Column {
    /// '\n' starts another line.
    std::string heading;
    /// In characters; a heading always fits.
    int width;
    CellOf<R> cell;
    ColumnOptions options;
};

/// A column with its row type erased; only the framework handles it.
struct AnyColumn {
    using Reader = std::function<Cell(const void* row, const void* above)>;

    template <class R>
    static Reader reader(CellOf<R> cell) {
        return [read = std::move(cell.read)](const void* row, const void* above) {
            return read(*static_cast<const R*>(row), static_cast<const R*>(above));
        };
    }
    template <class R>
    static AnyColumn of(Column<R> column) {
        const bool numbers = column.cell.numbers;
        return {std::move(column.heading), column.width, column.cell.field, reader(std::move(column.cell)),
                std::move(column.options), numbers};
    }

    std::string heading;
    int width = 0;
    std::optional<AnyField> field;
    Reader read;
    ColumnOptions options;
    /// It holds the row numbers, so the empty row reads 1 in it.
    bool numbers = false;
};

struct RowColors {
    std::optional<Color> text;
    std::optional<Color> background;
};

/// A grid as shown, as text: for printing.
struct GridContents {
    struct Heading {
        std::string text;
        int width = 0;
        bool right = false;
    };
    std::vector<Heading> headings;
    std::vector<std::vector<std::string>> rows;
    /// The grid's total row, or the sums of its summed columns; empty when it has neither.
    std::vector<std::string> totals;
};

/// What all grids share.
class Grid : public Control {
public:
    ~Grid() override;

    /// A total row counts.
    int rowCount() const;
    bool jestPusta() const;
    /// -1 when empty.
    int position() const;
    void setPosition(int row);
    void skoczNaKoniec();
    /// Re-reads and repaints, keeping the current row, or else its place.
    void refreshAll();
    /// Works the cells out again from the rows it has.
    void redraw();

    /// A column hidden here stays hidden, whatever the user chose.
    void showColumn(std::string_view id, bool on = true);
    void ustawNaglowek(std::string_view id, std::string_view heading);
    void indeksuj(std::string_view id);
    /// The column that sorts the rows; empty for none.
    std::string sortedBy() const;
    /// Applies the layout stored under the key, and stores it when the grid goes.
    void rememberLayout(std::string_view key);

    GridContents contents() const;

    /// Enter or a double click on a row.
    Action itemSelected;
    /// Another row has become current, or the rows were re-read. Runs once, after the action that did it.
    Action itemMarked;
    Action onInsert;
    Action onDelete;

protected:
    explicit Grid(std::unique_ptr<Impl> impl);

    void clearColumns();
    void addAnyColumn(AnyColumn column);
};

/// A grid over a query. It reads page by page, and again whenever its window regains the focus.
class ProstaPrzegladarka : public Grid {
public:
    ProstaPrzegladarka();

    void setColumns(std::vector<Column<Row>> columns);
    void addColumn(Column<Row> column);
    /// A sort that the user chose goes before the query's own.
    void setQuery(const Query& query);
    /// The rows as they are shown, sort included.
    Query query() const;

    /// A copy, read afresh, which stays good whatever the grid does next.
    std::optional<Row> current() const;
    /// Goes to the first row that meets the condition; false, staying put, when there is none.
    bool seek(const Condition& condition);
    bool goTo(RowId id);

    /// An action on the current row, which does nothing in an empty grid.
    Action onCurrent(std::function<void(const Row&)> action);

    std::function<RowColors(const Row&)> colorBlock;
};

/// The part of `Przegladarka` that does not depend on the type of its rows.
class MemoryGrid : public Grid {
public:
    /// The current row's index in `rows()`; -1 when there is none.
    int currentIndex() const;
    /// Without rows, the grid shows a single empty row, numbered 1 where it numbers its rows, so that a pane of lines
    /// never stands bare. It is no row: the grid still counts none, has no current row and prints none, and neither
    /// Enter nor a double click on it does anything.
    void showEmptyRow(bool on = true);
    /// When the rows read again are fewer than the current row's place, and that row is not among them, the cursor
    /// goes to the last row; with this, to the first.
    void firstRowWhenPlaceGone(bool on = true);

    struct Access {
        std::function<int()> count;
        std::function<const void*(int index)> row;
        std::function<bool(const void*)> passes;
        /// Makes the total row of these rows; null when the grid has none.
        std::function<const void*(const std::vector<int>& shown)> total;
        std::function<RowColors(const void*)> colors;
    };

protected:
    explicit MemoryGrid(Access access);

    void rowsReplaced();
    const std::vector<int>& shownIndexes() const;
    bool seekIndex(const std::function<bool(int index)>& test);
};

/// A grid over rows in memory: a report's work table, or the lines of one document.
template <class R>
class Przegladarka : public MemoryGrid {
public:
    Przegladarka()
        : MemoryGrid({[this] { return static_cast<int>(rows_.size()); },
                      [this](int index) -> const void* { return &rows_[index]; },
                      [this](const void* row) { return !filter_ || filter_(*static_cast<const R*>(row)); },
                      [this](const std::vector<int>& shown) -> const void* {
                          return total_ ? &totalRow_.emplace(total_(pointers(shown))) : nullptr;
                      },
                      [this](const void* row) {
                          return colorBlock ? colorBlock(*static_cast<const R*>(row)) : RowColors{};
                      }}) {}

    void setColumns(std::vector<Column<R>> columns) {
        clearColumns();
        for (Column<R>& column : columns) addColumn(std::move(column));
    }
    void addColumn(Column<R> column) {
        if (column.cell.numbers) column.cell.read = [this](const R& row, const R*) { return numberOf(row); };
        addAnyColumn(AnyColumn::of(std::move(column)));
    }

    /// Keeps the filter, the sort and, if it can, the position.
    void setRows(std::vector<R> rows) {
        rows_ = std::move(rows);
        rowsReplaced();
    }
    /// All of them, in the order given, whatever is filtered or sorted.
    const std::vector<R>& rows() const { return rows_; }
    /// Those that pass the filter, in the order on show, without the total row.
    std::vector<const R*> shown() const { return pointers(shownIndexes()); }
    /// Empty for none.
    void setFilter(std::function<bool(const R&)> filter) {
        filter_ = std::move(filter);
        refreshAll();
    }
    /// A last, highlighted row made from the rows on show, whenever they change.
    void setTotalRow(std::function<R(const std::vector<const R*>&)> total) {
        total_ = std::move(total);
        refreshAll();
    }

    /// A copy; nothing in an empty grid and on the total row.
    std::optional<R> current() const {
        const int index = currentIndex();
        return index < 0 ? std::nullopt : std::optional<R>(rows_[index]);
    }
    void replace(int index, R row) {
        rows_.at(index) = std::move(row);
        refreshAll();
    }
    bool seek(const std::function<bool(const R&)>& test) {
        return seekIndex([&](int index) { return test(rows_[index]); });
    }
    Action onCurrent(std::function<void(const R&)> action) {
        return [this, action = std::move(action)] {
            if (const std::optional<R> row = current()) action(*row);
        };
    }

    std::function<RowColors(const R&)> colorBlock;

private:
    /// None on the total row, which is not one of `rows_`.
    Cell numberOf(const R& row) const {
        const std::less<const R*> before;
        const R* first = rows_.data();
        if (before(&row, first) || !before(&row, first + rows_.size())) return {};
        return static_cast<int>(&row - first) + 1;
    }

    std::vector<const R*> pointers(const std::vector<int>& indexes) const {
        std::vector<const R*> found;
        found.reserve(indexes.size());
        for (const int index : indexes) found.push_back(&rows_[index]);
        return found;
    }

    std::vector<R> rows_;
    std::function<bool(const R&)> filter_;
    std::function<R(const std::vector<const R*>&)> total_;
    std::optional<R> totalRow_;
};

}  // namespace sp
