/*
 * Lets the user enter the counted quantity and price of one stocktaking row beside what the books
 * say of the item. TworzPola lays out the fields and binds the two counted values to the row;
 * WypelnijPola then looks the item up for its details and copies in the book stock, which is there
 * to compare with.
 */
#include "stocktaking/count_editor.h"

#include "data/lookups.h"
#include "data/settings.h"
#include "data/stocktaking_tables.h"
#include "goods/goods_texts.h"

namespace sp {
namespace {

AmountFormat priceFormat() {
    return {.decimals = settings().SpichrzIMPP, .unit = "zł"};
}

AmountFormat quantityFormat() {
    return {.decimals = stockDecimals(), .unit = "jm."};
}

}  // namespace

EdycjaRemanentu::EdycjaRemanentu(Row row)
    : OknoEdycji("Podaj stwierdzoną wartość towaru", std::move(row), Kind::Dialog),
      stan_(quantityFormat()),
      stwierdzono_(quantityFormat()),
      cena_(priceFormat()) {}

void EdycjaRemanentu::TworzPola() {
    setSize({580, 295});
    FormColumn left = form().column({10, 260}, 120);
    goods_.addIdentity(left, 450, 450);

    FormColumn right = form().column({290, 230}, 420);
    right.add("Symbol PKWiU/PKOB", goods_.symbol, 150).disable();
    right.skip();
    right.add(salePriceCaption("Cena sprzedaży"), goods_.cenaSprzedazy, 150).disable();
    right.add("Ost. cena zak. netto", goods_.cenaZakupu, 150).disable();
    right.add("Stan spichrzowy", stan_, 150).disable();
    right.add("Stwierdzono", bind(stwierdzono_, sheet::ILOSC_S), 150);
    right.add("W cenie", bind(cena_, sheet::CENA_S), 150);
}

void EdycjaRemanentu::WypelnijPola(const Row& row) {
    OknoEdycji::WypelnijPola(row);
    if (const auto goods = findGoods(GoodsKey::of(row))) goods_.show(goods);
    stan_.ustawDana(row[sheet::ILOSC]);
    // A row with a book stock of 0 may have no usable book price, so its price can be entered
    // whatever the setting says; with 5 on the books the setting decides.
    cena_.enable(row[sheet::ILOSC].isZero() || Opcje().SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji);
    stwierdzono_.setInputFocus();
}

}  // namespace sp
