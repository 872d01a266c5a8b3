/*
 * Lays out the details of one item once, in the constructor, and refills them at each display().
 * The sale price and the stock get a place only if the user's rights and the firm's settings allow
 * it.
 */
#include "goods/goods_panel.h"

#include "data/goods_tables.h"
#include "data/settings.h"
#include "goods/goods_photo.h"
#include "goods/goods_texts.h"

namespace sp {

GoodsPanel::GoodsPanel() : stan_({.decimals = stockDecimals(), .unit = "jm."}) {
    FormColumn left = column({10, 165}, 120);
    details_.addIdentity(left, 150, 430);

    const auto addRight = [this](std::string_view label, Control& field, int y) {
        place(label, 280, field, {410, y, 140}).disable();
    };
    addRight("Symbol PKWiU/PKOB", details_.symbol, 165);
    addRight("EAN-13", ean_, 135);
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salePrice)) {
        addRight(salePriceCaption("Cena sprzedaży"), details_.cenaSprzedazy, 75);
    }
    addRight("Ostatnia cena zakupu", details_.cenaZakupu, 45);
    if (oFirma().gospodarkaSpichrzowa) addRight("Stan spichrzowy", stan_, 15);
    place(zdjecie_, {560, 10, 180, 180});
}

void GoodsPanel::display(const std::optional<Row>& goods) {
    using namespace towar;
    // Without an item a blank row of the table stands in, so that the barcode and stock of the
    // previous item do not linger.
    const Row shown = goods.value_or(Row(table));
    details_.show(goods);
    ean_.ustawDana(shown[EAN13]);
    stan_.ustawDana(shown[STAN]);
    showPhoto(zdjecie_, GoodsKey::of(shown));
}

}  // namespace sp
