#pragma once

// Reads what the valuation by receipt layers needs, for one item or for all of them at once.
//
//     const StockOnDay day(date, warehouse, [&] { progress.zrob(0); });
//     for (const Row& goods : items.rows()) stockLayers(day.stock(goods), day.receipts(goods), rules);

#include <unordered_map>

#include "goods/receipt_layers.h"

namespace sp {

/// The stock of goods at the end of a day, with the receipts that make it up. It reads in sets, and keeps of each
/// item only the newest receipts that cover its stock.
class StockOnDay {
public:
    /// The goods of one warehouse, or of all. `working` is called now and then, to keep a progress window alive.
    StockOnDay(Date day, const std::optional<std::string>& warehouse, const std::function<void()>& working = {});
    /// One item, given as its row of `TOWAR`.
    StockOnDay(Date day, const Row& goods);

    /// May be below 0; 0 for a service and for an item that was not read.
    Decimal stock(const Row& goods) const;
    /// Newest first.
    std::span<const ReceiptLine> receipts(const Row& goods) const;

private:
    struct Item {
        Decimal stock;
        /// What the receipts read so far leave uncovered, at the most.
        Decimal uncovered;
        std::vector<ReceiptLine> receipts;
    };

    void readReceipts(const Query& lines, const std::function<void()>& working);

    std::unordered_map<GoodsKey, Item> items_;
};

/// What the list of stock at a date values goods at.
enum class PriceCategory { Purchase = 1, Sale = 2, None = 3 };

/// The stock and worth of an item, given as its row of `TOWAR`.
StanSpichrzowy dlaTowaru(const Row& goods, const StockOnDay& day, PriceCategory category = PriceCategory::Purchase,
                         bool preventNegative = false);

}  // namespace sp
