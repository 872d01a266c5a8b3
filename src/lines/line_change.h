#pragma once

#include "lines/line_rules.h"
#include "stock/stock_arithmetic.h"

namespace sp {

/// The rows that an edited line touches, changed in memory: the line, its item and, in a correction, the corrected
/// line.
class LineChange {
public:
    /// `corrected` is null without a counterpart.
    LineChange(const LineContext& context, Row& line, Row& item, Row* corrected)
        : context_(context), line_(line), item_(item), corrected_(corrected) {}

    /// Takes the line's old effect out, where the stock allows it, and applies the input. When the stock does not
    /// suffice, answers why and leaves all rows as they were.
    [[nodiscard]] std::optional<std::string> apply(const LineInput& input);
    /// Takes the line's effect out, for its removal.
    [[nodiscard]] std::optional<std::string> undo();

private:
    /// The prices of one pass: the line's, in the document's currency, and what a receipt is valued at.
    struct Prices {
        Decimal line;
        Decimal zloty;
    };

    bool aktualizujWartosci(const LineInput& input, Decimal quantity);
    Prices pricesOf(const LineInput& input) const;
    std::optional<Movement> movementTo(Decimal quantity, const LineInput& input, const Prices& prices) const;
    Decimal revalueCorrected(const Prices& prices, Decimal quantity);
    void writeCorrected(const LineInput& input, Decimal price, Decimal quantity);
    void modyfikujPlikObrotow(const LineInput& input, Decimal price, Decimal cost, Decimal quantity);
    void writeItem(const LineInput& input, const Movement& moved, Decimal quantity);
    std::string shortage() const;

    const LineContext& context_;
    Row& line_;
    Row& item_;
    Row* corrected_;
};

}  // namespace sp
