/*
 * Adds up the quantity needed of each item, sets services aside and compares the rest with the
 * stock that is free. The constructor does all the reading; `suffices` only reports what it found.
 */
#include "conversion/stock_check.h"

#include <map>

#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/ui/dialogs.h"

namespace sp {
namespace {

std::string shortageText(const Row& item, Decimal missing, Decimal reservedByOthers) {
    const auto shown = [](Decimal quantity) { return quantity.fixed(settings().SpichrzIMPP, ','); };
    std::string text = shown(missing);
    if (reservedByOthers > 0) text += " (" + shown(reservedByOthers) + " zarezerwowano w innych zamówieniach)";
    return text + " [" + item[towar::JM] + "] towaru " + item[towar::INDEX] + " z spichrzu " + item[towar::SPICHRZ];
}

}  // namespace

StockCheck::StockCheck(const std::vector<DraftLine>& lines, bool reserved) {
    // Leaves `lTylkoUslugi` true and `shortages` empty, so `suffices` answers true.
    if (!oFirma().gospodarkaSpichrzowa) return;
    std::map<GoodsKey, Decimal> needed;
    for (const DraftLine& line : lines) needed[line.goods] += line.quantity;
    std::map<GoodsKey, Row> unchecked = readGoods(lines);
    std::erase_if(unchecked, [](const auto& entry) { return !entry.second[towar::TOWAR]; });
    lTylkoUslugi = unchecked.empty();

    for (const DraftLine& line : lines) {
        // Taking the item out makes its later lines find nothing, so a shortage is listed once, at
        // the item's first line.
        const auto found = unchecked.extract(line.goods);
        if (!found) continue;
        const Row& item = found.mapped();
        const Decimal reservedByOthers = reserved ? Decimal(0) : item[towar::REZERWA];
        // With 10 in stock, 4 of them reserved and 7 needed, 7 - (10 - 4) leaves 1 missing. When
        // the reservation is for these lines, 7 - 10 is below zero and nothing is short.
        const Decimal missing = needed[line.goods] - (item[towar::STAN] - reservedByOthers);
        if (missing > 0) shortages.push_back(shortageText(item, missing, reservedByOthers));
    }
}

bool StockCheck::suffices(std::string_view verb) const {
    if (shortages.empty()) return true;
    std::string message = "Nie można obecnie " + std::string(verb) +
                          " dokumentu gdyż na stanie jest niewystarczająca ilość towaru.\r\nBrakuje:";
    for (const std::string& shortage : shortages) message += "\r\n- " + shortage;
    return niepowodzenie(message);
}

}  // namespace sp
