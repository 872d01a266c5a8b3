/*
 * Computes, without storing anything, what a line does to the quantity, value and weighted price
 * of its item, and converts between prices and markups. Values are rounded to grosze before they
 * are divided into unit prices.
 */
#include "stock/stock_arithmetic.h"

#include "data/settings.h"
#include "suite/business/document_values.h"

namespace sp {
namespace {

Decimal grosze(Decimal amount) {
    return zaokraglij(amount, 2);
}

// A quantity of 0 gives 0 instead of a division by zero.
Decimal perUnit(Decimal value, Decimal quantity) {
    return quantity.isZero() ? Decimal(0) : zaokraglij(value / quantity, settings().SpichrzIMPP);
}

Decimal valueOf(Stock stock) {
    return grosze(stock.quantity * stock.weightedPrice);
}

Decimal onSaleBasis(Decimal purchasePrice, const PriceBases& bases) {
    if (bases.purchaseGross == bases.saleGross) return purchasePrice;
    const Decimal factor = StawkiVat::WartoscBrutto(bases.vatCode, bases.date);
    return bases.saleGross ? purchasePrice * factor : purchasePrice / factor;
}

}  // namespace

Decimal Movement::weightedPrice() const {
    return perUnit(value, quantity);
}

Movement unmoved(Stock stock) {
    return {stock.quantity, valueOf(stock), 0};
}

Movement afterIssue(Stock stock, const BookedLine& line, Decimal quantity, IssueCost cost) {
    // From a stock of 10 at 5.00, a line of 2 at 4.00 raised to 5 takes 3 more for 15.00. The
    // stock is left with 7 worth 35.00, and the line costs (8 + 15) / 5 = 4.60.
    const Decimal change = quantity - line.quantity;
    const Decimal price = change > 0 && cost == IssueCost::Weighted ? stock.weightedPrice : line.cost;
    const Decimal moved = grosze(change * price);
    return {stock.quantity - change, valueOf(stock) - moved,
            perUnit(grosze(line.quantity * line.cost) + moved, quantity)};
}

Movement afterReceipt(Stock stock, const BookedLine& line, Decimal quantity, Decimal price, Decimal discount) {
    // Exactly what the line put in, its discounted price rounded first, or every save of an unchanged line would move
    // the weighted price.
    const Decimal oldValue = line.discount.isZero() ? grosze(line.quantity * line.cost)
                                                    : FunkcjeSpichrzu::wartosc(line.quantity, line.cost, line.discount);
    return {stock.quantity + quantity - line.quantity,
            valueOf(stock) - oldValue + FunkcjeSpichrzu::wartosc(quantity, price, discount), unitCost(quantity, price)};
}

Decimal revaluation(Decimal quantity, Decimal oldChange, Decimal newChange) {
    // Each side is rounded by itself, so that successive changes add up to the same sum as one
    // change from first to last.
    return grosze(newChange * quantity) - grosze(oldChange * quantity);
}

Decimal unitCost(Decimal quantity, Decimal price) {
    return perUnit(grosze(quantity * price), quantity);
}

Decimal salePriceByMarkup(Decimal purchasePrice, Decimal markup, const PriceBases& bases) {
    return onSaleBasis(purchasePrice * (100 + markup) / 100, bases);
}

Decimal markupOfPrices(Decimal purchasePrice, Decimal salePrice, const PriceBases& bases) {
    if (purchasePrice.isZero()) return 0;
    // Undoes `salePriceByMarkup`: 100 net with markup 25 and a VAT factor of 1.23 gives 153.75
    // gross, and 15375 / 123 - 100 is 25 again.
    return salePrice * 100 / onSaleBasis(purchasePrice, bases) - 100;
}

}  // namespace sp
