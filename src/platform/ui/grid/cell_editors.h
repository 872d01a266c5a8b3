#pragma once

#include "platform/ui/fields.h"
#include "platform/ui/grid/grid_impl.h"

namespace sp::qt {

/// The fields of an editable grid. The one that belongs to the current cell's column lies over that cell.
class CellEditors {
public:
    explicit CellEditors(GridImpl& grid) : grid_(grid) {}

    void add(int column, Pole& field, std::function<void(int)> load, std::function<void(int)> store);

    /// Opens the current cell's field on the value that its row holds.
    void follow();
    /// The cells have moved or changed size.
    void place();
    /// The grid has got the focus, which belongs to its open field.
    void entered();
    bool handleKey(Key key);

private:
    struct Editor {
        Pole* field;
        QPointer<QWidget> widget;
        std::function<void(int)> load;
    };

    void move(Key key);

    GridImpl& grid_;
    std::map<int, Editor> editors_;
    /// The open field, and the index in `rows()` of the row it edits.
    Editor* open_ = nullptr;
    int openIndex_ = -1;
};

}  // namespace sp::qt
