#pragma once

#include "stocktaking/sheet.h"

namespace sp {

/// What the user asks of a new sheet.
struct SheetRequest {
    SheetParameters parameters;
    /// See `LayerRules`.
    bool preventNegative = false;
    bool goods = true;
    bool fixedAssets = false;
    bool equipment = false;
};

/// Replaces the mode's sheet with the book stock of the day, in one step. A stocktaking starts as counted without
/// differences. The other sheets leave out the rows without quantity, which the totals answered still include.
SheetTotals prepareSheet(SheetMode mode, const SheetRequest& request);

}  // namespace sp
