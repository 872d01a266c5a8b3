/*
 * Stands between the source of a grid's rows and its view, and puts work off until it is needed.
 * `invalidate` only marks the rows stale; the next call of `rows` reads them through `load`, which
 * drops the cached cells and gives the view the new count and position. Changes of the current row
 * are reported by `settle`, which is queued once however many changes ask for it. Cells and
 * colours are worked out when the view asks for them and kept in `shownRows_`.
 */
#include "platform/ui/grid/grid_impl.h"

#include <QTimer>

#include "platform/files/preferences.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid/cell_editors.h"
#include "platform/ui/grid/grid_view.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"
#include "platform/values/text.h"

namespace sp::qt {
namespace {

constexpr std::size_t rowsKeptShown = 500;
/// After so many milliseconds a letter starts another search.
constexpr int typingPause = 2000;
constexpr Color totalRowColor{255, 246, 204};

}  // namespace

GridImpl::GridImpl(std::unique_ptr<GridRows> rows, bool rereadsOnFocus)
    : Impl(ControlKind::Grid, new GridView), rows_(std::move(rows)), rereadsOnFocus_(rereadsOnFocus) {
    // The view is attached here because it is created before this object's own members exist.
    view().attach(*this);
}

GridImpl::~GridImpl() = default;

GridView& GridImpl::view() const {
    return static_cast<GridView&>(*widget);
}

GridRows& GridImpl::rows() {
    if (stale_) load([this] { rows_->read(); });
    // Asked after the read, so that it speaks of the rows as they now stand.
    if (rows_->misplaced()) load([this] { rows_->makeExact(); });
    return *rows_;
}

GridRows& GridImpl::countedRows() {
    if (!rows().exact()) load([this] { rows_->makeExact(); });
    return *rows_;
}

void GridImpl::load(const Action& read) {
    // A read that asks for the rows again gets them as they are, instead of starting a second read
    // inside the first.
    if (loading_) return;
    loading_ = true;
    // Cleared before the read: a call of `invalidate` during it still counts, and a read that
    // fails is not repeated at each paint.
    stale_ = false;
    std::exception_ptr failure;
    try {
        read();
    } catch (...) {
        // Held back until the view has been told what rows there are, then passed on to the
        // caller.
        failure = std::current_exception();
    }
    loading_ = false;
    shownRows_.clear();
    if (widget) {
        view().showRows(shownCount(), shownPosition(), std::exchange(reveal_, false));
        // The first read before the window's first focus sets the flag at once. When the event
        // loop runs again, the flag stays only if this window is on top; otherwise the coming
        // focus reads the rows anew.
        if (!opened_ && !std::exchange(readAtOpening_, true)) {
            QTimer::singleShot(0, widget, [this] { readAtOpening_ = window() == topWindow(); });
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void GridImpl::invalidate() {
    stale_ = true;
    // Another record may now stand at the same position, so the handlers are told even if the
    // number of the row does not change.
    markDue_ = true;
    settleLater();
    if (widget) view().viewport()->update();
}

void GridImpl::invalidateAndReveal() {
    reveal_ = true;
    invalidate();
}

void GridImpl::redraw() {
    // Texts and colours are worked out again from the rows already read; the source is not asked
    // to read.
    shownRows_.clear();
    if (widget) view().viewport()->update();
}

void GridImpl::moveTo(int row) {
    const int former = rows().position();
    rows_->moveTo(row);
    // Done even if the position stays the same, as the view's own current row may differ from it.
    if (widget) view().showCurrent(shownPosition());
    if (rows_->position() == former) return;
    markDue_ = true;
    settleLater();
}

void GridImpl::settleLater() {
    if (std::exchange(settleDue_, true)) return;
    later([this, alive = widget] {
        // Checked before a member is touched, because the grid may be gone by the time this runs.
        if (!alive) return;
        // Cleared before settling, so that a handler can ask for another round.
        settleDue_ = false;
        guard(window(), [this] { settle(); });
    });
}

void GridImpl::settle() {
    const bool marked = std::exchange(markDue_, false);
    const int position = rows().position();
    if (editors) editors->follow();
    // `fetch` also asks to settle, merely to have misplaced rows put right; no handler is called
    // for that.
    if (!marked) return;
    if (follower) follower();
    // A copy is called, so the handler may replace `itemMarked` while it runs.
    if (const Action itemMarked = grid().itemMarked) itemMarked();
    // A handler that refreshes its own grid must not call itself for ever.
    if (markDue_ && rows().position() == position) markDue_ = false;
}

void GridImpl::quietly(const Action& action) {
    try {
        action();
    } catch (...) {
        // The flag is not cleared again: after the first failure the later ones are dropped, or
        // each repaint of a bad cell would bring another message.
        if (std::exchange(failureShown_, true)) return;
        later([this, alive = widget, failure = std::current_exception()] {
            if (alive) guard(window(), [failure] { std::rethrow_exception(failure); });
        });
    }
}

GridImpl::ShownRow& GridImpl::shownRow(int row) {
    // This ends the life of references that `cell` has returned, so a caller must finish with one
    // before asking for the next.
    if (shownRows_.size() > rowsKeptShown) shownRows_.clear();
    ShownRow& shown = shownRows_[row];
    shown.cells.resize(columns.size());
    return shown;
}

GridRows::Handle GridImpl::fetch(int row) {
    GridRows::Handle found = rows_->row(row);
    // The rows are not put right on the spot, since a paint may be under way; `settle` does it
    // through `rows`.
    if (rows_->misplaced()) settleLater();
    return found;
}

const ShownCell& GridImpl::cell(int row, int column) {
    if (const auto& known = shownRow(row).cells[column]) return *known;
    ShownCell made{"?"};
    quietly([&] {
        const GridColumn& source = columns[column];
        const GridRows::Handle own = fetch(row);
        // A row that is not there gives blank cells, except that the empty row shows 1 in a column
        // of numbers.
        if (!own && !(showsEmptyRow() && source.numbers)) return made.text.clear();
        // A column may work out its value from the row above as well. A total row gets none, and
        // for row 0 the source is asked for row -1.
        const GridRows::Handle above = !own || rows_->isTotal(row) ? nullptr : fetch(row - 1);
        // The empty row stands where the first row would.
        const Cell value = own ? source.read(own.get(), above.get()) : Cell(row + 1);
        made.text = toQt(cellText(value, source.options.decimals));
        made.right = source.options.right || isFigure(value);
        made.tick = std::holds_alternative<bool>(value.value);
        // A column set to the right by its options counts as rigid too, whatever it holds.
        made.rigid = made.right || made.tick || std::holds_alternative<Date>(value.value);
    });
    // Looked up again instead of kept from the start, in case reading the value has cleared the
    // cache.
    return shownRow(row).cells[column].emplace(std::move(made));
}

RowColors GridImpl::colors(int row) {
    if (const auto& known = shownRow(row).colors) return *known;
    RowColors made;
    quietly([&] {
        if (const GridRows::Handle own = fetch(row)) made = rows_->colors(own.get());
    });
    // The source's own background wins over that of totals.
    if (rows_->isTotal(row) && !made.background) made.background = totalRowColor;
    return shownRow(row).colors.emplace(made);
}

int GridImpl::columnIndex(std::string_view id) const {
    // Line breaks count as spaces, so a column whose heading is broken in two can be named in one
    // line.
    const std::string wanted = text::replace(id, "\n", " ");
    for (int i = 0; i < std::ssize(columns); ++i) {
        if (text::replace(columns[i].options.id, "\n", " ") == wanted) return i;
    }
    throw std::logic_error("The grid has no column " + wanted);
}

bool GridImpl::columnShown(int column) const {
    const GridColumn& own = columns[column];
    const auto chosen = layout.shown.find(own.options.id);
    // The user's choice overrides `hidden` but cannot bring back a column that is not allowed.
    return own.allowed && (chosen == layout.shown.end() ? !own.options.hidden : chosen->second);
}

std::vector<int> GridImpl::columnOrder() const {
    // A column that the stored layout does not know follows the one declared before it.
    std::vector<std::pair<bool, long>> ranks;
    // With A, B, C declared and "C, A" stored, A gets 1, B takes over that 1 and C gets 0, so the
    // order is C, A, B. Unknown columns before the first known one keep -1 and lead.
    long rank = -1;
    for (const GridColumn& column : columns) {
        const auto stored = std::ranges::find(layout.order, column.options.id);
        if (stored != layout.order.end()) rank = stored - layout.order.begin();
        // False sorts before true, which puts the frozen columns first whatever their rank. The
        // view's painting loops rely on that.
        ranks.emplace_back(!column.options.frozen, rank);
    }
    std::vector<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ranks[a] < ranks[b]; });
    return order;
}

std::vector<int> GridImpl::shownColumns() const {
    std::vector<int> order = columnOrder();
    std::erase_if(order, [this](int column) { return !columnShown(column); });
    return order;
}

void GridImpl::addColumn(AnyColumn column) {
    GridColumn added(std::move(column));
    // Layouts go by id, so two columns must not share one: a second "Suma" becomes "Suma'".
    const auto sameId = [&](const GridColumn& other) { return other.options.id == added.options.id; };
    while (std::ranges::any_of(columns, sameId)) added.options.id += '\'';
    columns.push_back(std::move(added));
    columnsChanged();
}

void GridImpl::clearColumns() {
    // Undone while the columns still exist, or `sortColumn` would name one that is gone.
    if (sortColumn >= 0) sortBy(-1, false);
    columns.clear();
    columnsChanged();
}

void GridImpl::columnsChanged() {
    shownRows_.clear();
    if (widget) view().showColumns();
}

void GridImpl::layoutEdited() {
    for (const int column : columnOrder()) {
        const std::string& id = columns[column].options.id;
        if (std::ranges::find(layout.order, id) == layout.order.end()) layout.order.push_back(id);
    }
    layoutEdited_ = true;
}

void GridImpl::useLayout(std::string_view key) {
    layoutKey_ = "columns/" + std::string(key);
    layout = ColumnLayout::parse(preferences::get(layoutKey_).value_or(""));
    columnsChanged();
}

void GridImpl::layoutKeyGiven(const std::string& key) {
    // A layout key set earlier by `useLayout` wins over the one given here.
    if (layoutKey_.empty()) useLayout(key);
}

void GridImpl::windowClosing() {
    // Written only after a change by the user, so just opening and closing a window leaves the
    // stored layout alone.
    if (std::exchange(layoutEdited_, false) && !layoutKey_.empty()) preferences::set(layoutKey_, layout.toString());
}

void GridImpl::windowFocused() {
    // Skips the first focus alone, and only if the rows were read for it; later ones go on.
    if (!std::exchange(opened_, true) && readAtOpening_) return;
    if (rereadsOnFocus_) {
        invalidate();
    } else {
        redraw();
    }
}

void GridImpl::sortBy(int column, bool descending) {
    if (column < 0 || rows_->canSort(columns[column])) {
        sortColumn = column;
        sortDescending = descending;
        rows_->sort(column < 0 ? nullptr : &columns[column], descending);
        endTypeAhead();
        invalidateAndReveal();
    }
    // Needed even when the column cannot be sorted: Qt has already moved the sort mark to the
    // clicked heading, and this puts it back.
    columnsChanged();
}

void GridImpl::headingClicked(int column) {
    // The rows of an editable grid keep their places.
    if (editors) return columnsChanged();
    // Clicks on the same heading go from ascending to descending and back; another heading starts
    // ascending.
    fire([=, this] { sortBy(column, column == sortColumn && !sortDescending); });
}

void GridImpl::showHeadingMenu() {
    const auto editing = [this](Action edit) {
        return [this, edit = std::move(edit), alive = widget] {
            if (!alive) return;
            edit();
            layoutEdited();
            columnsChanged();
        };
    };
    // The last column on show cannot be switched off, as its entry is disabled.
    const bool lastOne = shownColumns().size() == 1;
    std::vector<MenuItem> items;
    for (const int column : columnOrder()) {
        const GridColumn& own = columns[column];
        if (!own.allowed || text::blank(own.heading)) continue;
        const bool on = columnShown(column);
        items.push_back({text::replace(own.heading, "\n", " "),
                         editing([this, id = own.options.id, on] { layout.shown[id] = !on; }), !(on && lastOne), on});
    }
    items.emplace_back();
    // After the reset `layoutEdited` fills in the declared order, so that order is what gets
    // saved, without widths or choices.
    items.push_back({"Przywróć domyślny układ", editing([this] { layout = {}; })});
    popUpMenu(std::move(items));
}

/// The sorted column, or else the first that holds texts.
int GridImpl::searchedColumn() {
    if (sortColumn >= 0) return sortColumn;
    const std::vector<int> shown = shownColumns();
    for (const int column : shown) {
        if (rows_->ordersItself(columns[column])) return column;
    }
    for (const int column : shown) {
        // Judged by the current row's cell alone.
        if (!cell(rows_->position(), column).rigid) return column;
    }
    return shown.empty() ? -1 : shown.front();
}

bool GridImpl::typeAhead(const QKeyEvent& event) {
    // After the pause the letter begins a new search instead of extending the old one.
    if (!typed_.isEmpty() && sinceTyped_.hasExpired(typingPause)) endTypeAhead();
    const QString letter = event.text();
    if (event.key() == Qt::Key_Backspace && !typed_.isEmpty()) {
        typed_.chop(1);
    } else if (!letter.isEmpty() && letter[0].isPrint() && !(typed_.isEmpty() && letter == " ")) {
        typed_ += letter;
    } else {
        return false;
    }
    bool found = false;
    fire([&] {
        const int column = rows().count() == 0 || typed_.isEmpty() ? -1 : searchedColumn();
        found = column >= 0 && rows_->findStart(columns[column], fromQt(typed_));
        if (found) invalidateAndReveal();
    });
    // Started after the search, so that a slow one does not use up the pause.
    sinceTyped_.start();
    view().showTyped(typed_, found, typingPause);
    // True even if nothing was found, because the key was still part of the search.
    return true;
}

void GridImpl::endTypeAhead() {
    typed_.clear();
    if (widget) view().showTyped({}, false, 0);
}

void GridImpl::activate() {
    fire([this] {
        const Action itemSelected = grid().itemSelected;
        if (itemSelected && rows().count() > 0) itemSelected();
    });
}

bool GridImpl::handleKey(Key key) {
    if (key == Key::None) return false;
    // Within a running search a space belongs to the text, so it is left for `typeAhead` and does
    // not toggle a mark.
    if (key == Key::Space && !typed_.isEmpty() && !sinceTyped_.hasExpired(typingPause)) return false;
    endTypeAhead();
    // The fields come first: in an editable grid Enter goes to the next cell and does not select
    // the item.
    if (editors && editors->handleKey(key)) return true;

    Action action;
    if (key == Key::Enter && grid().itemSelected) action = [this] { activate(); };
    if (key == Key::Insert) action = grid().onInsert;
    if (key == Key::Delete) action = grid().onDelete;
    if (key == Key::Space) action = toggleMark;
    if (action) fire(action);
    return action != nullptr;
}

}  // namespace sp::qt
