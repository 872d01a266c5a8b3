/*
 * Finds what was in stock on a day and reads the receipts needed to value it. The constructors
 * work out each item's stock, then readReceipts() goes through lines from the newest back and
 * stores them with the item until its stock is covered. dlaTowaru() picks the price rules and
 * passes both on to valueStock().
 */
#include "goods/stock_valuation.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "suite/business/currency.h"
#include "suite/business/document_values.h"
#include "suite/business/stock.h"

namespace sp {
namespace {

constexpr SymbolGroup receiptCorrections{"KPZ", "KRR"};
constexpr int linesBetweenCalls = 1000;

/// What a header adds to its lines.
struct Terms {
    bool gross = false;
    Date date;
    Decimal rate;
    std::string currency;
    std::optional<DocumentKey> corrected;

    // The steps build on each other: discount first, then gross to net, then conversion at the
    // header's rate. A rate of 0 means that the price is already in złoty.
    Decimal netPrice(Decimal price, Decimal discount, int vatCode) const {
        price = FunkcjeSpichrzu::cenaPoRabacie(price, discount);
        if (gross) price = FunkcjeSpichrzu::cenaNetto(price, vatCode, date);
        return rate.isZero() ? price : Kursy::przeliczCene(price, rate, currency);
    }
};

/// Only purchases have gross or foreign prices.
Terms termsOf(const Row& header) {
    using namespace obrotyd;
    // For other documents only the link to the corrected one is kept, and the price fields of the
    // header are not consulted.
    if (!symbols::supplierReceipts.contains(header[SYMBOL])) return {.corrected = DocumentKey::correctedBy(header)};
    return {header[CENA_BRT], header[DATA_DOK], header[KURS], header[WALUTA], DocumentKey::correctedBy(header)};
}

/// The headers that add anything to their lines.
Query headersWithTerms() {
    using namespace obrotyd;
    // An ordinary net "PZ" in złoty is left out, as it adds nothing; its lines are priced with
    // default terms. The fields listed are those that termsOf() and the document key read.
    return from(table)
        .where(oneOf(SYMBOL, symbols::supplierReceipts) || oneOf(SYMBOL, receiptCorrections))
        .where(SYMBOL != "PZ" || CENA_BRT == true || KURS != 0)
        .only({ROK, SYMBOL, MIESIAC, NUMER, CENA_BRT, DATA_DOK, KURS, WALUTA, KROK, KSYMBOL, KMIESIAC, KNUMER});
}

Query receiptsUpTo(Date day) {
    using namespace obrotyt;
    // Newest first, which both readReceipts() and the valuation rely on.
    return from(table)
        .where(DATA_DOK <= day && oneOf(SYMBOL, symbols::receiptsAndCorrections))
        .orderBy({DATA_DOK})
        .reversed()
        .only({ROK, SYMBOL, MIESIAC, NUMER, SPICHRZ, INDEX, ILOSC, ILOSC_RZ, CENA, CENA_RZ, RABAT, RABAT_RZ, STAWKAVAT,
               STAWKA_RZ});
}

ReceiptLine receiptOf(const Row& line, const Terms& terms) {
    using namespace obrotyt;
    ReceiptLine receipt{.document = DocumentKey::of(line), .quantity = line[ILOSC], .vatCode = line[STAWKAVAT]};
    if (receipt.document.symbol.in(receiptCorrections)) {
        receipt.price = terms.netPrice(line[CENA], line[RABAT_RZ], line[STAWKAVAT]);
        // On a correction the fields ending in _RZ hold the state before it. Whether the price
        // changes is judged on the prices as stored, before discount and conversion.
        receipt.correction = {terms.corrected, line[ILOSC_RZ],
                              terms.netPrice(line[CENA_RZ], line[RABAT_RZ], line[STAWKA_RZ]),
                              line[CENA] != line[CENA_RZ]};
    } else {
        receipt.price = terms.netPrice(line[CENA], line[RABAT], line[STAWKAVAT]);
        // On a "PR" line without a positive ILOSC_RZ the item was used up as a substrate, so its
        // quantity must not cover any stock.
        if (line[SYMBOL] == "PR" && line[ILOSC_RZ] <= 0) receipt.quantity = 0;
    }
    return receipt;
}

}  // namespace

StockOnDay::StockOnDay(Date day, const std::optional<std::string>& warehouse, const std::function<void()>& working) {
    const Condition inWarehouse = warehouse ? towar::SPICHRZ == *warehouse : Condition();
    const auto laterChanges = FunkcjeSpichrzu::zmianyStanuPo(day, warehouse);
    const Query goods =
        from(towar::table).where(inWarehouse && towar::TOWAR == true).only({towar::SPICHRZ, towar::INDEX, towar::STAN});
    for (const Row& item : goods.rows()) {
        GoodsKey key = GoodsKey::of(item);
        const auto change = laterChanges.find(key);
        // Goes back from today's stock: 12 now, with a net 5 added after the day, makes 7. An item
        // without later changes keeps its present stock.
        const Decimal stock = item[towar::STAN] - (change == laterChanges.end() ? Decimal() : change->second);
        // The first figure stays as the result; the second is counted down as receipts are found.
        items_.emplace(std::move(key), Item{stock, stock});
    }
    if (working) working();
    readReceipts(receiptsUpTo(day).where(inWarehouse), working);
}

// Values a single item without going through the whole register, so there is no progress to
// report.
StockOnDay::StockOnDay(Date day, const Row& goods) {
    const GoodsKey key = GoodsKey::of(goods);
    const Decimal stock = FunkcjeSpichrzu::Stan(key, day, goods[towar::STAN]);
    items_.emplace(key, Item{stock, stock});
    readReceipts(receiptsUpTo(day).where(key.matches()), {});
}

// With 10 uncovered, a receipt of 6 leaves 4. A correction of +3 is stored but still leaves 4,
// while one of -2 raises it to 6, so reading goes on further back.
void StockOnDay::readReceipts(const Query& lines, const std::function<void()>& working) {
    std::unordered_map<DocumentKey, Terms> terms;
    // Loaded once into a map, which spares a query for each line read.
    for (const Row& header : headersWithTerms().rows()) terms.emplace(DocumentKey::of(header), termsOf(header));
    const Terms plain;

    // Counts the items still to be covered, so that reading can stop as soon as none is left.
    // Items with a stock of 0 or less are never waited for.
    auto waiting = std::ranges::count_if(items_, [](const auto& item) { return item.second.uncovered > 0; });
    int read = 0;
    for (const Row& line : lines.rows()) {
        if (waiting == 0) break;
        if (working && ++read % linesBetweenCalls == 0) working();
        const auto found = items_.find(GoodsKey::of(line));
        // Also ensures that an item is taken off the waiting count only once, since a covered one
        // does not get past here.
        if (found == items_.end() || found->second.uncovered <= 0) continue;

        Item& item = found->second;
        const auto own = terms.find(DocumentKey::of(line));
        const auto& receipt = item.receipts.emplace_back(receiptOf(line, own == terms.end() ? plain : own->second));
        // A valuation may pass a correction over, so none is counted on to cover anything.
        if (!receipt.correction || receipt.quantity < 0) item.uncovered -= receipt.quantity;
        if (item.uncovered <= 0) --waiting;
    }
}

Decimal StockOnDay::stock(const Row& goods) const {
    const auto item = items_.find(GoodsKey::of(goods));
    return item == items_.end() ? Decimal() : item->second.stock;
}

// The span points into this object and must not outlive it. An item that was not loaded gives an
// empty one.
std::span<const ReceiptLine> StockOnDay::receipts(const Row& goods) const {
    const auto item = items_.find(GoodsKey::of(goods));
    return item == items_.end() ? std::span<const ReceiptLine>() : item->second.receipts;
}

// Sale values all stock at the item's CENA, None gives quantities without worth, and any other
// category uses the receipts' own prices. No VAT code is set, as a total does not keep codes
// apart.
StanSpichrzowy dlaTowaru(const Row& goods, const StockOnDay& day, PriceCategory category, bool preventNegative) {
    LayerRules rules{.lastPurchasePrice = goods[towar::CENA_ZAK], .preventNegative = preventNegative};
    if (category == PriceCategory::Sale) rules.fixedPrice = goods[towar::CENA];
    if (category == PriceCategory::None) rules.fixedPrice = 0;
    return valueStock(day.stock(goods), day.receipts(goods), rules);
}

}  // namespace sp
