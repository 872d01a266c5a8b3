/*
 * Turns an order from an internet shop into a draft document. The header gets the customer, the
 * notes and the billing address, and each product becomes a line once its goods are known, from
 * the shop's own matching or from the user's choice. The draft has no document key yet, so the
 * caller must supply one before it is stored.
 */
#include "conversion/internet_order.h"

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "lines/pickers.h"
#include "platform/values/text.h"
#include "suite/business/customer_data.h"
#include "suite/business/vat.h"
#include "suite/registers/customers.h"

namespace sp {
namespace {

using Product = ZamowienieInternetowe::Product;

CustomerData buyerOf(const ZamowienieInternetowe::Address& billing) {
    return {
        .nazwa = text::blank(billing.cCompany) ? billing.cLastName + " " + billing.cFirstName : billing.cCompany,
        .ulica = billing.cStreet,
        .kod = billing.cPostcode,
        .miejscowosc = billing.cCity,
        .nip = billing.cTaxIdentificationNumber,
    };
}

std::optional<GoodsKey> goodsOf(const Product& product, ECommerceZamowienie& shop) {
    if (auto matched = shop.znajdzTowar(product)) return matched;
    const WybierzPozycje picker{.cTekst = "Nie można odnaleźć pozycji w kartotece towarów dla \"" + product.cName +
                                          "\", wskaż pozycję:"};
    return picker.wybierzTowar();
}

DraftLine lineOf(const Product& product, const GoodsKey& goods) {
    DraftLine line{goods, product.nQuantity, product.nPrice, product.nDiscount};
    line.name = text::left(product.cName, width::goodsName);
    // Set to empty on purpose: an unset description would take the item's own.
    line.description = "";
    if (const auto item = findGoods(goods)) {
        line.vatCode = (*item)[towar::STAWKAVAT];
        if (oFirma().ZZIUNZKT) line.name = (*item)[towar::NAZWA];
    }
    // A rate sent by the shop overrides the item's: "23%" is parsed as 23 and mapped to its code.
    // Text that is not a number leaves the item's code in place.
    if (const auto percent = Decimal::parse(text::replace(product.cTax, "%", "")))
        line.vatCode = StawkiVat::stawkaWBazieDanych(*percent);
    return line;
}

}  // namespace

std::optional<DocumentDraft> draftOf(const ZamowienieInternetowe& order, ECommerceZamowienie& shop) {
    using namespace obrotyd;
    DocumentDraft draft;
    draft.header[NAZWA_SKR] = shop.kontrahent(order);
    draft.header[PRZED_HAND] = PlanKlientow::przedstawicielHandlowy(draft.header[NAZWA_SKR]);
    // The shop's prices go into the lines unconverted, so they are taken as gross.
    draft.header[CENA_BRT] = true;
    draft.header[OPIS] = order.cNotes;
    Kontrahent::wklej(buyerOf(order.oBillingAddress), draft.header);

    for (const Product& product : order.aProducts) {
        const auto goods = goodsOf(product, shop);
        // One unresolved product abandons the whole order, so no partial draft is returned.
        if (!goods) return std::nullopt;
        draft.lines.push_back(lineOf(product, *goods));
    }
    return draft;
}

}  // namespace sp
