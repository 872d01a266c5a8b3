/*
 * Words an item's key, kind and price captions for display, and works out the decimals of its
 * stock.
 */
#include "goods/goods_texts.h"

#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"

namespace sp {

std::string goodsText(const GoodsKey& goods) {
    return text::trim(goods.index) + " z spichrzu " + text::trim(goods.warehouse);
}

std::string kindText(const Row& goods) {
    return goods[towar::TOWAR] ? "Towar" : "Usługa";
}

std::string salePriceCaption(std::string_view name) {
    if (!oFirma().CzyWVAT) return std::string(name);
    return std::string(name) + (settings().CenyBrutto ? " brutto" : " netto");
}

// Takes the finer of two settings: with 2 and 3 decimals, stock is shown with 3.
int stockDecimals() {
    return std::max(settings().IloscIMPP, settings().ProdukcjaIMPP);
}

}  // namespace sp
