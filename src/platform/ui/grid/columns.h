#pragma once

#include <map>

#include "platform/ui/grid.h"

namespace sp {

/// A grid's column with its state; sizes are in pixels.
struct GridColumn : AnyColumn {
    explicit GridColumn(AnyColumn column);

    /// Broken in two when it is longer than the column.
    std::string shownHeading() const;

    /// Not hidden by `showColumn`.
    bool allowed = true;
    /// The widest cell met since the rows were read.
    int widestCell = 0;
    /// It holds figures or dates, which are never cut short.
    bool rigid = false;
};

/// What the user has made of a grid's columns, by their ids.
struct ColumnLayout {
    static ColumnLayout parse(std::string_view stored);
    std::string toString() const;

    std::vector<std::string> order;
    std::map<std::string, bool> shown;
    /// In the framework's units.
    std::map<std::string, int> widths;
};

struct WidthNeed {
    /// Never narrower.
    int least = 0;
    /// Enough for the cells on show.
    int content = 0;
    /// As declared.
    int wanted = 0;
    /// It takes the room that is left over.
    bool grows = false;
};

/// Widths that fill the room. When it is short, unused width goes first, then texts are cut, and only then do the
/// columns overflow it.
std::vector<int> shareWidth(const std::vector<WidthNeed>& needs, int room);

}  // namespace sp
