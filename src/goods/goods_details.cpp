/*
 * Shows one item in fields that are filled together from a goods row. A window places them once,
 * the common ones through `addIdentity`, and then calls `show` whenever the item changes. The
 * decimals of the prices are read from the settings when the object is made.
 */
#include "goods/goods_details.h"

#include "data/goods_tables.h"
#include "data/settings.h"
#include "goods/goods_texts.h"
#include "suite/business/vat.h"

namespace sp {

GoodsDetails::GoodsDetails()
    : cenaSprzedazy({.decimals = settings().SpichrzIMPP, .unit = "zł"}),
      cenaZakupu({.decimals = settings().SpichrzIMPP, .unit = "zł"}) {}

void GoodsDetails::addIdentity(FormColumn& column, int warehouseWidth, int nameWidth) {
    column.add("Spichrz", spichrz, warehouseWidth).disable();
    column.add("Indeks", indeks, 150).disable();
    column.add("Nazwa", nazwa, nameWidth).disable();
    column.add("Jednostka miary", jednostka, 150).disable();
    column.add("Typ", typ, 150).disable();
    column.add("Stawka VAT", stawka, 150).disable();
}

void GoodsDetails::show(const std::optional<Row>& goods) {
    using namespace towar;
    // An empty row stands in for a missing item, so the same assignments clear the fields.
    const Row shown = goods.value_or(Row(table));
    spichrz.ustawDana(shown[SPICHRZ]);
    indeks.ustawDana(shown[INDEX]);
    nazwa.ustawDana(shown[NAZWA]);
    symbol.ustawDana(shown[SWW]);
    jednostka.ustawDana(shown[JM]);
    // These two are texts worked out from the row, and an empty row must not be described as if it
    // were an item.
    typ.ustawDana(goods ? kindText(shown) : "");
    stawka.ustawDana(goods ? FunkcjeSpichrzu::stawkaVAT(shown[STAWKAVAT]) : "");
    cenaSprzedazy.ustawDana(shown[CENA]);
    cenaZakupu.ustawDana(shown[CENA_ZAK]);
}

}  // namespace sp
