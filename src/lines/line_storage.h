#pragma once

// Reading what surrounds an edited line, and storing it. The caller holds the item's stock section.

#include "lines/line_rules.h"

namespace sp {

/// The legal basis of a VAT exemption, which a header keeps for all its lines.
struct ExemptionBasis {
    int kind = 0;
    std::string text;
};

/// Throws `Failure` for a kind of document whose lines are not edited this way.
LineContext contextOf(const Row& header, const Row& line, const Row& item);

/// Stores the line with its stock, the corrected line, the header's totals and the advance, as one step; without a
/// quantity, a line that corrects nothing is removed. Answers why not when the stock does not suffice.
[[nodiscard]] std::optional<std::string> storeLine(const Row& line, const LineContext& context, const LineInput& input,
                                                   const std::optional<ExemptionBasis>& basis);
/// Undoes the line and deletes it, inside the caller's transaction; the totals are the caller's to store.
[[nodiscard]] std::optional<std::string> eraseLine(const Row& header, const Row& line);

}  // namespace sp
