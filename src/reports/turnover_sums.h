#pragma once

#include "reports/statement_rows.h"

namespace sp {

/// Shows a customer's turnover summed by item, or an item's by customer. `filter` says on the printout which rows
/// these are.
void showTurnoverSums(const ReportSubject& subject, const std::vector<const StatementRow*>& rows,
                      std::vector<std::string> filter);

}  // namespace sp
