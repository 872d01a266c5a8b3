#include "stocktaking/count_editor.h"

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "data/stocktaking_tables.h"
#include "goods/goods_texts.h"
#include "suite/business/vat.h"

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
      cenaSprzedazy_(priceFormat()),
      cenaZakupu_(priceFormat()),
      stan_(quantityFormat()),
      stwierdzono_(quantityFormat()),
      cena_(priceFormat()) {}

void EdycjaRemanentu::TworzPola() {
    setSize({580, 295});
    FormColumn left = form().column({10, 260}, 120);
    left.add("Spichrz", spichrz_, 450).disable();
    left.add("Indeks", indeks_, 150).disable();
    left.add("Nazwa", nazwa_, 450).disable();
    left.add("Jednostka miary", jednostka_, 150).disable();
    left.add("Typ", typ_, 150).disable();
    left.add("Stawka VAT", stawka_, 150).disable();

    FormColumn right = form().column({290, 230}, 420);
    right.add("Symbol PKWiU/PKOB", symbol_, 150).disable();
    right.skip();
    right.add(salePriceCaption("Cena sprzedaży"), cenaSprzedazy_, 150).disable();
    right.add("Ost. cena zak. netto", cenaZakupu_, 150).disable();
    right.add("Stan spichrzowy", stan_, 150).disable();
    right.add("Stwierdzono", bind(stwierdzono_, sheet::ILOSC_S), 150);
    right.add("W cenie", bind(cena_, sheet::CENA_S), 150);
}

void EdycjaRemanentu::WypelnijPola(const Row& row) {
    OknoEdycji::WypelnijPola(row);
    if (const auto goods = findGoods(GoodsKey::of(row))) showGoods(*goods);
    stan_.ustawDana(row[sheet::ILOSC]);
    cena_.enable(row[sheet::ILOSC].isZero() || Opcje().SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji);
    stwierdzono_.setInputFocus();
}

void EdycjaRemanentu::showGoods(const Row& goods) {
    using namespace towar;
    spichrz_.ustawDana(goods[SPICHRZ]);
    indeks_.ustawDana(goods[INDEX]);
    nazwa_.ustawDana(goods[NAZWA]);
    symbol_.ustawDana(goods[SWW]);
    typ_.ustawDana(kindText(goods));
    jednostka_.ustawDana(goods[JM]);
    stawka_.ustawDana(FunkcjeSpichrzu::stawkaVAT(goods[STAWKAVAT]));
    cenaSprzedazy_.ustawDana(goods[CENA]);
    cenaZakupu_.ustawDana(goods[CENA_ZAK]);
}

}  // namespace sp
