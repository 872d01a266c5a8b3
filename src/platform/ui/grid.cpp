/*
 * Carries out the calls on a grid by passing them to the grid's `GridImpl`, which holds the
 * columns and the sort and reaches the rows through a `GridRows` source. The grid over a query
 * gives it `QueryRows`, the one over memory `MemoryRows`, and each casts the source back to its
 * own kind. A change of data or place is first told to the source, and only then is the grid
 * invalidated. Printing walks the same rows and turns their cells into text.
 */
#include "platform/ui/grid.h"

#include "platform/storage/storage.h"
#include "platform/ui/grid/grid_impl.h"
#include "platform/ui/grid/memory_rows.h"
#include "platform/ui/grid/query_rows.h"

namespace sp {
namespace {

using qt::gridImpl;

// The cast is unchecked. It holds because `ProstaPrzegladarka` builds its grid on a `QueryRows`,
// so only that class's calls may come here.
QueryRows& queryRows(GridRows& rows) {
    return static_cast<QueryRows&>(rows);
}

MemoryRows& memoryRows(GridRows& rows) {
    return static_cast<MemoryRows&>(rows);
}

/// Makes the row that `find` picks from the grid's query current; false, staying put, when it picks none.
bool goToFound(const Grid& grid, const std::function<std::optional<Row>(const Query&)>& find) {
    QueryRows& rows = queryRows(gridImpl(grid).source());
    // Without a query `find` is not run at all, and the search counts as having found nothing.
    std::optional<Row> found = rows.hasQuery() ? find(rows.query()) : std::nullopt;
    if (!found) return false;
    rows.want(std::move(*found));
    gridImpl(grid).invalidateAndReveal();
    return true;
}

/// The sum of a column, with as many decimals as its cells have.
struct ColumnSum {
    // Whole numbers add to the amount but ask for no decimals; a `Decimal` raises them to its own
    // count, or to the column's when its own is -1. With column decimals of 2, cells 1,50 and
    // 2,1250 (own decimals 4) sum to 3,6250. Texts, dates and ticks add nothing.
    void add(const Cell& cell, int columnDecimals) {
        if (const auto* number = std::get_if<int>(&cell.value)) amount += *number;
        if (const auto* own = std::get_if<Decimal>(&cell.value)) {
            amount += *own;
            decimals = std::max(decimals, cell.decimals >= 0 ? cell.decimals : columnDecimals);
        }
    }

    Decimal amount;
    int decimals = 0;
};

}  // namespace

Grid::Grid(std::unique_ptr<Impl> impl) : Control(std::move(impl)) {}

Grid::~Grid() = default;

int Grid::rowCount() const {
    return gridImpl(*this).countedRows().count();
}

bool Grid::jestPusta() const {
    return gridImpl(*this).rows().count() == 0;
}

int Grid::position() const {
    return gridImpl(*this).countedRows().position();
}

void Grid::setPosition(int row) {
    // `countedRows` is called for its effect alone, before the move; row 0 does without it.
    if (row > 0) gridImpl(*this).countedRows();
    gridImpl(*this).moveTo(row);
}

void Grid::skoczNaKoniec() {
    gridImpl(*this).source().wantEnd();
    gridImpl(*this).invalidateAndReveal();
}

void Grid::refreshAll() {
    gridImpl(*this).invalidate();
}

void Grid::redraw() {
    gridImpl(*this).redraw();
}

void Grid::showColumn(std::string_view id, bool on) {
    qt::GridImpl& grid = gridImpl(*this);
    // `std::exchange` stores the new value and answers the old, so the columns are worked out
    // again only on a real change.
    if (std::exchange(grid.columns[grid.columnIndex(id)].allowed, on) != on) grid.columnsChanged();
}

void Grid::ustawNaglowek(std::string_view id, std::string_view heading) {
    qt::GridImpl& grid = gridImpl(*this);
    if (std::exchange(grid.columns[grid.columnIndex(id)].heading, heading) != heading) grid.columnsChanged();
}

void Grid::indeksuj(std::string_view id) {
    qt::GridImpl& grid = gridImpl(*this);
    // -1 stands for no sort column, and `sortedBy` answers it as an empty id, so its answer can be
    // passed back here.
    grid.sortBy(id.empty() ? -1 : grid.columnIndex(id), false);
}

std::string Grid::sortedBy() const {
    const qt::GridImpl& grid = gridImpl(*this);
    return grid.sortColumn < 0 ? "" : grid.columns[grid.sortColumn].options.id;
}

void Grid::rememberLayout(std::string_view key) {
    gridImpl(*this).useLayout(key);
}

void Grid::clearColumns() {
    gridImpl(*this).clearColumns();
}

void Grid::addAnyColumn(AnyColumn column) {
    gridImpl(*this).addColumn(std::move(column));
}

// `columns`, `sums`, the headings and the texts of each row share one index, that of the columns
// on show.
GridContents Grid::contents() const {
    qt::GridImpl& grid = gridImpl(*this);
    GridContents contents;
    std::vector<const GridColumn*> columns;
    for (const int index : grid.shownColumns()) {
        const GridColumn& column = grid.columns[index];
        columns.push_back(&column);
        contents.headings.push_back({column.heading, column.width, column.options.right});
    }

    std::vector<ColumnSum> sums(columns.size());
    grid.rows().walk([&](const void* row, const void* above) {
        std::vector<std::string>& texts = contents.rows.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const ColumnOptions& options = columns[i]->options;
            const Cell cell = columns[i]->read(row, above);
            texts.push_back(cellText(cell, options.decimals));
            // One figure is enough to turn the heading right, and later texts do not turn it back.
            if (isFigure(cell)) contents.headings[i].right = true;
            if (options.summed) sums[i].add(cell, options.decimals);
        }
        return true;
    });

    // A total row takes the place of the sums: when there is one, `summed` has no effect here.
    const GridRows::Handle total = grid.rows().total();
    if (!total && std::ranges::none_of(columns, [](const GridColumn* column) { return column->options.summed; })) {
        return contents;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnOptions& options = columns[i]->options;
        if (total) {
            contents.totals.push_back(cellText(columns[i]->read(total.get(), nullptr), options.decimals));
        } else {
            // With no rows there are no cells to take decimals from, so a column with 2 shows
            // 0,00. Whole numbers 3 and 4 show 7.
            const int decimals = contents.rows.empty() ? options.decimals : sums[i].decimals;
            contents.totals.push_back(options.summed ? sums[i].amount.fixed(decimals, ',') : "");
        }
    }
    return contents;
}

// The lambda looks at `colorBlock` on each call, so it may be assigned later. That member is
// constructed after the base, so the lambda must not run during construction.
ProstaPrzegladarka::ProstaPrzegladarka()
    : Grid(std::make_unique<qt::GridImpl>(
          std::make_unique<QueryRows>([this](const Row& row) { return colorBlock ? colorBlock(row) : RowColors{}; }),
          true)) {}

void ProstaPrzegladarka::setColumns(std::vector<Column<Row>> columns) {
    clearColumns();
    for (Column<Row>& column : columns) addColumn(std::move(column));
}

void ProstaPrzegladarka::addColumn(Column<Row> column) {
    // A `rowNumber` cell comes without a `read`; `Przegladarka::addColumn` supplies one, and
    // nothing does so here.
    if (column.cell.numbers) throw std::logic_error("A grid over a query does not number its rows");
    addAnyColumn(AnyColumn::of(std::move(column)));
}

void ProstaPrzegladarka::setQuery(const Query& query) {
    queryRows(gridImpl(*this).source()).setQuery(query);
    gridImpl(*this).invalidateAndReveal();
}

Query ProstaPrzegladarka::query() const {
    return queryRows(gridImpl(*this).source()).query();
}

std::optional<Row> ProstaPrzegladarka::current() const {
    const Row* shown = queryRows(gridImpl(*this).rows()).current();
    if (!shown) return std::nullopt;
    // A row that has just been deleted elsewhere is answered as shown: whoever writes to it learns that it is gone.
    std::optional<Row> stored = reread(*shown);
    return stored ? std::move(stored) : *shown;
}

bool ProstaPrzegladarka::seek(const Condition& condition) {
    return goToFound(*this, [&](const Query& query) { return query.where(condition).first(); });
}

// The id is looked up through the grid's own query, not straight in the table.
bool ProstaPrzegladarka::goTo(RowId id) {
    return goToFound(*this, [&](const Query& query) { return query.withId(id).first(); });
}

// The row is fetched when the action runs, not when it is made. The action holds `this`, so the
// grid must outlive it.
Action ProstaPrzegladarka::onCurrent(std::function<void(const Row&)> action) {
    return [this, action = std::move(action)] {
        if (const std::optional<Row> row = current()) action(*row);
    };
}

MemoryGrid::MemoryGrid(Access access)
    : Grid(std::make_unique<qt::GridImpl>(std::make_unique<MemoryRows>(std::move(access)), false)) {}

// The position is a place on show, which sort and filter shift; `indexAt` turns it into an index
// in the order given.
int MemoryGrid::currentIndex() const {
    const MemoryRows& rows = memoryRows(gridImpl(*this).rows());
    return rows.indexAt(rows.position());
}

void MemoryGrid::showEmptyRow(bool on) {
    gridImpl(*this).emptyRow = on;
    refreshAll();
}

void MemoryGrid::firstRowWhenPlaceGone(bool on) {
    memoryRows(gridImpl(*this).source()).firstRowWhenPlaceGone(on);
}

// Called once the new rows are in place. The source hears of the replacement before the refresh;
// `setFilter` and `replace` refresh without it.
void MemoryGrid::rowsReplaced() {
    memoryRows(gridImpl(*this).source()).replaced();
    refreshAll();
}

const std::vector<int>& MemoryGrid::shownIndexes() const {
    return memoryRows(gridImpl(*this).rows()).shown();
}

// The test gets indexes in the order given, while the position is a place on show. With rows 4, 0,
// 2 on show, a test that accepts index 0 sets position 1. Rows that are filtered out are not
// found.
bool MemoryGrid::seekIndex(const std::function<bool(int)>& test) {
    const std::vector<int>& shown = shownIndexes();
    const auto found = std::ranges::find_if(shown, test);
    if (found == shown.end()) return false;
    setPosition(static_cast<int>(found - shown.begin()));
    return true;
}

}  // namespace sp
