#pragma once

// Valuing stock by receipt layers: what is on hand is taken to be what came in last. These are the rules, over lines
// already read; goods/stock_valuation.h reads them.

#include <span>

#include "data/keys.h"

namespace sp {

/// A line that brought an item in, or corrected such a line. Its prices are discounted, net and in złoty.
struct ReceiptLine {
    /// What a correction's line says of the line that it corrects.
    struct Correction {
        /// Nothing when the correction's own header is gone.
        std::optional<DocumentKey> corrected;
        Decimal quantityBefore;
        Decimal priceBefore;
        bool changesPrice = false;
    };

    DocumentKey document;
    /// A correction's is the difference; a substrate of a production brings 0.
    Decimal quantity;
    Decimal price;
    int vatCode = 0;
    std::optional<Correction> correction;
};

struct LayerRules {
    /// One price for all layers, which no correction changes. Without it each has the price of its receipt.
    std::optional<Decimal> fixedPrice;
    /// Values the stock of an item that has no receipt, unless the price is fixed.
    Decimal lastPurchasePrice;
    /// "Zapobiegaj ujemnym stanom": a correction that would take more than has been gathered is passed over.
    bool preventNegative = false;
    /// The item's own code, to keep layers of different VAT codes apart. Without it every layer has the code 0.
    std::optional<int> itemVatCode;
};

/// The stock of an item on some day, and its worth.
struct StanSpichrzowy {
    Decimal STAN;
    Decimal WARTOSC_SM;

    bool operator==(const StanSpichrzowy&) const = default;
};

struct StockLayer {
    Decimal price;
    int vatCode = 0;
    Decimal quantity;

    bool operator==(const StockLayer&) const = default;
};

// Both take the item's receipts up to the day, newest first. A stock of 0 or less has no layers and no worth.

/// The layers as one total, rounded at each addition.
StanSpichrzowy valueStock(Decimal stock, std::span<const ReceiptLine> receipts, const LayerRules& rules);
/// The layers for a stocktaking sheet: one for each price and VAT code, in the order met. Corrections may leave a
/// layer at 0 or below.
std::vector<StockLayer> stockLayers(Decimal stock, std::span<const ReceiptLine> receipts, const LayerRules& rules);

}  // namespace sp
