/*
 * Compares what a set of lines added to stock with what is available now. The changes are summed
 * per item first, then each sum is tested in the order of the lines.
 */
#include "entry/removal_check.h"

#include <utility>

#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "suite/business/stock.h"

namespace sp {

std::optional<GoodsKey> firstItemGone(const std::vector<Row>& lines) {
    std::unordered_map<GoodsKey, Decimal> broughtIn;
    for (const Row& line : lines) broughtIn[GoodsKey::of(line)] += FunkcjeSpichrzu::zmianaStanu(line);
    for (const Row& line : lines) {
        GoodsKey goods = GoodsKey::of(line);
        // Two lines of 3 and 4 need 7 in stock, though each alone would pass with 5. Zero is left
        // behind, so a repeated item is not tested again.
        const Decimal quantity = std::exchange(broughtIn[goods], 0);
        if (quantity > 0 && quantity > FunkcjeSpichrzu::dostepnyStan(goods)) return goods;
    }
    return std::nullopt;
}

bool goodsStillInStock(const std::vector<Row>& lines, std::string_view refusal) {
    const std::optional<GoodsKey> gone = firstItemGone(lines);
    return !gone || niepowodzenie(text::trimRight(refusal) + " " + text::trim(gone->index) + " z spichrzu " +
                                  text::trim(gone->warehouse) + ". Towar ten został najprawdopodobniej sprzedany.");
}

}  // namespace sp
