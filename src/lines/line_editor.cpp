/*
 * Runs the dialog in which the price, quantity, discount and VAT rate of a document line are
 * entered. init takes the item's stock section, rereads the line and derives the context and
 * limits by which the fields are filled and enabled. Once wired, a change in one price field or
 * the markup recalculates its counterpart, and the figures follow. zmienWartosci checks the input,
 * has it stored and closes the window, while anuluj also removes a line that was left without a
 * quantity. Until then line_ holds the line as it was read, the base for the before and after
 * figures.
 */
#include "lines/line_editor.h"

#include <algorithm>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "goods/goods_texts.h"
#include "lines/line_storage.h"
#include "lines/line_views.h"
#include "platform/values/text.h"

namespace sp {
namespace {

// The one editor that is open, not owned. It is set when init succeeds and cleared by an editor
// just where it points to itself, so a second one that was turned away does not free the place of
// the first.
const EdycjaTowarowDokumentuSpichrzu* oInstance = nullptr;

}  // namespace

EdycjaTowarowDokumentuSpichrzu::EdycjaTowarowDokumentuSpichrzu(Row line, std::optional<Decimal> proposedQuantity)
    : OknoModalne("Podaj cenę oraz ilość", {}), line_(std::move(line)), proposedQuantity_(proposedQuantity) {}

EdycjaTowarowDokumentuSpichrzu::~EdycjaTowarowDokumentuSpichrzu() {
    if (oInstance == this) oInstance = nullptr;
}

bool EdycjaTowarowDokumentuSpichrzu::init() {
    if (oInstance) return false;
    section_ = lockForLineDialog(GoodsKey::of(line_), [this] { dropEmptyLine(); });
    if (!section_) return false;
    // Read again now that the section is held: the row given to the constructor may be out of
    // date, and the limits must rest on stock that others cannot book meanwhile.
    const auto line = reread(line_);
    const auto header = line ? findHeader(DocumentKey::of(*line)) : std::nullopt;
    const auto item = findGoods(GoodsKey::of(line_));
    if (!header || !item) return false;

    line_ = *line;
    customer_ = (*header)[obrotyd::NAZWA_SKR];
    // The limits and the calls below all read the context, so it comes first.
    context_ = contextOf(*header, line_, *item);
    limits_ = limitsOf(context_, line_, *item);
    layOut();
    fill(*header, *item);
    enableFields();
    // Handlers are attached after filling, so that opening the dialog does not recalculate stored
    // prices. The two calls after it bring the exemption panel and the figures up to date.
    wire();
    zmianaStawkiVAT();
    refreshFigures();
    (poleCeny().enabled() ? poleCeny() : ilosc_).setInputFocus();
    oInstance = this;
    return true;
}

void EdycjaTowarowDokumentuSpichrzu::closing() {
    if (oInstance == this) oInstance = nullptr;
    // Gives the stock back on closing, without waiting for the object to be destroyed.
    section_.reset();
}

void EdycjaTowarowDokumentuSpichrzu::dropEmptyLine() {
    const auto line = reread(line_);
    // Zero means that the line was inserted but no quantity was stored. Corrections are spared,
    // since one that changes just the price or the VAT rate has a quantity of zero too.
    if (!line || !(*line)[obrotyt::ILOSC].isZero() || DocumentKey::of(*line).symbol.in(symbols::corrections)) return;
    remove(*line);
}

void EdycjaTowarowDokumentuSpichrzu::anuluj() {
    if (closed()) return;
    // It closes even when the line cannot go: after a lost connection no write is taken until the window has let go
    // of its stock, so it would otherwise stay open for good.
    try {
        dropEmptyLine();
    } catch (const Failure&) {
        destroy();
        throw;
    }
    destroy();
}

void EdycjaTowarowDokumentuSpichrzu::fill(const Row& header, const Row& item) {
    const LineInput values = inputOf(context_, line_, item);
    spichrz_.ustawDana(line_[obrotyt::SPICHRZ]);
    indeks_.ustawDana(line_[obrotyt::INDEX]);
    pkwiu_.ustawDana(values.classification);
    ean_.ustawDana(item[towar::EAN13]);
    nazwa_.ustawDana(values.name);
    nazwa_.ustawOpis(values.description);
    jednostka_.ustawDana(values.unit);
    if (context_.symbol == "FZ") wyborJednostki_.ustawDana(values.unit);
    typ_.ustawDana(kindText(item));
    stawkaVat_.ustawDate(context_.vatDate);
    stawkaVat_.ustawTypTransakcji(header[obrotyd::TYP_FAKT]);
    stawkaVat_.ustawDana(values.vatCode, Notify::No);
    // allowOneChange compares with this to tell whether the rate has been changed.
    openingVatCode_ = values.vatCode;

    pierwszaCena_.ustawDana(values.firstPrice);
    drugaCena_.ustawDana(values.secondPrice);
    narzut_.ustawDana(values.markup);
    // The markup is emptied as well, since the purchase price could be worked back from it and the
    // sale price.
    if (context_.hidesPurchasePrice()) {
        drugaCena_.clear();
        narzut_.clear();
    }
    rabat_.ustawDana(values.discount);
    // A correction shows its discounted prices below, before and after.
    if (context_.correction()) cenaZRabatem_.clear();
    dostepnyStan_.ustawDana(limits_.available);
    maksimum_.ustawDana(limits_.largestReturn);

    if (!proposedQuantity_) {
        ilosc_.ustawDana(values.quantity);
    } else {
        // A proposal is cut to the free stock: 10 proposed with 6 free opens with 6. Services have
        // no such bound.
        ilosc_.ustawDana(context_.goods ? std::min(*proposedQuantity_, freeStockOf(item)) : *proposedQuantity_);
    }
}

void EdycjaTowarowDokumentuSpichrzu::enableFields() {
    const Symbol& symbol = context_.symbol;
    // Here the sale price comes from the markup system, so its field is closed.
    const bool salePriceFollowsMarkup =
        context_.showsSalePrice() && settings().SystemMarz && !symbol.in(symbols::applyingMarkup);
    pierwszaCena_.enable(!context_.correctsPurchase() && !salePriceFollowsMarkup);
    drugaCena_.enable((context_.showsSalePrice() || context_.twoCurrencies() || context_.marginSale()) &&
                      !context_.hidesPurchasePrice());
    narzut_.enable(context_.markupApplies());
    rabat_.enable(!context_.correction());
    // Internal invoices leave the rate open even in a firm that pays no VAT.
    stawkaVat_.enable((oFirma().CzyWVAT || symbol.in(symbols::internalInvoices)) &&
                      !(Opcje().ZapobiegajZmianomVAT && symbol.in({"WZ", "WZ+"})));
    // Stands last to override what was enabled above. refreshFigures leaves allowOneChange out for
    // such lines, as it would open the price again.
    if (context_.returnOnly) {
        for (Control* fixed : std::initializer_list<Control*>{&pkwiu_, &nazwa_, &stawkaVat_, &poleCeny()})
            fixed->disable();
    }
}

void EdycjaTowarowDokumentuSpichrzu::wire() {
    pierwszaCena_.bZmiana = [this] { firstPriceChanged(); };
    drugaCena_.bZmiana = [this] { secondPriceChanged(); };
    narzut_.bZmiana = [this] { obliczCeneSprzedazy(); };
    stawkaVat_.bZmiana = [this] {
        // The sale price is recalculated under the new rate before the figures are drawn from it.
        zmianaStawkiVAT();
        obliczCeneSprzedazy();
        refreshFigures();
    };
    rabat_.bZmiana = ilosc_.bZmiana = [this] { refreshFigures(); };
}

LineInput EdycjaTowarowDokumentuSpichrzu::input() const {
    return {
        .name = nazwa_.pobierzDana(),
        .description = nazwa_.opis(),
        .classification = pkwiu_.pobierzDana(),
        .unit = context_.symbol == "FZ" ? wyborJednostki_.pobierzDana() : context_.unit,
        .vatCode = stawkaVat_.pobierzDana(),
        .firstPrice = pierwszaCena_.pobierzDana(),
        .secondPrice = drugaCena_.pobierzDana(),
        .markup = narzut_.pobierzDana(),
        .discount = rabat_.pobierzDana(),
        .quantity = ilosc_.pobierzDana(),
    };
}

// The price that the user mainly enters: the second field on receipts and purchase corrections,
// the first elsewhere. The answer depends on context_, so it holds once init has set that.
PoleZlotowki& EdycjaTowarowDokumentuSpichrzu::poleCeny() {
    return context_.showsSalePrice() || context_.correctsPurchase() ? drugaCena_ : pierwszaCena_;
}

void EdycjaTowarowDokumentuSpichrzu::ustawStawkeVAT(int code) {
    stawkaVat_.ustawDana(code);
}

void EdycjaTowarowDokumentuSpichrzu::ustawCene(Decimal price) {
    poleCeny().ustawDana(price);
    // Runs the handler as typing would, so that the linked price, the markup and the figures
    // follow. The handler exists once wire has run.
    poleCeny().bZmiana();
}

void EdycjaTowarowDokumentuSpichrzu::ustawIlosc(Decimal quantity) {
    ilosc_.ustawDana(quantity);
    refreshFigures();
}

void EdycjaTowarowDokumentuSpichrzu::ustawRabat(Decimal discount) {
    // A correction keeps the discount of the line that it corrects.
    if (context_.correction()) return;
    rabat_.ustawDana(discount);
    refreshFigures();
}

void EdycjaTowarowDokumentuSpichrzu::ustawNazwe(std::string_view name) {
    // Cut to the width that a goods name may have.
    nazwa_.ustawDana(text::left(name, width::goodsName));
}

void EdycjaTowarowDokumentuSpichrzu::firstPriceChanged() {
    // The second price is converted first, because the markup below is worked out from input(),
    // which reads both fields.
    if (context_.twoCurrencies()) drugaCena_.ustawDana(context_.toZloty(pierwszaCena_.pobierzDana()));
    if (context_.markupApplies() && context_.homeCurrency()) narzut_.ustawDana(obliczMarzeWedlugCen(context_, input()));
    refreshFigures();
}

void EdycjaTowarowDokumentuSpichrzu::secondPriceChanged() {
    if (context_.twoCurrencies()) pierwszaCena_.ustawDana(context_.toCurrency(drugaCena_.pobierzDana()));
    // A new second price keeps the markup and moves the sale price, while a new first price keeps
    // itself and moves the markup.
    obliczCeneSprzedazy();
    refreshFigures();
}

void EdycjaTowarowDokumentuSpichrzu::obliczCeneSprzedazy() {
    if (context_.markupApplies()) pierwszaCena_.ustawDana(obliczCeneSprzedazySystemMarz(context_, input()));
}

void EdycjaTowarowDokumentuSpichrzu::zmianaStawkiVAT() {
    const bool exempt = stawkaVat_.pobierzDana() == vat_code::exempt &&
                        (context_.symbol.in(symbols::sales) || context_.symbol.in(symbols::salesCorrections));
    podstawaZwolnienia_.show(exempt);
    if (!exempt) return;

    // The firm's basis is the default. A document with a text of its own replaces kind and text
    // together, so the two are not mixed.
    ExemptionBasis basis{oFirma().PodstawaZwolnieniaZVATTyp, oFirma().PodstawaZwolnieniaZVAT};
    if (const auto header = findHeader(DocumentKey::of(line_)); header && !text::blank((*header)[obrotyd::PODZWO_F]))
        basis = {(*header)[obrotyd::PODZWO_T], (*header)[obrotyd::PODZWO_F]};
    rodzajPodstawy_.ustawDana(basis.kind);
    tekstPodstawy_.ustawDana(basis.text);
}

void EdycjaTowarowDokumentuSpichrzu::refreshFigures() {
    if (context_.correction()) {
        odswiezKorekte();
    } else {
        cenaZRabatem_.ustawDana(obliczCeneZRabatem(context_, input()));
    }
    if (context_.counterpart && !context_.returnOnly) allowOneChange();
}

void EdycjaTowarowDokumentuSpichrzu::odswiezKorekte() {
    const LineInput values = input();
    const auto show = [&](Side& side, Decimal quantity, Decimal price) {
        side.ilosc.ustawDana(quantity);
        side.cena.ustawDana(price);
        // A price of 50 with a discount of 10 shows 45.
        side.zRabatem.ustawDana(price * (100 - values.discount) / 100);
    };
    // The _RZ fields hold the line as it was before the correction, and the entered values are
    // changes to it.
    const Decimal quantity = line_[obrotyt::ILOSC_RZ];
    const Decimal price = line_[obrotyt::CENA_RZ];
    show(przedKorekta_, quantity, price);
    // With a counterpart the entered quantity is what goes back, so 10 with 3 entered shows 7;
    // without one it is added and shows 13.
    show(poKorekcie_, context_.counterpart ? quantity - values.quantity : quantity + values.quantity,
         price + enteredPrice(context_, values));
}

/// A correction changes the quantity, the price or the VAT rate of a line, but only one of them.
void EdycjaTowarowDokumentuSpichrzu::allowOneChange() {
    // Quantity and price are entered as changes here, so zero means untouched. Entering a quantity
    // of 2 closes the price and the rate; setting it back to 0 opens them again.
    const bool sameQuantity = ilosc_.pobierzDana().isZero();
    const bool samePrice = poleCeny().pobierzDana().isZero();
    const bool sameRate = stawkaVat_.pobierzDana() == openingVatCode_;
    // A field that holds a change stays open, so that the change can always be taken back.
    poleCeny().enable(!samePrice || (sameQuantity && sameRate));
    ilosc_.enable(!sameQuantity || (samePrice && sameRate));
    // In a firm that pays no VAT the field stays as enableFields left it.
    if (oFirma().CzyWVAT) stawkaVat_.enable(!sameRate || (sameQuantity && samePrice));
}

bool EdycjaTowarowDokumentuSpichrzu::polaWypelnione() {
    const LineInput values = input();
    if (const auto fault = faultOf(context_, values, limits_, line_[obrotyt::CENA_RZ])) {
        // A missing name is pointed out first. Otherwise the message goes to the quantity, or to
        // the price where allowOneChange has closed the quantity.
        if (nazwa_.brakWartosci()) return nieprawidlowePole(*fault, nazwa_);
        return nieprawidlowePole(*fault, ilosc_.enabled() ? ilosc_ : poleCeny());
    }
    const auto question = questionAbout(context_, values);
    // A doubtful but valid input passes if the user confirms it.
    return !question || pytanie(*question);
}

bool EdycjaTowarowDokumentuSpichrzu::zmienWartosci() {
    // The window may be closed while a question is on the screen, so this is tested again
    // afterwards; by then the stock section would have been given back.
    if (closed() || !polaWypelnione() || closed()) return false;

    std::optional<ExemptionBasis> basis;
    // Without the panel the basis stays empty, so that values left in its hidden fields are not
    // stored.
    if (podstawaZwolnienia_.visible()) basis = {rodzajPodstawy_.pobierzDana(), tekstPodstawy_.pobierzDana()};
    // A refusal leaves the dialog open with its input and its stock section, so the quantity can
    // be changed and stored again.
    if (const auto refusal = storeLine(line_, context_, input(), basis)) return nieprawidlowePole(*refusal, ilosc_);
    destroy();
    return true;
}

}  // namespace sp
