/*
 * Lays form fields over the current cell of a grid, so that rows are edited in place. `follow`
 * picks the field of the current column, loads it from the current row and records both in `open_`
 * and `openIndex_`, on which storing and placing depend. Keys pressed in a field come back through
 * `handleKey`, which commits the pending edit before `move` changes the view's current cell; the
 * view answers that change by calling `follow` again.
 */
#include "platform/ui/grid/cell_editors.h"

#include <QApplication>
#include <QHeaderView>
#include <QShortcut>

#include "platform/ui/editable_grid.h"
#include "platform/ui/grid/grid_view.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/window_impl.h"
#include "platform/values/text.h"

namespace sp {

void attachCellEditor(MemoryGrid& grid, std::string_view column, Pole& editor, std::function<void(int)> load,
                      std::function<void(int)> store) {
    qt::GridImpl& impl = qt::gridImpl(grid);
    if (!impl.editors) impl.editors = std::make_shared<qt::CellEditors>(impl);
    impl.editors->add(impl.columnIndex(column), editor, std::move(load), std::move(store));
}

namespace qt {

void CellEditors::add(int column, Pole& field, std::function<void(int)> load, std::function<void(int)> store) {
    GridView& view = grid_.view();
    QWidget* widget = field.impl().widget;
    // As a child of the viewport the field takes its geometry straight from `cellRect` and is
    // clipped to the area of the cells.
    widget->setParent(view.viewport());
    widget->setAutoFillBackground(true);
    field.hide();
    field.tabStop(false);
    field.setLabel(text::replace(grid_.columns[column].heading, "\n", " "));
    field.setBackground({250, 250, 150});
    field.onKey = [this](Key key) { return handleKey(key); };
    field.bZmiana = [this, store = std::move(store)] {
        // The index is read when the change happens, so the value goes to the row opened last;
        // with no row open it is -1 and nothing is stored.
        if (openIndex_ >= 0) store(openIndex_);
    };
    // Shift+Tab would go back to the grid, which hands the focus to the field again.
    const auto leave = [this] {
        Window::Impl& window = grid_.window()->impl();
        if (!commitPendingEdit()) return;
        window.focus = grid_.widget;
        window.moveFocus(false);
    };
    new QShortcut(Qt::SHIFT | Qt::Key_Tab, widget, widget, leave, Qt::WidgetWithChildrenShortcut);
    // A map leaves its entries where they are when others are added, so `open_` may point at one.
    editors_[column] = {&field, widget, std::move(load)};
    view.verticalHeader()->setDefaultSectionSize(std::max(view.verticalHeader()->defaultSectionSize(), pixels(20) + 1));
}

void CellEditors::follow() {
    GridView& view = grid_.view();
    const int index = static_cast<MemoryGrid&>(grid_.grid()).currentIndex();
    const auto found = editors_.find(view.currentIndex().column());
    Editor* const wanted = index < 0 || found == editors_.end() ? nullptr : &found->second;
    // Both members change before `load` runs, so a change reported during loading is stored to the
    // new row, not to the former one.
    Editor* const former = std::exchange(open_, wanted);
    const bool moved = former != wanted || index != openIndex_;
    // Asked before fields are shown or hidden, since that can itself move the focus.
    const bool focused = view.hasFocus() || view.isAncestorOf(QApplication::focusWidget());
    openIndex_ = index;
    view.viewport()->update();

    if (wanted) {
        wanted->load(index);
        wanted->field->show();
        view.revealColumn(found->first);
        place();
    }
    // A refresh while the focus is elsewhere must not pull it into the grid.
    if (focused && moved) {
        if (wanted) {
            entered();
        } else {
            grid_.grid().setInputFocus();
        }
    }
    // Hidden last, when the focus has already gone to the new field or to the grid; Qt would
    // otherwise pass it on by itself.
    if (former && former != wanted) former->field->hide();
}

void CellEditors::place() {
    if (!open_ || !open_->widget) return;
    const QModelIndex current = grid_.view().currentIndex();
    if (current.isValid()) open_->widget->setGeometry(grid_.view().cellRect(current.row(), current.column()));
}

void CellEditors::entered() {
    if (!open_ || !open_->widget) return;
    open_->field->setInputFocus();
}

// True even when the edit cannot be committed and the cell stays, so that the grid does not act on
// the key as well.
bool CellEditors::handleKey(Key key) {
    constexpr Key moves[] = {Key::Left, Key::Right, Key::Enter, Key::Up, Key::Down, Key::PageUp, Key::PageDown};
    if (std::ranges::find(moves, key) == std::end(moves)) return false;
    grid_.fire([this, key] {
        if (commitPendingEdit()) move(key);
    });
    return true;
}

void CellEditors::move(Key key) {
    GridView& view = grid_.view();
    const std::vector<int> columns = grid_.shownColumns();
    const int width = static_cast<int>(columns.size());
    const int rows = grid_.rows().count();
    if (rows == 0 || width == 0) return;
    int row = grid_.rows().position();
    // A current column that is not on show is found at `width`, which the remainder turns into
    // place 0.
    int place = static_cast<int>(std::ranges::find(columns, view.currentIndex().column()) - columns.begin()) % width;

    if (key == Key::Left || key == Key::Right || key == Key::Enter) {
        // The cells count as one line, row after row. With 3 columns, Right from row 1, place 2
        // gives cell 6, which is row 2, place 0; the clamp stops at both ends of the grid.
        const int cell = std::clamp(row * width + place + (key == Key::Left ? -1 : 1), 0, rows * width - 1);
        row = cell / width;
        place = cell % width;
    } else {
        const int step = key == Key::Up || key == Key::Down ? 1 : view.viewport()->height() / view.rowHeight(0);
        row = std::clamp(row + (key == Key::Up || key == Key::PageUp ? -step : step), 0, rows - 1);
    }
    view.setCurrentIndex(view.model()->index(row, columns[place]));
}

}  // namespace qt
}  // namespace sp
