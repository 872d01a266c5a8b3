#pragma once

// What the views of lines share: the dialogs of a line of a document or of an order, and the grids of their lines.

#include <functional>
#include <string>
#include <string_view>

#include "data/sections.h"
#include "platform/ui/control.h"
#include "platform/ui/fields.h"

namespace sp {

/// Takes the item's stock section for the dialog of one of its lines, which holds it while it is open. When another
/// workstation holds it, `refused` runs first (to drop a line that was only just inserted), then the refusal is shown
/// and the answer is empty.
std::optional<GoodsLock> lockForLineDialog(const GoodsKey& goods, const std::function<void()>& refused);

/// Puts the buttons of an item's sales (F6) and turnover (F7) histories into a line dialog's bottom right corner.
void addHistoryButtons(Panel& form, int formWidth, const GoodsKey& goods, const std::string& customer);

/// A caption of prices or values, followed by " netto" or " brutto" where VAT applies: in a firm that pays it, unless
/// `vat` says otherwise.
std::string withBasis(std::string_view caption, bool gross);
std::string withBasis(std::string_view caption, bool gross, bool vat);

/// A price field with the firm's decimals for prices, and this unit.
AmountFormat priceFormat(std::string unit, bool negative);

}  // namespace sp
