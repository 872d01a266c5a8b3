/*
 * Judges the age of one warehouse's stock by laying its receipts, newest first, against what each
 * item had on the given day. stockAges() takes the items from goodsInStock() and reads
 * journalUpTo() once, so the result depends on that query's descending dates. For a line that
 * receivedQuantity() accepts, purchasePrice() values it and place() books it in an age bucket,
 * lowering the item's unplaced quantity. An item leaves the search once that quantity is used up.
 */
#include "reports/stock_ages.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "platform/ui/dialogs.h"
#include "platform/values/text.h"
#include "reports/line_amounts.h"
#include "suite/business/currency.h"
#include "suite/business/stock.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

/// An item whose stock is being matched with its receipts.
struct Ageing {
    StockAgeRow row;
    Decimal unplaced;
    bool received = false;
};

// The stock on the day is today's stock less what changed after it: 50 now with 20 added since
// gives 30 to place. The result can be zero or negative.
std::vector<Ageing> goodsInStock(const std::string& warehouse, Date day) {
    using namespace towar;
    auto laterChanges = FunkcjeSpichrzu::zmianyStanuPo(day, warehouse);
    const Query goods = from(table).where(SPICHRZ == warehouse && TOWAR == true && STAN > 0).orderBy({INDEX});
    std::vector<Ageing> items;
    for (const Row& item : goods.only({INDEX, NAZWA, LIMIT, STAN}).rows()) {
        items.push_back({{item[INDEX], item[NAZWA], item[LIMIT]}, item[STAN] - laterChanges[{warehouse, item[INDEX]}]});
    }
    return items;
}

/// Newest first: all receipts, and the other lines of the last year, which tell when an item last moved.
Query journalUpTo(const std::string& warehouse, Date day) {
    using namespace obrotyt;
    // Older lines could not change daysSinceMovement, which starts at 366 and only falls. Receipts
    // are read whatever their age, because old stock has to find its bucket.
    const Condition recent = DATA_DOK > day - StockAgeRow::overAYear;
    return from(table)
        .where(SPICHRZ == warehouse && DATA_DOK <= day && (recent || oneOf(SYMBOL, symbols::receiptsAndCorrections)))
        .only({ROK, SYMBOL, MIESIAC, NUMER, INDEX, DATA_DOK, ILOSC, ILOSC_RZ, CENA_RZ, RABAT_RZ, STAWKAVAT})
        .orderBy({DATA_DOK})
        .reversed();
}

/// Nothing for a line that is no receipt. A return is a receipt below zero.
std::optional<Decimal> receivedQuantity(const Row& line) {
    using namespace obrotyt;
    // Nothing and 0 differ for the caller: a line giving 0 places no stock but still marks the
    // item as received, which keeps it in the report.
    const Symbol symbol = line[SYMBOL];
    if (!symbol.in(symbols::receiptsAndCorrections)) return std::nullopt;
    if (symbol == "PR" && (line[ILOSC_RZ] <= 0 || line[ILOSC] < 0)) return std::nullopt;
    // A purchase counts in full even when all of it went back: its correction takes that away.
    const bool counts = symbol.in({"PZ", "RR"}) || line[ILOSC_RZ] > 0;
    return counts ? line[ILOSC] : 0;
}

Decimal purchasePrice(const ReportHeader& header, const Row& line) {
    using namespace obrotyt;
    // The discount comes off first, then VAT if the document has gross prices, and the net price
    // is converted last, at the document's own rate.
    const Decimal price = discountedPrice(line[CENA_RZ], line[RABAT_RZ]);
    const Decimal net = header.grossPrices ? FunkcjeSpichrzu::cenaNetto(price, line[STAWKAVAT], header.date) : price;
    return Kursy::przeliczCene(net, header.rate, header.currency);
}

void place(Ageing& item, Decimal received, Decimal price, int age, const AgeThresholds& thresholds) {
    // The last receipt needed is cut to what is still unplaced. A return is negative and passes
    // whole, raising the unplaced quantity: with 10 in stock, a return of 5 leaves 15 to place,
    // and an older receipt of 20 then fills 15, so the buckets add up to 10.
    const Decimal quantity = std::min(received, item.unplaced);
    const auto addTo = [&](StockAgeRow::Portion& portion) {
        portion.quantity += quantity;
        portion.value += price * quantity;
    };
    // Finds the first threshold not below the age. With 30, 60 and 90, age 30 goes to bucket 0,
    // age 31 to bucket 1 and age 91 to bucket 3. The thresholds must be in ascending order.
    addTo(item.row.buckets[std::ranges::lower_bound(thresholds, age) - thresholds.begin()]);
    if (item.row.salePeriod != 0 && age > item.row.salePeriod) addTo(item.row.slow);
    item.unplaced -= quantity;
    item.received = true;
}

}  // namespace

// Changing the first of 30, 60, 90 to 70 gives 70, 71, 90; changing the last to 20 gives 18, 19,
// 20.
AgeThresholds keptIncreasing(AgeThresholds thresholds, int changed) {
    for (int i = changed + 1; i < std::ssize(thresholds); ++i) {
        thresholds[i] = std::max(thresholds[i], thresholds[i - 1] + 1);
    }
    for (int i = changed - 1; i >= 0; --i) thresholds[i] = std::min(thresholds[i], thresholds[i + 1] - 1);
    return thresholds;
}

std::string salePeriodText(int days) {
    if (days <= 0) return "   Brak   ";
    return days == 1 ? "    1 dzień" : text::padLeft(std::to_string(days), 5) + " dni  ";
}

std::string lastMovementText(int days) {
    switch (days) {
        case 0: return "Dzisiaj";
        case 1: return "Wczoraj";
        case StockAgeRow::overAYear: return "Ponad rok temu";
        default: return text::padLeft(std::to_string(days), 3) + " dni temu";
    }
}

std::vector<StockAgeRow> stockAges(const std::string& warehouse, Date day, const AgeThresholds& thresholds) {
    std::vector<Ageing> items = goodsInStock(warehouse, day);
    // Holds pointers into items, so that vector must not grow or be reordered while the map is in
    // use.
    std::unordered_map<std::string, Ageing*> unfinished;
    for (Ageing& item : items) {
        if (item.unplaced > 0) unfinished.emplace(item.row.index, &item);
    }

    OknoPostepu progress(std::ssize(unfinished), "Trwa generowanie zestawienia");
    HeaderMap receipts(from(obrotyd::table).where(oneOf(obrotyd::SYMBOL, symbols::receiptsAndCorrections)));
    for (const Row& line : journalUpTo(warehouse, day).rows()) {
        if (unfinished.empty()) break;
        const auto found = unfinished.find(line[obrotyt::INDEX]);
        if (found == unfinished.end()) continue;
        Ageing& item = *found->second;
        // Done before the receipt check, so that issues count as movements too. The minimum keeps
        // the newest date and caps older ones at overAYear.
        item.row.daysSinceMovement = std::min(item.row.daysSinceMovement, day - line[obrotyt::DATA_DOK]);

        const auto received = receivedQuantity(line);
        if (!received) continue;
        const ReportHeader& header = *receipts.of(line);
        if (header.date > day) continue;
        place(item, *received, purchasePrice(header, line), day - header.date, thresholds);
        if (item.unplaced <= 0) {
            unfinished.erase(found);
            progress.zrob();
        }
    }

    std::vector<StockAgeRow> rows;
    for (Ageing& item : items) {
        // Leaves out items with no stock on the day, which were never searched for, and those for
        // which no receipt turned up.
        if (item.received) rows.push_back(std::move(item.row));
    }
    return rows;
}

}  // namespace sp
