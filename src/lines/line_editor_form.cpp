// The line editor's form: where its fields stand and what they are called.

#include "data/document_tables.h"
#include "data/settings.h"
#include "lines/line_editor.h"
#include "lines/line_views.h"
#include "lines/preferred_price.h"
#include "platform/ui/separator.h"

namespace sp {
namespace {

// Positions are in the window's own units, with y growing upwards. The right-hand fields end at
// 435 + 150 = 585, which leaves 20 free beside the window's edge.
constexpr int dialogWidth = 605;
constexpr int leftLabels = 10;
constexpr int leftFields = 120;
constexpr int rightLabels = 325;
constexpr int rightFields = 435;
constexpr int fieldWidth = 150;
constexpr int exemptionWidth = 305;
/// The top from which rows count inside a half of the form, whose lowest row is the tenth.
constexpr int halfTop = 10 * FormColumn::rowStep;
// For these symbols the price field is shortened to make room for the price-level button and a
// currency label.
constexpr SymbolGroup offeringPriceLevels{"WZ", "WZ+", "FA", "FA+", "FP", "FZ"};
constexpr char priceChangeCaption[] = "Korekta ceny o kwotę";

/// Rows count from 1, downwards from the window's top.
int rowY(int top, int row) {
    return top - row * FormColumn::rowStep;
}

// The order of the tests matters. The first takes the new lines in two currencies, so those left
// for the second are corrections. A sale correction without a counterpart drops through to the
// last caption, because its user gives a full price and not a change.
std::string firstPriceCaption(const LineContext& context) {
    if (context.twoCurrencies() && !context.correction()) return withBasis("Cena zakupu", context.gross);
    if (context.twoCurrencies() || (context.correctsSale() && context.counterpart)) return priceChangeCaption;
    return withBasis("Cena sprzedaży", context.showsSalePrice() ? settings().CenyBrutto : context.gross);
}

// Used just for lines in one currency, since `layOutPrices` labels the second field itself when
// there are two. The corrections that reach the purchase test therefore give their change in
// złoty, in this field.
std::string secondPriceCaption(const LineContext& context) {
    if (context.symbol.in({"PZ", "PW", "RR"})) return withBasis("Cena zakupu", context.gross);
    if (context.symbol == "MM+") return withBasis("Cena przyjęcia", false);
    if (context.symbol == "BO") return withBasis("Cena", false);
    if (context.correctsPurchase()) return priceChangeCaption;
    return context.marginSale() ? "Cena zakupu brutto" : withBasis("Ost. cena zak.", false);
}

}  // namespace

// Almost every step reads `context_` and some read `line_`, so both must be filled before this
// runs. A correction adds 100 for a heading and two rows, and 130 when a discount before the
// correction adds a third.
void EdycjaTowarowDokumentuSpichrzu::layOut() {
    int height = 350;
    if (context_.correction()) height += line_[obrotyt::RABAT_RZ].isZero() ? 100 : 130;
    setSize({dialogWidth, height});

    layOutItem(height);
    // Each half is a panel, so that the keyboard goes from the price straight down to the quantity.
    const auto half = [&](int x, int width) -> Panel& {
        // The panel's bottom lies on the window's row 10 and `halfTop` is ten steps above it, so
        // row n inside a half is level with row n of the window. Row 4, for example, lies six
        // steps above the bottom, and the 20 added makes room for the field itself.
        return form().place(form().make<Panel>(), {x, rowY(height, 10), width, rowY(halfTop, 4) + 20});
    };
    layOutKind(half(0, rightLabels - 5));
    layOutPrices(half(rightLabels, dialogWidth - rightLabels));
    if (context_.correction()) layOutCorrection(height);
    layOutButtons();
}

// The name takes row 3 across both columns, 435 + 150 - 120 = 465 wide. The right column must
// therefore stop at its second row.
void EdycjaTowarowDokumentuSpichrzu::layOutItem(int top) {
    FormColumn left = form().column({leftLabels, rowY(top, 1)}, leftFields);
    left.add("Spichrz", spichrz_, fieldWidth).disable();
    left.add("Indeks", indeks_, fieldWidth).disable();
    left.add("Nazwa", nazwa_, rightFields + fieldWidth - leftFields).wymagane();

    FormColumn right = form().column({rightLabels, rowY(top, 1)}, rightFields);
    right.add("Symbol PKWiU/PKOB", pkwiu_, fieldWidth);
    right.add("EAN-13", ean_, fieldWidth).disable();
}

void EdycjaTowarowDokumentuSpichrzu::layOutKind(Panel& half) {
    FormColumn left = half.column({leftLabels, rowY(halfTop, 4)}, leftFields);
    if (context_.symbol == "FZ") {
        left.add("Jednostka miary", wyborJednostki_, fieldWidth);
    } else {
        left.add("Jednostka miary", jednostka_, fieldWidth).disable();
    }
    left.add("Typ", typ_, fieldWidth).disable();
    left.add("Stawka VAT", stawkaVat_, fieldWidth);
    layOutExemption(half);
    // Without a counterpart there is no largest return to show, and the exemption panel uses that
    // space.
    if (!context_.counterpart) return;

    maksimum_.ustaw(quantityFormat());
    // Placed by its row and not through the column, because the exemption panel stands between the
    // VAT rate and this field. Row 10 puts it level with the quantity in the other half.
    half.place(context_.correctsSale() ? "Maksymalny zwrot" : "Maksymalna korekta", leftLabels, maksimum_,
               {leftFields, rowY(halfTop, 10), fieldWidth});
    maksimum_.disable();
}

void EdycjaTowarowDokumentuSpichrzu::layOutExemption(Panel& half) {
    // In a correction, row 10 holds the largest return.
    const int height = context_.counterpart ? 85 : 110;
    // Subtracting the height keeps the panel's top at the same place, just under the VAT rate, so
    // a taller panel grows downwards.
    half.place(podstawaZwolnienia_, {leftLabels, rowY(halfTop, 7) + 20 - height, exemptionWidth + 2, height});
    podstawaZwolnienia_.label("Podstawa zwolnienia", {0, height - 20});
    rodzajPodstawy_.setItems({"przepis ustawy albo aktu wydanego na podstawie ustawy", "przepis dyrektywy 2006/112/WE",
                              "inna podstawa prawna"});
    podstawaZwolnienia_.place(rodzajPodstawy_, {0, height - 42, exemptionWidth}).setLabel("Rodzaj podstawy");
    // The text takes what the label and the list leave: 85 - 47 = 38 in a line with a counterpart,
    // 110 - 47 = 63 otherwise.
    podstawaZwolnienia_.place(tekstPodstawy_, {0, 0, exemptionWidth, height - 47}).setLabel("Treść podstawy");
}

void EdycjaTowarowDokumentuSpichrzu::layOutPrices(Panel& half) {
    // Measured from the panel's left edge, which stands at `rightLabels`.
    constexpr int fields = rightFields - rightLabels;
    const bool priceLevels = context_.symbol.in(offeringPriceLevels);
    const bool twoCurrencies = context_.twoCurrencies();
    FormColumn column = half.column({0, rowY(halfTop, 4)}, fields);

    int priceWidth = fieldWidth;
    if (priceLevels) {
        // The currency ends flush with the fields below, and the price gets what is left. With a
        // currency 14 wide, it starts at 260 - 14 = 246, the button at 222, and the price is 222 -
        // 2 - 110 = 110 wide.
        const int currencyX = fields + fieldWidth - Napis::widthOf(context_.currency);
        const int buttonX = currencyX - 24;
        // The button and the currency label take `column.y()` before the price is added, so that
        // they share its row.
        half.button({"", Icon::List, Key::None, [this] { choosePriceLevel(); }}, {buttonX, column.y(), 20})
            .setHint("Ceny sprzedaży");
        half.label(context_.currency, {currencyX, column.y()});
        priceWidth = buttonX - 2 - fields;
    }
    // The unit stays empty where the label beside the button already shows the currency.
    pierwszaCena_.ustaw(priceFormat(priceLevels ? "" : context_.currency, true));
    column.add(firstPriceCaption(context_), pierwszaCena_, priceWidth);

    drugaCena_.ustaw(priceFormat("zł", twoCurrencies || context_.correctsPurchase() || context_.symbol == "RR"));
    // The złoty price is placed by hand at the column's current row because it has no caption
    // there. `skip` then keeps the rows below in step with the one-currency form.
    if (twoCurrencies) {
        half.place(drugaCena_, {fields, column.y(), fieldWidth}).setLabel("W złotych");
        column.skip();
    } else {
        column.add(secondPriceCaption(context_), drugaCena_, fieldWidth);
    }

    cenaZRabatem_.ustaw(priceFormat(priceLevels || context_.symbol == "PZ" ? context_.currency : "", true));
    dostepnyStan_.ustaw(quantityFormat());
    // Only corrections accept a negative quantity, though the stock and the limits may show one.
    ilosc_.ustaw(quantityFormat(context_.correction()));
    column.add("Narzut", narzut_, fieldWidth);
    column.add("Rabat", rabat_, fieldWidth);
    column.add("Cena z rabatem", cenaZRabatem_, fieldWidth).disable();
    column.add("Dostępny stan", dostepnyStan_, fieldWidth).disable();
    // This is the seventh row from row 4, so it lands on row 10, the lowest the panel has room
    // for.
    column.add(context_.enteredAsChange() ? "Zwrot" : "Ilość", ilosc_, fieldWidth);
}

void EdycjaTowarowDokumentuSpichrzu::layOutCorrection(int top) {
    const auto layOutSide = [&](Side& side, std::string_view heading, int labelX, int fieldX) {
        form().label(heading, {labelX, rowY(top, 11)}).setBold();
        FormColumn column = form().column({labelX, rowY(top, 12)}, fieldX);
        side.ilosc.ustaw(quantityFormat());
        side.cena.ustaw(priceFormat(context_.currency, true));
        side.zRabatem.ustaw(priceFormat(context_.currency, true));
        column.add("Ilość", side.ilosc, fieldWidth).disable();
        column.add("Cena", side.cena, fieldWidth).disable();
        // The same condition as in `layOut`, which makes the window taller for this row. Change
        // both together.
        if (!line_[obrotyt::RABAT_RZ].isZero()) column.add("Z rabatem", side.zRabatem, fieldWidth).disable();
    };
    form().place(form().make<Linia>(), {0, rowY(top, 10) - 8, dialogWidth, 3});
    layOutSide(przedKorekta_, "Przed korektą", leftLabels, leftFields);
    layOutSide(poKorekcie_, "Po korekcie", rightLabels, rightFields);
}

void EdycjaTowarowDokumentuSpichrzu::layOutButtons() {
    addOkCancel([this] { zmienWartosci(); });
    addHistoryButtons(form(), dialogWidth, GoodsKey::of(line_), customer_);
}

AmountFormat EdycjaTowarowDokumentuSpichrzu::quantityFormat(bool negative) const {
    return {.decimals = context_.quantityDecimals, .negative = negative, .unit = "jm."};
}

void EdycjaTowarowDokumentuSpichrzu::choosePriceLevel() {
    // The VAT code comes from the field, so a rate changed but not yet stored already counts. The
    // chosen price comes back through `ustawCene`, like one set from outside.
    const WyborCenyPreferowanej::Line line{customer_, GoodsKey::of(line_), context_.gross, stawkaVat_.pobierzDana()};
    open<WyborCenyPreferowanej>(pierwszaCena_, line, guarded([this](Decimal price) { ustawCene(price); }));
}

}  // namespace sp
