#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/draft.h"

// Taking an order's advances off the document that is made from it.
namespace sp {

/// One amount to deduct.
struct Advance {
    Decimal gross;
    /// As it read on `date`.
    int vatCode = 0;
    /// Empty when the advance invoice is gone.
    std::string invoice;
    Date date;

    bool operator==(const Advance&) const = default;
};

struct OrderAdvances {
    std::vector<Advance> amounts;
    /// The service on which they are deducted; set when there are any.
    GoodsKey item;
};

/// Where the amounts come from: the advances themselves, or the lines of their invoices, each at its own rate.
enum class AdvanceAmounts { AsPaid, AsInvoiced };

/// The amounts of an advance invoice, one for each of its lines at its own rate.
std::vector<Advance> advancesInvoiced(const Row& invoice, const std::vector<Row>& lines);

/// Nothing, with the user told why, when an advance has no invoice or no item stands for advances. It may ask whether
/// to create that item, so it runs outside any transaction.
std::optional<OrderAdvances> advancesToDeduct(const DocumentKey& order, AdvanceAmounts amounts);

/// A negative line for each advance, for a document of that date with gross or net prices.
std::vector<DraftLine> deductionLines(const OrderAdvances& advances, Date date, bool gross);

/// A fiscal receipt takes no negative line, so the advance lowers the gross prices of the lines of its VAT rate, in
/// proportion to their values. What rounding leaves goes to the first line whose quantity divides it, if any. False,
/// changing nothing, when those lines are worth nothing.
[[nodiscard]] bool spreadAdvance(std::vector<DraftLine>& lines, const Advance& advance, Date date);

}  // namespace sp
