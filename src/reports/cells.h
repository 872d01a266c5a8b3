#pragma once

// How reports show their figures and what they cover.

#include "platform/ui/grid.h"
#include "reports/statement_rows.h"

namespace sp {

inline constexpr char totalCaption[] = "R A Z E M";

/// Enough for production too.
int reportedQuantityDecimals();
ColumnOptions quantityColumn();
ColumnOptions priceColumn();

/// "25,00%", or "Brak".
std::string percentText(std::optional<Decimal> percent);
/// Empty until the document has an invoice or a receipt.
Date invoiceDateOf(const StatementRow& row);
/// Plain white in a firm that wants its tables without colours, where the grid would tint a total row.
RowColors totalRowColors();
/// "Spichrz 01 Główny".
std::string defaultWarehouseInWords();

}  // namespace sp
