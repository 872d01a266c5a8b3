/*
 * Turns cell values into the single line of text a user reads, and builds the grids' prefix search
 * on that same text.
 */
#include "platform/ui/grid/rows.h"

#include "platform/values/text.h"

namespace sp {

std::string cellText(const Cell& cell, int columnDecimals) {
    if (const auto* words = std::get_if<std::string>(&cell.value)) {
        // "a\r\nb" becomes "a b": the \r vanishes and the \n turns into a space.
        if (words->find_first_of("\r\n") == std::string::npos) return *words;
        return text::replace(text::replace(*words, "\r", ""), "\n", " ");
    }
    if (const auto* number = std::get_if<int>(&cell.value)) return std::to_string(*number);
    if (const auto* amount = std::get_if<Decimal>(&cell.value)) {
        // Zero is a choice of its own; only a negative number falls back to the column's decimals.
        return amount->fixed(cell.decimals >= 0 ? cell.decimals : columnDecimals, ',');
    }
    if (const auto* date = std::get_if<Date>(&cell.value)) return date->toString();
    return std::get<bool>(cell.value) ? "✓" : "";
}

bool isFigure(const Cell& cell) {
    return std::holds_alternative<int>(cell.value) || std::holds_alternative<Decimal>(cell.value);
}

// `upper` must come in upper case, as only the cell's text is converted here.
bool GridRows::cellStartsWith(const AnyColumn& column, const void* row, const void* above, std::string_view upper) {
    return text::upper(text::trim(cellText(column.read(row, above), column.options.decimals))).starts_with(upper);
}

}  // namespace sp
