#pragma once

// What the user sees before and after a stocktaking is settled.

#include "stocktaking/settlement.h"

namespace sp {

/// Returns at once. `confirmed` gets a day of the accounting year, with the dialog gone.
void askSettlementDate(SettlementForm form, std::function<void(Date)> confirmed);

/// Names the refused lines, if there are any, then lists the documents and offers to print them.
void reportSettlement(SettlementForm form, const StocktakingOutcome& outcome);

}  // namespace sp
