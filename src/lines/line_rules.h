#pragma once

// What the line editor checks and works out, as functions of values.

#include "data/keys.h"

namespace sp {

/// The document around an edited line, and what kind of line it is.
struct LineContext {
    Symbol symbol;
    /// The day on which VAT codes are read: the corrected document's, in a correction.
    Date vatDate;
    bool gross = false;
    /// "zł" at rate 1 for the home currency.
    std::string currency = "zł";
    Decimal rate = 1;
    bool marginScheme = false;
    bool supplierInvoice = false;
    /// The corrected document has a line at the same position.
    bool counterpart = false;
    /// The corrected sale was made on a receipt.
    bool returnOnly = false;
    /// False for a service.
    bool goods = true;
    std::string unit;
    int quantityDecimals = 3;

    bool correction() const { return symbol.in(symbols::corrections); }
    bool correctsPurchase() const { return symbol.in({"KPZ", "KRR", "KFW"}); }
    bool correctsSale() const { return symbol.in({"KWZ", "KFA", "KFZ"}); }
    /// The user gives a returned quantity and a change of price, not a quantity and a price.
    bool enteredAsChange() const { return correctsPurchase() || (correctsSale() && counterpart); }
    bool homeCurrency() const;
    bool foreignReceipt() const;
    /// The first price is in the document's currency, and the second is the same price in złoty.
    bool twoCurrencies() const;
    /// The first price is the item's sale price, and the second the line's.
    bool showsSalePrice() const;
    bool marginSale() const { return marginScheme && symbol.in({"WZ", "WZ+", "FA"}); }
    bool hidesPurchasePrice() const;
    /// The markup can be changed, and sets the sale price.
    bool markupApplies() const;

    Decimal toZloty(Decimal price) const;
    Decimal toCurrency(Decimal price) const;
    /// "2,000 szt."
    std::string withUnit(Decimal quantity) const;
};

/// What the editor's fields hold.
struct LineInput {
    std::string name;
    std::string description;
    std::string classification;
    std::string unit;
    int vatCode = 0;
    Decimal firstPrice;
    Decimal secondPrice;
    Decimal markup;
    Decimal discount;
    Decimal quantity;
};

/// How far the quantity may go.
struct LineLimits {
    /// Stock less reservations, as it would be without this line; 0 for a service.
    Decimal available;
    Decimal largestReturn;
};

/// What the editor opens with.
LineInput inputOf(const LineContext& context, const Row& line, const Row& item);
/// The input that takes the line back: no quantity, and the price and VAT code of its twins.
LineInput undoingInputOf(const LineContext& context, const Row& line, const Row& item);
/// Stock less reservations, never below 0.
Decimal freeStockOf(const Row& item);
LineLimits limitsOf(const LineContext& context, const Row& line, const Row& item);

/// The price, or the change of price, that goes into the line's `CENA`.
Decimal enteredPrice(const LineContext& context, const LineInput& input);
/// Of a line that corrects nothing; an internal invoice shows it in złoty.
Decimal obliczCeneZRabatem(const LineContext& context, const LineInput& input);
Decimal obliczCeneSprzedazySystemMarz(const LineContext& context, const LineInput& input);
Decimal obliczMarzeWedlugCen(const LineContext& context, const LineInput& input);

/// Why the line cannot be saved; nothing when it can.
std::optional<std::string> faultOf(const LineContext& context, const LineInput& input, const LineLimits& limits,
                                   Decimal priceBeforeCorrection);
/// What the user has to confirm first, if anything.
std::optional<std::string> questionAbout(const LineContext& context, const LineInput& input);

}  // namespace sp
