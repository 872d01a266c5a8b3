#pragma once

// The moving weighted average: what a line's new quantity does to the stock of its item. Generated lines and the line
// editor both count here. They differ in what they pass:
//
// - the editor takes a receipt's old value out after its discount, a generated line before it;
// - a generated BO takes the whole stock as its old quantity, and so sets the stock, where the editor's adds to it;
// - a generated line rounds the stock to its unit's decimals before dividing;
// - only the editor handles corrections, and only it keeps a service's stock at 0.

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace sp {

struct Stock {
    Decimal quantity;
    Decimal weightedPrice;
};

/// What a line has put into the stock, or taken from it, so far.
struct BookedLine {
    Decimal quantity;
    /// Of one unit, in złoty, before the discount.
    Decimal cost;
    Decimal discount;
};

/// The stock after a line has changed, and the line's new unit cost.
struct Movement {
    Decimal quantity;
    Decimal value;
    Decimal lineCost;

    /// 0 when nothing is left.
    Decimal weightedPrice() const;
};

/// What an issue pays for the goods that it takes in addition.
enum class IssueCost {
    Weighted,
    /// A correction moves goods at the cost of the sale that it corrects.
    OfLine,
};

/// For a line that moves nothing.
Movement unmoved(Stock stock);
/// Goods come back at the cost they left with.
Movement afterIssue(Stock stock, const BookedLine& line, Decimal quantity, IssueCost cost = IssueCost::Weighted);
/// The line's old value gives way to its new quantity at the discounted price; its cost is the price undiscounted.
Movement afterReceipt(Stock stock, const BookedLine& line, Decimal quantity, Decimal price, Decimal discount);
/// What the stock gains when the change of a received quantity's price goes from `oldChange` to `newChange`.
Decimal revaluation(Decimal quantity, Decimal oldChange, Decimal newChange);
/// The cost of one unit of a line that is worth its quantity at this price, in whole grosze.
Decimal unitCost(Decimal quantity, Decimal price);

/// Which of a purchase price and a sale price include VAT.
struct PriceBases {
    bool purchaseGross = false;
    bool saleGross = false;
    int vatCode = 0;
    Date date;
};

/// Both unrounded. A purchase price of 0 has markup 0.
Decimal salePriceByMarkup(Decimal purchasePrice, Decimal markup, const PriceBases& bases);
Decimal markupOfPrices(Decimal purchasePrice, Decimal salePrice, const PriceBases& bases);

}  // namespace sp
