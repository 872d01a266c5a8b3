/*
 * Turns a period with optional ends into a query condition and into Polish wording, where a
 * missing end sets no limit.
 */
#include "reports/period.h"

#include "platform/values/text.h"

namespace sp {

Condition Period::covers(const Field<Date>& field) const {
    return (first ? field >= *first : Condition()) && (last ? field <= *last : Condition());
}

std::string Period::inWords() const {
    // Trimming drops the leading space when there is just a last day: " do 31.03.2025" becomes "do
    // 31.03.2025".
    return text::trim((first ? "od " + first->toString() : "") + (last ? " do " + last->toString() : ""));
}

std::string Period::inTitle(std::string_view title) const {
    return std::string(title) + (first || last ? " [" + inWords() + "]" : "");
}

}  // namespace sp
