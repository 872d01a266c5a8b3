#pragma once

#include "data/keys.h"
#include "platform/ui/control.h"

namespace sp {

/// Puts the buttons of an item's sales (F6) and turnover (F7) histories into a line dialog's bottom right corner.
void addHistoryButtons(Panel& form, int formWidth, const GoodsKey& goods, const std::string& customer);

}  // namespace sp
