#pragma once

namespace sp {

/// Gives a storage that nobody has worked in a warehouse, units of measure, and payment and transport forms.
void setUpNewFirm();

/// Checks the warehouse that this workstation remembers against the open firm, where it may have been renamed or
/// deleted, or never have existed; failing that, the first one becomes current.
void settleDefaultWarehouse();

}  // namespace sp
