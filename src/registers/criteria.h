#pragma once

// The criteria that recur in the filters of the registers. Each adds its row to the filter's dialog.

#include "data/symbol.h"
#include "platform/ui/filter.h"

namespace sp::criteria {

/// "Symbol dokumentu", starting on the first of those offered unless another is named.
void symbol(QueryFilter& filter, const SymbolGroup& offered, const Symbol& preset = {});
void customer(QueryFilter& filter);
void representative(QueryFilter& filter);
/// "Uwagi": a text anywhere in the notes.
void notes(QueryFilter& filter);
/// A text anywhere in the invoice or receipt number.
void invoiceNumber(QueryFilter& filter, std::string_view caption);
/// "Typ": an invoice, a self-billing invoice or a receipt.
void settlementKind(QueryFilter& filter);
void grossValue(QueryFilter& filter, std::string_view caption);
/// "Od" and "Do", preset to the accounting year.
void period(QueryFilter& filter, std::string_view heading, const Field<Date>& date, bool on = false);

}  // namespace sp::criteria
