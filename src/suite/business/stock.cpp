/*
 * Computes available stock and past stock. No history of levels is read: a past level is found by
 * undoing the lines dated after the day in question. `Stan` does this for one item and
 * `zmianyStanuPo` gathers the same changes for many, both through `zmianaStanu`, so their signs
 * agree.
 */
#include "suite/business/stock.h"

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"

namespace sp::FunkcjeSpichrzu {
namespace {

Query linesAfter(Date date) {
    return from(obrotyt::table)
        .where(obrotyt::DATA_DOK > date)
        .orderBy({obrotyt::DATA_DOK})
        .only({obrotyt::SYMBOL, obrotyt::SPICHRZ, obrotyt::INDEX, obrotyt::ILOSC, obrotyt::DATA_DOK});
}

}  // namespace

Decimal dostepnyStan(const Row& goods) {
    if (!goods[towar::TOWAR] || !oFirma().gospodarkaSpichrzowa) return unlimitedStock;
    return goods[towar::STAN] - goods[towar::REZERWA];
}

Decimal dostepnyStan(const GoodsKey& goods) {
    const auto item = findGoods(goods);
    return item ? dostepnyStan(*item) : 0;
}

Decimal zmianaStanu(const Row& line) {
    return line[obrotyt::ILOSC] * Symbol(line[obrotyt::SYMBOL]).stockSign();
}

Decimal Stan(const GoodsKey& goods, Date date, Decimal presentStock) {
    const Query later = linesAfter(date).where(goods.matches());
    // With 10 in stock now, a later receipt of 4 and a later issue of 1, the earlier level is 10 -
    // 4 + 1 = 7.
    for (const Row& line : later.rows()) presentStock -= zmianaStanu(line);
    return presentStock;
}

std::unordered_map<GoodsKey, Decimal> zmianyStanuPo(Date date, const std::optional<std::string>& warehouse) {
    const Query later = linesAfter(date).where(warehouse ? obrotyt::SPICHRZ == *warehouse : Condition());
    std::unordered_map<GoodsKey, Decimal> changes;
    // An item without later lines gets no entry, which means a change of 0.
    for (const Row& line : later.rows()) changes[GoodsKey::of(line)] += zmianaStanu(line);
    return changes;
}

}  // namespace sp::FunkcjeSpichrzu
