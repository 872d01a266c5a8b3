#pragma once

#include <string>
#include <vector>

#include "conversion/draft.h"

namespace sp {

/// Whether the stock covers the lines of a document about to be made. It takes no lock: storing the lines checks again.
struct StockCheck {
    /// Lines of one item count together. `reserved` says that the goods are reserved for these lines; then no
    /// reservation stands in their way.
    StockCheck(const std::vector<DraftLine>& lines, bool reserved);

    /// When something is short, lists it in an error saying that the document cannot be `verb`-ed, and answers false.
    bool suffices(std::string_view verb) const;

    /// Also true without lines, and in a firm that keeps no stock.
    bool lTylkoUslugi = true;
    /// A text for each item that is short, in the order of the lines.
    std::vector<std::string> shortages;
};

}  // namespace sp
