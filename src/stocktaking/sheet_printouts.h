#pragma once

// Previews of the sheets, with room for the signatures of those who counted. `scope` is the line under the title.

#include "stocktaking/sheet.h"

namespace sp {

/// The sheet that is taken to the shelves, or the same filled in, with the differences and their worth.
void drukujMRemanent(const Query& rows, const std::string& scope, bool filled);
void drukujMArkusz(const Query& rows, const std::string& scope);
/// Ends with the sums of each VAT rate.
void drukujMArkuszDlaCelowVat(const Query& rows, const std::string& scope);

}  // namespace sp
