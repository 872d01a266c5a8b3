/*
 * Lets the user change the price, discount, quantity and description of one order line. Opening
 * reads the line afresh, then its header, takes the item's section and reads the item, and only
 * then builds, fills and wires the form. The line's own price sits in the purchase field for a
 * supplier order and in the sale field otherwise; the code reaches it through poleCeny(), and
 * zmianaCeny() derives the discounted and złoty figures from it. Confirming hands the fields to
 * the functions that write order lines, which may refuse.
 */
#include "orders/order_line_editor.h"

#include <algorithm>

#include "data/document_fields.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "goods/goods_texts.h"
#include "lines/line_views.h"
#include "lines/preferred_price.h"
#include "orders/order_lines.h"
#include "platform/ui/dialogs.h"
#include "suite/business/currency.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

// The right-hand fields end at 400 + 150 = 550, which leaves a margin of 10 in the width of 560.
constexpr Size dialogSize{560, 350};
constexpr int topRow = 320;
constexpr int leftFields = 120;
constexpr int rightLabels = 285;
constexpr int rightFields = 400;
constexpr int fieldWidth = 150;

}  // namespace

EdycjaTowarowZamowienia::EdycjaTowarowZamowienia(Row line, std::optional<Decimal> proposedQuantity)
    : OknoModalne("Podaj cenę oraz ilość", dialogSize), line_(std::move(line)), proposedQuantity_(proposedQuantity) {}

bool EdycjaTowarowZamowienia::init() {
    const std::optional<Row> stored = reread(line_);
    if (!stored) return false;
    // The caller's copy may be out of date, and the header is looked up by the key of the fresh
    // one.
    line_ = *stored;
    header_ = findHeader(DocumentKey::of(line_));
    if (!header_) return false;
    // On refusal the callback removes a line that was inserted without a quantity, so that no
    // empty line stays in the order.
    section_ = lockForLineDialog(GoodsKey::of(line_), [this] { sectionRefused(); });
    if (!section_) return false;
    // Read after the section is taken, so the stock that limits a proposed quantity is the stock
    // under that lock.
    const std::optional<Row> item = findGoods(GoodsKey::of(line_));
    if (!item) return false;
    lTowar_ = (*item)[towar::TOWAR];

    layOutItem();
    // Starts three rows down, beside the unit of measure, because the name above it takes the
    // whole width.
    FormColumn column = form().column({rightLabels, topRow - 3 * FormColumn::rowStep}, rightFields);
    if (toSupplier()) {
        layOutPurchasePrices(column);
    } else {
        layOutSalePrices(column);
    }
    layOutQuantities(column);
    layOutButtons();

    // Filling precedes wiring, so the change handlers do not run on half-filled fields. That is
    // why fill() calls the calculations itself.
    fill(*item);
    wire();
    poleCeny().setInputFocus();
    return true;
}

bool EdycjaTowarowZamowienia::toSupplier() const {
    return line_[line::SYMBOL] == "ZD";
}

bool EdycjaTowarowZamowienia::inForeignCurrency() const {
    return Waluta::obca((*header_)[header::WALUTA]);
}

// When this is false the markup field is disabled and obliczCeneSprzedazy() does nothing.
bool EdycjaTowarowZamowienia::markupApplies() const {
    return toSupplier() && settings().SystemMarz;
}

std::string EdycjaTowarowZamowienia::currencyText(const std::string& code) const {
    return Waluta::krajowa(code) ? "zł" : code;
}

// The form.

void EdycjaTowarowZamowienia::layOutItem() {
    // 400 + 150 - 120 = 430, from the left fields to the right edge of the right ones.
    constexpr int wholeRow = rightFields + fieldWidth - leftFields;
    FormColumn left = form().column({10, topRow}, leftFields);
    left.add("Spichrz", spichrz_, wholeRow).disable();
    // left.y() has already moved past the warehouse row, which puts this field beside the index.
    form().place("Symbol PKWiU/PKOB", rightLabels, pkwiu_, {rightFields, left.y(), fieldWidth});
    left.add("Indeks", indeks_, fieldWidth).disable();
    left.add("Nazwa", nazwa_, wholeRow).wymagane();
    left.add("Jednostka miary", jednostka_, fieldWidth).disable();
    left.add("Typ", typ_, fieldWidth).disable();
    left.add("Stawka VAT", stawkaVat_, fieldWidth).enable(oFirma().CzyWVAT && !Opcje().ZapobiegajZmianomVAT);
}

void EdycjaTowarowZamowienia::layOutSalePrices(FormColumn& column) {
    const std::string currency = currencyText((*header_)[header::WALUTA]);
    cenaSprzedazy_.ustaw(priceFormat(currency, true));
    cenaZakupu_.ustaw(priceFormat("", false));
    cenaZRabatem_.ustaw(priceFormat(currency, true));

    // The button takes the last 20 units of the price row, from 530 to 550. The price field is
    // narrowed by 22 and ends at 528, leaving a gap of 2. The button is placed first, while
    // column.y() still points at that row.
    form()
        .button({"", Icon::List, Key::None, [this] { choosePriceLevel(); }},
                {rightFields + fieldWidth - 20, column.y(), 20})
        .setHint("Ceny sprzedaży");
    column.add(withBasis("Cena sprzedaży", (*header_)[header::CENA_BRT]), cenaSprzedazy_, fieldWidth - 22);
    column.add(withBasis("Ost. cena zak.", false), cenaZakupu_, fieldWidth).disable();
}

void EdycjaTowarowZamowienia::layOutPurchasePrices(FormColumn& column) {
    // Empty for an order in domestic currency; the rest of the method takes its layout from that.
    const std::string foreign = inForeignCurrency() ? (*header_)[header::WALUTA] : "";
    cenaSprzedazy_.ustaw(priceFormat("zł", true));
    cenaZakupu_.ustaw(priceFormat(foreign, false));
    cenaWZlotych_.ustaw(priceFormat("zł", false));
    cenaZRabatem_.ustaw(priceFormat(foreign, true));

    // A foreign-currency order has no sale price on the form; its second row shows the purchase
    // price in złoty instead.
    if (foreign.empty())
        column.add(withBasis("Cena sprzedaży", (*header_)[header::CENA_BRT]), cenaSprzedazy_, fieldWidth).disable();
    column.add(withBasis("Cena zakupu", false), cenaZakupu_, fieldWidth);
    if (foreign.empty()) return;
    form().place(cenaWZlotych_, {rightFields, column.y(), fieldWidth}).setLabel("W złotych");
    // place() was given its position directly, so the column has to be moved past the row by hand.
    column.skip();
}

void EdycjaTowarowZamowienia::layOutQuantities(FormColumn& column) {
    for (PoleZlotowki* quantity : {&stan_, &ilosc_}) quantity->ustaw({.decimals = settings().IloscIMPP, .unit = "jm."});
    column.add("Narzut", narzut_, fieldWidth).enable(markupApplies());
    column.add("Rabat", rabat_, fieldWidth);
    column.add("Cena z rabatem", cenaZRabatem_, fieldWidth).disable();
    column.add("Stan spichrzowy", stan_, fieldWidth).disable();
    column.add("Ilość", ilosc_, fieldWidth);
}

void EdycjaTowarowZamowienia::layOutButtons() {
    addOkCancel([this] { zmienWartosci(); });
    addHistoryButtons(form(), dialogSize.width, GoodsKey::of(line_), (*header_)[header::NAZWA_SKR]);
}

void EdycjaTowarowZamowienia::fill(const Row& item) {
    using namespace line;
    spichrz_.ustawDana(line_[SPICHRZ]);
    indeks_.ustawDana(line_[INDEX]);
    // A line without a classification of its own shows the item's, and writeTo() then stores that
    // with the line.
    pkwiu_.ustawDana(line_[SWW].empty() ? item[towar::SWW] : line_[SWW]);
    nazwa_.ustawDana(line_[NAZWA]);
    nazwa_.ustawOpis(line_[OPIS]);
    jednostka_.ustawDana(item[towar::JM]);
    typ_.ustawDana(kindText(item));
    stawkaVat_.ustawDate((*header_)[header::DATA_DOK]);
    stawkaVat_.ustawTypTransakcji((*header_)[header::TYP_FAKT]);
    stawkaVat_.ustawDana(oFirma().CzyWVAT ? line_[STAWKAVAT] : vat_code::exempt, Notify::No);

    cenaSprzedazy_.ustawDana(item[towar::CENA]);
    cenaZakupu_.ustawDana(item[towar::CENA_ZAK]);
    narzut_.ustawDana(item[towar::MARZA]);
    // Needs the markup and the VAT rate, so both are set above it.
    obliczCeneSprzedazy(item[towar::CENA_ZAK]);
    // Customer orders can hide the purchase price and markup. Supplier orders are left out, as
    // their purchase field holds the line's own price.
    if (!toSupplier() && Opcje().ukryjCeneZakupu) {
        cenaZakupu_.clear();
        narzut_.clear();
    }
    // Replaces the item's price, set above, with the one stored in the line.
    poleCeny().ustawDana(line_[CENA]);
    rabat_.ustawDana(line_[RABAT]);
    zmianaCeny();

    stan_.ustawDana(item[towar::STAN]);
    ilosc_.ustawDana(proposedQuantity_.value_or(line_[ILOSC]));
    // With 10 proposed and 4 in stock, goods get 4, while a service keeps 10.
    if (proposedQuantity_ && lTowar_) ilosc_.ustawDana(std::min(*proposedQuantity_, item[towar::STAN]));
}

void EdycjaTowarowZamowienia::wire() {
    const auto followMarkup = [this] { obliczCeneSprzedazy(cenaZakupu_.pobierzDana()); };
    narzut_.bZmiana = stawkaVat_.bZmiana = followMarkup;
    rabat_.bZmiana = [this] { zmianaCeny(); };
    // The sale price is worked out from the purchase field, so a new purchase price has to update
    // it too.
    poleCeny().bZmiana = [this, followMarkup] {
        zmianaCeny();
        followMarkup();
    };
    // An amount typed in złoty is converted back to the order's currency and becomes the line's
    // price. zmianaCeny() then rewrites the złoty field from that price.
    cenaWZlotych_.bZmiana = [this] {
        const Row& order = *header_;
        ustawCene(
            Kursy::przeliczOdwrotnieCene(cenaWZlotych_.pobierzDana(), order[header::KURS], order[header::WALUTA]));
    };
}

// The figures.

void EdycjaTowarowZamowienia::ustawCene(Decimal price) {
    poleCeny().ustawDana(price);
    zmianaCeny();
}

void EdycjaTowarowZamowienia::zmianaCeny() {
    const Decimal price = poleCeny().pobierzDana();
    cenaWZlotych_.ustawDana(Kursy::przeliczCene(price, (*header_)[header::KURS], (*header_)[header::WALUTA]));
    // A price of 200 with a discount of 15 gives 200 * 85 / 100 = 170.
    cenaZRabatem_.ustawDana(price * (100 - rabat_.pobierzDana()) / 100);
}

/// What the goods would sell for; it is only shown.
void EdycjaTowarowZamowienia::obliczCeneSprzedazy(Decimal purchasePrice) {
    // This guard also protects customer orders, where cenaSprzedazy_ holds the line's own price
    // and would be overwritten.
    if (!markupApplies()) return;
    const Decimal vat =
        settings().CenyBrutto ? StawkiVat::WartoscBrutto(stawkaVat_.pobierzDana(), (*header_)[header::DATA_DOK]) : 1;
    // A purchase price of 100, a gross factor of 1.23 and a markup of 20 give 100 * 1.23 * 120 /
    // 100 = 147.60. With net prices the factor is 1 and the result 120.
    cenaSprzedazy_.ustawDana(purchasePrice * vat * (100 + narzut_.pobierzDana()) / 100);
}

void EdycjaTowarowZamowienia::choosePriceLevel() {
    const WyborCenyPreferowanej::Line offered{(*header_)[header::NAZWA_SKR], GoodsKey::of(line_),
                                              (*header_)[header::CENA_BRT], stawkaVat_.pobierzDana()};
    open<WyborCenyPreferowanej>(cenaSprzedazy_, offered, guarded([this](Decimal price) { ustawCene(price); }));
}

// Ending.

void EdycjaTowarowZamowienia::writeTo(Row& line) {
    // Runs inside the transaction of changeOrderLine(). The discounted price, the złoty price and
    // the markup are not written, as they are not among the line's own figures.
    line[line::CENA] = poleCeny().pobierzDana();
    line[line::ILOSC] = ilosc_.pobierzDana();
    line[line::STAWKAVAT] = stawkaVat_.pobierzDana();
    line[line::RABAT] = rabat_.pobierzDana();
    line[line::NAZWA] = nazwa_.pobierzDana();
    line[line::OPIS] = nazwa_.opis();
    line[line::SWW] = pkwiu_.pobierzDana();
}

void EdycjaTowarowZamowienia::zmienWartosci() {
    if (nazwa_.brakWartosci()) {
        nieprawidlowePole("Proszę wypełnić pole nazwy towaru", nazwa_);
    } else if (!ilosc_.pobierzDana().isZero()) {
        // A refused change leaves the dialog open with what was typed.
        if (changeOrderLine(line_, [this](Row& line) { writeTo(line); })) destroy();
    } else {
        const std::string outcome = lTowar_ ? "towar nie zostanie dodany." : "usługa nie zostanie dodana.";
        if (!pytanie("Podana ilość wynosi 0 i " + outcome + "\r\n\r\nCzy chcesz mimo to kontynuować?")) return;
        // The dialog may have been closed while the question was waiting for an answer, hence the
        // check before removing the line.
        if (!closed() && removeOrderLine(line_)) destroy();
    }
}

void EdycjaTowarowZamowienia::dropEmptyLine() {
    // Goes by the stored quantity and not the one in the form. A line stored with 5 survives
    // cancelling even if 0 was typed, while one inserted with 0 is removed.
    if (const std::optional<Row> stored = reread(line_); stored && (*stored)[line::ILOSC].isZero())
        removeOrderLine(*stored);
}

void EdycjaTowarowZamowienia::anuluj() {
    // A repeated cancel must not destroy the window or try to remove the line twice.
    if (closed()) return;
    // The dialog goes even when the line cannot.
    destroy();
    dropEmptyLine();
}

}  // namespace sp
