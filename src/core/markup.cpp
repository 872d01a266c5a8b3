/*
 * Derives sale prices from purchase prices by a markup, for one price or for a whole warehouse
 * under a lock.
 */
#include "core/markup.h"

#include "data/goods_tables.h"
#include "data/sections.h"
#include "data/settings.h"
#include "platform/ui/dialogs.h"
#include "suite/business/vat.h"

namespace sp {

Decimal priceByMarkup(Decimal netPurchasePrice, int vatCode, Decimal markup) {
    const Decimal vat = settings().CenyBrutto ? StawkiVat::wartosc(vatCode) : Decimal(0);
    // The percentages multiply: 10.00 with 23% VAT and a 20% markup gives 10 * 123 * 120 / 10000 =
    // 14.76, or 12.00 where prices are net.
    return netPurchasePrice * (100 + vat) * (100 + markup) / 10000;
}

void ustalMarze(std::string_view warehouse, Decimal markup) {
    const Query goods = from(towar::table).where(towar::SPICHRZ == std::string(warehouse));
    // Taken before the goods are counted and changed.
    const GoodsLock wholeWarehouse = lockWarehouse(warehouse);
    OknoPostepu progress(goods.count(), "Trwa zmiana cen sprzedaży towarów i usług według ustalonego narzutu.");
    updateAll(goods, [&](Row& item) {
        item[towar::MARZA] = markup;
        if (!item[towar::CENA_ZAK].isZero()) {
            item[towar::CENA] = priceByMarkup(item[towar::CENA_ZAK], item[towar::STAWKAVAT], markup);
        }
        progress.zrob();
    });
}

}  // namespace sp
