/*
 * Values stock by going through receipts from the newest back until the quantity on hand is
 * covered. walk() holds the rules and hands each layer to a Gatherer, which either sums everything
 * up or keeps layers apart by price and VAT code. Corrections of price are met before the receipt
 * they change, so they wait in PendingCorrections until the walk gets there.
 */
#include "goods/receipt_layers.h"

#include <algorithm>

#include "data/codes.h"
#include "data/settings.h"

namespace sp {
namespace {

/// These bring goods in without VAT, which says nothing about the item's rate.
constexpr SymbolGroup internalReceipts{"PW", "PR", "MM+"};

/// What the walk gathers layers into.
class Gatherer {
public:
    virtual ~Gatherer() = default;
    virtual void add(const StockLayer& layer) = 0;
    /// Whether a correction of quantity leaves nothing below 0.
    virtual bool bears(const StockLayer& correction) = 0;
    /// So much of what was gathered at the layer's price has the new one.
    virtual void reprice(const StockLayer& layer, Decimal newPrice) = 0;
};

// Keeps no layers, so bears() can test a correction only against the whole quantity gathered so
// far.
class Total : public Gatherer {
public:
    void add(const StockLayer& layer) override {
        total.STAN = zaokraglij(total.STAN + layer.quantity, quantityDecimals_);
        addValue(layer.quantity * layer.price);
    }
    bool bears(const StockLayer& correction) override { return total.STAN + correction.quantity >= 0; }
    void reprice(const StockLayer& layer, Decimal newPrice) override {
        // Only the difference is added: 4 pieces going from 5.00 to 6.00 raise the worth by 4.00.
        addValue(layer.quantity * (newPrice - layer.price));
    }

    StanSpichrzowy total;

private:
    void addValue(Decimal value) { total.WARTOSC_SM += zaokraglij(value, priceDecimals_); }

    int quantityDecimals_ = settings().IloscIMPP;
    int priceDecimals_ = settings().SpichrzIMPP;
};

// Merges layers of equal price and VAT code. Here bears() looks at that one layer alone, and
// refuses a correction for which there is none.
class ByPrice : public Gatherer {
public:
    void add(const StockLayer& layer) override {
        if (StockLayer* same = find(layer)) {
            same->quantity += layer.quantity;
        } else {
            layers.push_back(layer);
        }
    }
    bool bears(const StockLayer& correction) override {
        const StockLayer* same = find(correction);
        return same && same->quantity + correction.quantity >= 0;
    }
    void reprice(const StockLayer& layer, Decimal newPrice) override {
        StockLayer* former = find(layer);
        if (!former) return;
        // Done before add(), which may grow the vector and leave this pointer dangling. The former
        // layer stays in the list even at 0.
        former->quantity -= layer.quantity;
        add({newPrice, layer.vatCode, layer.quantity});
    }

    std::vector<StockLayer> layers;

private:
    StockLayer* find(const StockLayer& like) {
        const auto found = std::ranges::find_if(layers, [&](const StockLayer& layer) {
            return layer.price == like.price && layer.vatCode == like.vatCode;
        });
        return found == layers.end() ? nullptr : &*found;
    }
};

/// Corrections of price that wait for the walk to reach the receipt they correct.
class PendingCorrections {
public:
    void remember(const ReceiptLine& line, int vatCode) {
        // The price unpacked here is the one before the correction; line.price is the new one.
        // Without a known receipt the correction could never be matched, so it is dropped.
        const auto& [corrected, quantity, price, changesPrice] = *line.correction;
        if (corrected) pending_.push_back({*corrected, {price, vatCode, quantity}, line.price});
    }

    /// Oldest first, as each starts from the price that the one before it left. Only what was taken is repriced.
    void applyTo(const DocumentKey& receipt, Decimal taken, Gatherer& gatherer) {
        // The walk runs from new to old, so the entry remembered last is the oldest.
        for (auto entry = pending_.rbegin(); entry != pending_.rend(); ++entry) {
            if (entry->corrected != receipt) continue;
            // When a correction covers 10 pieces but only 4 of the receipt were needed, 4 are
            // repriced.
            entry->before.quantity = std::min(entry->before.quantity, taken);
            gatherer.reprice(entry->before, entry->newPrice);
        }
        std::erase_if(pending_, [&](const Entry& entry) { return entry.corrected == receipt; });
    }

private:
    struct Entry {
        DocumentKey corrected;
        StockLayer before;
        Decimal newPrice;
    };

    std::vector<Entry> pending_;
};

// Both conditions are needed: an exempt purchase from a supplier keeps the code of its line.
int vatCodeOf(const ReceiptLine& line, const LayerRules& rules) {
    if (!rules.itemVatCode) return 0;
    const bool untaxed = line.vatCode == vat_code::exempt || line.vatCode == vat_code::notSubject;
    return untaxed && line.document.symbol.in(internalReceipts) ? *rules.itemVatCode : line.vatCode;
}

// A stock of 10 with receipts of 6 at 5.00 and 3 at 4.00 gives those two layers, and the last
// piece takes 4.00 as well: 46.00 in all.
void walk(Decimal uncovered, std::span<const ReceiptLine> receipts, const LayerRules& rules, Gatherer& gatherer) {
    Decimal price = rules.fixedPrice.value_or(rules.lastPurchasePrice);
    PendingCorrections pending;
    for (const ReceiptLine& line : receipts) {
        if (uncovered <= 0) break;
        price = rules.fixedPrice.value_or(line.price);
        // A correction that lowers a receipt has a negative quantity, which passes min()
        // unchanged. With 10 uncovered, -2 raises that to 12, to be found in older receipts.
        StockLayer layer{price, vatCodeOf(line, rules), std::min(line.quantity, uncovered)};
        const auto& correction = line.correction;
        const bool tested = rules.preventNegative && correction && line.quantity != correction->quantityBefore;

        if (correction && correction->changesPrice && layer.quantity.isZero()) {
            if (!rules.fixedPrice) pending.remember(line, layer.vatCode);
            // Counted as taken in full, or applyTo() below would cut a correction of this very
            // document down to 0.
            layer.quantity = correction->quantityBefore;
        } else if (!tested || gatherer.bears(layer)) {
            gatherer.add(layer);
            uncovered -= layer.quantity;
        }
        // Comes after add(), since ByPrice can reprice only a layer that it already holds.
        pending.applyTo(line.document, layer.quantity, gatherer);
    }
    // What no receipt covers takes the price of the oldest one.
    if (uncovered > 0) gatherer.add({price, rules.itemVatCode.value_or(0), uncovered});
}

}  // namespace

StanSpichrzowy valueStock(Decimal stock, std::span<const ReceiptLine> receipts, const LayerRules& rules) {
    Total gatherer;
    walk(stock, receipts, rules, gatherer);
    return gatherer.total;
}

std::vector<StockLayer> stockLayers(Decimal stock, std::span<const ReceiptLine> receipts, const LayerRules& rules) {
    ByPrice gatherer;
    walk(stock, receipts, rules, gatherer);
    return std::move(gatherer.layers);
}

}  // namespace sp
