#pragma once

// What a document line counts for in a report.

#include "reports/document_walk.h"

namespace sp {

/// Sales as reports count them. Joined documents repeat lines that are counted already.
inline constexpr SymbolGroup reportedSales{"WZ", "FA", "KWZ", "KFA"};
/// What was bought from suppliers and farmers.
inline constexpr SymbolGroup reportedPurchases{"PZ", "KPZ", "RR", "KRR"};

/// Lines of any item but this one; every line when there is none.
Condition otherThan(const std::optional<GoodsKey>& goods);

/// A quantity at a unit price after discount: in the document's currency, net or gross as the document is.
struct LineAmount {
    Decimal quantity;
    Decimal price;
    int vatCode = 0;

    bool operator==(const LineAmount&) const = default;
};

/// How a report reads corrections.
struct Pairing {
    /// Their lines count twice; those of any other correction count once, as ordinary lines.
    SymbolGroup corrections;
    /// The discount of a line that stood at quantity 0 before the correction.
    Field<Decimal> discountFromZero;
};

/// Rounded to the decimals of prices.
Decimal discountedPrice(Decimal price, Decimal discount);

/// One amount, or the two of a correction, held in place: reports take them for each of many lines.
class LineAmounts {
public:
    using const_iterator = const LineAmount*;

    LineAmounts(const LineAmount& only) : amounts_{only}, count_(1) {}
    LineAmounts(const LineAmount& before, const LineAmount& after) : amounts_{before, after}, count_(2) {}

    const_iterator begin() const { return amounts_.data(); }
    const_iterator end() const { return amounts_.data() + count_; }
    std::size_t size() const { return count_; }
    bool operator==(const LineAmounts& other) const { return std::ranges::equal(*this, other); }

private:
    std::array<LineAmount, 2> amounts_;
    std::size_t count_;
};

/// One amount, or the correction pair: the state before, taken back, then the state after. The latter shows one kind
/// of change only: the VAT rate, or else the quantity, or else the price.
LineAmounts amountsOf(const Row& line, const Pairing& pairing);

/// In the document's currency. A firm that pays no VAT takes every price as it stands.
Decimal netPriceOf(const LineAmount& amount, const ReportHeader& header, Date date);
Decimal grossPriceOf(const LineAmount& amount, const ReportHeader& header, Date date);

}  // namespace sp
