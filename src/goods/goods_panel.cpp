#include "goods/goods_panel.h"

#include "data/goods_tables.h"
#include "data/settings.h"
#include "goods/goods_photo.h"
#include "goods/goods_texts.h"
#include "suite/business/vat.h"

namespace sp {

GoodsPanel::GoodsPanel()
    : cena_({.decimals = settings().SpichrzIMPP, .unit = "zł"}),
      cenaZakupu_({.decimals = settings().SpichrzIMPP, .unit = "zł"}),
      stan_({.decimals = stockDecimals(), .unit = "jm."}) {
    FormColumn left = column({10, 165}, 120);
    left.add("Spichrz", spichrz_, 150).disable();
    left.add("Indeks", indeks_, 150).disable();
    left.add("Nazwa", nazwa_, 430).disable();
    left.add("Jednostka miary", jednostka_, 150).disable();
    left.add("Typ", typ_, 150).disable();
    left.add("Stawka VAT", stawka_, 150).disable();

    const auto addRight = [this](std::string_view label, Control& field, int y) {
        place(label, 280, field, {410, y, 140}).disable();
    };
    addRight("Symbol PKWiU/PKOB", symbol_, 165);
    addRight("EAN-13", ean_, 135);
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salePrice)) {
        addRight(salePriceCaption("Cena sprzedaży"), cena_, 75);
    }
    addRight("Ostatnia cena zakupu", cenaZakupu_, 45);
    if (oFirma().gospodarkaSpichrzowa) addRight("Stan spichrzowy", stan_, 15);
    place(zdjecie_, {560, 10, 180, 180});
}

void GoodsPanel::display(const std::optional<Row>& goods) {
    using namespace towar;
    const Row shown = goods.value_or(Row(table));
    spichrz_.ustawDana(shown[SPICHRZ]);
    symbol_.ustawDana(shown[SWW]);
    indeks_.ustawDana(shown[INDEX]);
    ean_.ustawDana(shown[EAN13]);
    nazwa_.ustawDana(shown[NAZWA]);
    jednostka_.ustawDana(shown[JM]);
    typ_.ustawDana(goods ? kindText(shown) : "");
    stawka_.ustawDana(goods ? FunkcjeSpichrzu::stawkaVAT(shown[STAWKAVAT]) : "");
    cena_.ustawDana(shown[CENA]);
    cenaZakupu_.ustawDana(shown[CENA_ZAK]);
    stan_.ustawDana(shown[STAN]);
    showPhoto(zdjecie_, GoodsKey::of(shown));
}

}  // namespace sp
