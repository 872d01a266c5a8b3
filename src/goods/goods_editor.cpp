// The form of the goods editor, and how its fields act on one another. Checking and saving are in
// goods_editor_saving.cpp.

#include "goods/goods_editor.h"

#include "core/markup.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "goods/goods_photo.h"
#include "goods/goods_references.h"
#include "goods/goods_texts.h"
#include "goods/stock_valuation.h"
#include "navigation/goods.h"
#include "numbering/goods_numbering.h"
#include "platform/ui/editing_menu.h"
#include "suite/business/barcodes.h"

namespace sp {
namespace {

// The first row of both column pages. Heights are measured from the bottom edge, so the rows below
// it have smaller values.
constexpr int topRow = 175;

AmountFormat priceFormat(std::string unit = "zł") {
    return {.decimals = settings().SpichrzIMPP, .unit = std::move(unit)};
}

AmountFormat quantityFormat(std::string unit = {}) {
    return {.decimals = settings().IloscIMPP, .unit = std::move(unit)};
}

}  // namespace

std::shared_ptr<EdycjaTowarow> EdycjaTowarow::nowyTowar(std::string_view title) {
    return open<EdycjaTowarow>(title, Row(towar::table), Start{});
}

std::shared_ptr<EdycjaTowarow> EdycjaTowarow::nowaUsluga(std::string_view title) {
    return open<EdycjaTowarow>(title, Row(towar::table), Start{.service = true});
}

std::shared_ptr<EdycjaTowarow> EdycjaTowarow::edytuj(const GoodsKey& goods, std::string_view title) {
    const auto stored = findGoods(goods);
    // An item that is no longer in the table gives a null pointer, which the caller has to expect.
    // `klonuj` does the same.
    return stored ? open<EdycjaTowarow>(title, *stored, Start{}) : nullptr;
}

std::shared_ptr<EdycjaTowarow> EdycjaTowarow::klonuj(const GoodsKey& source, std::string_view title) {
    const auto stored = findGoods(source);
    // The window gets an empty row as its record and the source only as a starting value, so the
    // clone is a new item and the source is not the row being edited.
    return stored ? open<EdycjaTowarow>(title, Row(towar::table), Start{.cloned = stored}) : nullptr;
}

// The firm's settings and the user's right to see prices are read once here. The pages are built
// and loaded by these flags, so a change made while the window is open does not alter it.
EdycjaTowarow::EdycjaTowarow(std::string_view title, Row goods, Start start)
    : OknoEdycji(title, std::move(goods)),
      start_(std::move(start)),
      keepsStock_(oFirma().gospodarkaSpichrzowa),
      showsPrices_(KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salePrice)),
      postsBySchemes_(oFirma().KsiegujPrzyUzyciuSchematowKsiegowych),
      stan_{towar::STAN, PoleZlotowki(quantityFormat())},
      rezerwa_{towar::REZERWA, PoleZlotowki(quantityFormat())},
      minimum_(quantityFormat("jm.")),
      cenaWazona_{towar::CENA_WAZ, PoleZlotowki(priceFormat(""))},
      cenaZakupu_(priceFormat()),
      zalaczniki_(std::string(goodsAttachments), [this] { return attachmentIdentifier(storedKey()); }) {}

GoodsKey EdycjaTowarow::key() const {
    return {spichrz_.pobierzDana(), indeks_.pobierzDana()};
}

GoodsKey EdycjaTowarow::storedKey() const {
    // The user may have typed another warehouse or index without saving. Attachments, histories
    // and the valuation must still find the item under the key in its record; a new item has only
    // the typed one.
    return nowy() ? key() : GoodsKey::of(rekord());
}

void EdycjaTowarow::TworzPola() {
    setSize({560, 375});
    form().place("Spichrz", 10, spichrz_, {120, 340, 150}).wymagane();
    form().place("Indeks", 10, indeks_, {120, 310, 150}).wymagane();
    form().place("Symbol PKWiU/PKOB", 280, symbol_, {400, 340, 150});
    form().place("EAN-13", 280, ean_, {400, 310, 150});
    form().place("Nazwa", 10, nazwa_, {120, 280, 430}).wymagane();
    spichrz_.bZmiana = [this] { zmianaSpichrzu(); };
    indeks_.onMenu = [this] { numeracjaIndeksu(); };

    form().place(zakladki_, {5, 45, 550, 230});
    buildBasicPage(zakladki_.addPage("Dane podstawowe"));
    buildPricePage(zakladki_.addPage("Ceny standardowe"));
    buildDescriptionPage(zakladki_.addPage("Opis i zdjęcie"));
    buildBottomStrip();
    // The stock figures start closed. Each is opened on purpose with the switch that `addSwitch`
    // puts beside it.
    for (StockFigure* figure : {&stan_, &rezerwa_, &cenaWazona_}) figure->input.disable();
}

void EdycjaTowarow::buildBasicPage(Panel& page) {
    FormColumn left = page.column({10, topRow}, 130);
    left.add("Jednostka miary", jednostka_, 130);
    left.add("Typ", typ_, 130);
    left.add("Stawka VAT", stawka_, 130);
    if (postsBySchemes_) left.add("Schemat księgowania", schemat_, 130);

    stawka_.uwzglednijOkresPrzejsciowy(false);
    if (oFirma().CzyWVAT) {
        stawka_.ustawPierwszaWartosc(Notify::No);
    } else {
        // A firm outside VAT has one possible rate, so the field is set to exempt and closed.
        stawka_.ustawZwolnione(Notify::No);
        stawka_.disable();
    }
    typ_.bZmiana = [this] { zmienionoTyp(); };
    stawka_.bZmiana = [this] {
        // The markup field is enabled only while prices follow the markup. Without this test a new
        // rate would overwrite a sale price typed by hand.
        if (narzut_.enabled()) ObliczCeneSprzedazy();
    };
    if (!keepsStock_) return;

    FormColumn right = page.column({280, topRow}, 400);
    const auto addQuantity = [&](std::string_view label, StockFigure& figure, std::string_view hint) {
        // `right.y()` is the row about to be filled and `add` moves it on, so the switch and the
        // unit have to be placed first or they would land one row lower.
        addSwitch(page, figure, {490, right.y()}, hint);
        page.label("jm.", {515, right.y()});
        right.add(label, figure.input, 90);
    };
    addQuantity("Stan spichrzowy", stan_, "Naciśnij jeśli chcesz zmienić stan spichrzowy");
    addQuantity("Zarezerwowano", rezerwa_, "Naciśnij jeśli chcesz zmienić zarezerwowaną ilość towaru");
    rezerwa_.input.setHint("Wprowadź zarezerwowaną ilość towaru");
    right.add("Minimalny stan spi.", minimum_, 135);
    page.label("Normalny okres", {280, right.y() + 10, 0, 14});
    page.label("zbywania towaru", {280, right.y() - 4, 0, 14});
    page.place(okres_, {400, right.y(), 135}).setLabel("Normalny okres zbywania towaru");
    // The field above was placed by hand beside a caption of two lines, so the column has to be
    // moved past its row.
    right.skip();
    right.add("Waga", waga_, 135);
}

void EdycjaTowarow::buildPricePage(Panel& page) {
    FormColumn left = page.column({10, topRow}, 150);
    // A user without the right to sale prices gets no price fields at all; `load` has the same
    // condition.
    for (std::size_t level = 0; showsPrices_ && level < std::size(ceny_); ++level) {
        left.add(salePriceCaption(settings().aCenySprzedazy[level]), ceny_[level], 110).ustaw(priceFormat());
    }

    FormColumn right = page.column({280, topRow}, 400);
    if (keepsStock_) {
        right.add("Cena ważona", cenaWazona_.input, 75);
        addSwitch(page, cenaWazona_, {475, topRow},
                  "Naciśnij jeśli chcesz zmienić cenę ważoną. Cena ważona jest to cena używana do rozchodowania "
                  "towarów i używana przy obliczaniu zysku/marży. W przypadku produkcji jest to suma cen składników.");
        // Disabled until `przelacz` opens the weighted price, since its result goes into that
        // field.
        page.place(przeliczCeneWazona_, {495, topRow, 20}).disable();
        przeliczCeneWazona_.setHint(
            "Naciśnij jeśli chcesz przeliczyć cenę ważoną. Cena ważona zostanie obliczona na podstawie obecnych "
            "stanów spichrzowych według cen zakupów.");
        przeliczCeneWazona_.activate = [this] { przeliczCeneWazona(); };
        page.label("zł", {520, topRow});
    }
    right.add("Ost. cena zak. netto", cenaZakupu_, 130).disable();
    right.add("Narzut", narzut_, 130).bZmiana = [this] { ObliczCeneSprzedazy(); };
}

void EdycjaTowarow::buildDescriptionPage(Panel& page) {
    page.place(opis_, {10, 10, 220, 185}).setLabel("Opis");
    page.place(zdjecie_, {240, 10, 190, 185});
    page.button({"Wybierz", Icon::Photo, Key::None, [this] { wybierzZdjecie(); }}, {440, 60, 95, 40});
    page.button({"Usuń", Icon::Delete, Key::None, [this] { usunZdjecie(); }}, {440, 10, 95, 40});
}

void EdycjaTowarow::buildBottomStrip() {
    form().place(zalaczniki_, {392, 10, 105, 25});
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::salesHistory)) {
        // The key is worked out when the button is pressed, so it is right even if the fields
        // changed after the form was built.
        const Action sprzedaz = [this] { navigation::showSalesHistory(storedKey()); };
        form().button({"", Icon::Sales, Key::F6, sprzedaz}, {500, 10, 25, 25}).setHint("Sprzedaż");
    }
    if (KontrolaUzytkownikow::dostep(KontrolaUzytkownikow::turnoverHistory)) {
        const Action obroty = [this] { navigation::showTurnoverHistory(storedKey()); };
        form().button({"", Icon::Turnover, Key::F7, obroty}, {528, 10, 25, 25}).setHint("Obroty");
    }
}

void EdycjaTowarow::addSwitch(Panel& page, StockFigure& figure, Point at, std::string_view hint) {
    // The button keeps a reference to the figure, so pass a member of the window, not a local
    // object.
    page.button({.icon = Icon::Edit, .action = [this, &figure] { przelacz(figure); }}, {at.x, at.y, 20}).setHint(hint);
}

void EdycjaTowarow::WypelnijPola(const Row& goods) {
    if (start_.cloned) {
        load(*start_.cloned);
        // A clone copies the description of the source, not the quantity on hand.
        stan_.input.ustawDana(0);
    } else if (nowy()) {
        spichrz_.ustawDana(settings().cDomyslnySpichrz);
        spichrz_.setInputFocus();
        typ_.ustawDana(!start_.service, Notify::No);
    } else {
        load(goods);
    }
    // Comes after the warehouse is set, because the number is sought within it. For a clone it
    // replaces the index copied from the source.
    if (nowy() && oFirma().automatycznyIndeks) kolejnyWolny();
    // The type was set without notice, so the fields that depend on it are brought in line here,
    // once all values are present.
    zmienionoTyp();
}

void EdycjaTowarow::load(const Row& goods) {
    using namespace towar;
    spichrz_.ustawDana(goods[SPICHRZ]);
    indeks_.ustawDana(goods[INDEX]);
    symbol_.ustawDana(goods[SWW]);
    ean_.ustawDana(cEAN_ = goods[EAN13]);
    nazwa_.ustawDana(goods[NAZWA]);
    nazwa_.ustawOpis(goods[OPIS_T]);
    jednostka_.ustawDana(goods[JM]);
    // Type and VAT rate are set silently. Their handlers would work on a form that is half loaded,
    // and could recalculate the first sale price from old values.
    typ_.ustawDana(goods[TOWAR], Notify::No);
    stawka_.ustawDana(goods[STAWKAVAT], Notify::No);
    schemat_.ustawDana(goods[SCHEMATKS]);
    for (StockFigure* figure : {&stan_, &rezerwa_, &cenaWazona_}) figure->input.ustawDana(goods[figure->field]);
    minimum_.ustawDana(goods[MINIM]);
    okres_.ustawDana(goods[LIMIT]);
    waga_.ustawDana(goods[WAGA]);
    for (std::size_t level = 0; showsPrices_ && level < std::size(ceny_); ++level) {
        ceny_[level].ustawDana(goods[salePrices[level]]);
    }
    cenaZakupu_.ustawDana(goods[CENA_ZAK]);
    narzut_.ustawDana(goods[MARZA]);
    opis_.ustawDana(goods[OPIS]);
    photoKey_ = GoodsKey::of(goods);
    showPhoto(zdjecie_, photoKey_);

    // Has to be known before the next call, which uses it to decide whether the type may change.
    lSaObroty_ = from(obrotyt::table).where(GoodsKey::of(goods).matches()).exists();
    ustalCzyTypEdytowalny();
    symbol_.setInputFocus();
}

void EdycjaTowarow::ustalCzyTypEdytowalny() {
    const bool onHand = keepsStock_ && (stan_.input.pobierzDana() > 0 || rezerwa_.input.pobierzDana() > 0);
    // Goods that have turnover, stock or a reservation cannot become a service, as those
    // quantities would lose their meaning. This comes before the warehouse's own rule and
    // overrides it.
    if (towarWybrany() && (lSaObroty_ || onHand)) return typ_.disable();

    const int kind = spichrz_.Typ();
    typ_.enable(kind == warehouse_kind::goodsAndServices);
    if (kind == warehouse_kind::services || kind == warehouse_kind::goods) {
        // A warehouse for one kind only dictates the type. It is set silently, so `zmienionoTyp`
        // is called by hand to adjust the other fields.
        typ_.ustawDana(kind == warehouse_kind::goods, Notify::No);
        zmienionoTyp();
    }
}

void EdycjaTowarow::zmienionoTyp() {
    const bool goods = towarWybrany();
    for (PoleZlotowki* field : {&minimum_, &okres_, &waga_}) {
        field->enable(goods);
        if (!goods) field->ustawDana(0);
    }
    if (goods) {
        // Switching to a service has set the price to zero, so switching back takes it from the
        // record again.
        if (!nowy()) cenaZakupu_.ustawDana(rekord()[towar::CENA_ZAK]);
    } else {
        cenaZakupu_.ustawDana(0);
        // Going back to goods does not open these again; that is left to their switches.
        for (StockFigure* figure : {&stan_, &rezerwa_, &cenaWazona_}) figure->input.disable();
    }

    const bool byMarkup = goods && settings().SystemMarz;
    if (!byMarkup) {
        narzut_.ustawDana(0);
    } else if (!narzut_.enabled()) {
        narzut_.ustawDana(spichrz_.Marza());
    }
    narzut_.enable(byMarkup);
    // Under the markup system the first price is calculated, so it is closed to typing. With a
    // purchase price of zero there is nothing to calculate from, and it stays open.
    ceny_[0].enable(!byMarkup || cenaZakupu_.pobierzDana().isZero());
    if (byMarkup) ObliczCeneSprzedazy();
}

void EdycjaTowarow::zmianaSpichrzu() {
    // Goes first, because it may change the type and with it whether the markup field is enabled,
    // which is tested below.
    ustalCzyTypEdytowalny();
    // A stored item keeps its own markup when the warehouse changes; only a new one takes that of
    // the warehouse.
    if (nowy() && settings().SystemMarz) {
        if (narzut_.enabled()) narzut_.ustawDana(spichrz_.Marza());
        ObliczCeneSprzedazy();
    }
    if (const std::string unit = spichrz_.JM(); !unit.empty()) jednostka_.ustawDana(unit);
}

void EdycjaTowarow::ObliczCeneSprzedazy() {
    const Decimal purchasePrice = cenaZakupu_.pobierzDana();
    // The sale price is left as it is, not set to zero, when no purchase price is known. Only the
    // first price level is calculated; the others are typed by the user.
    if (!showsPrices_ || purchasePrice.isZero()) return;
    ceny_[0].ustawDana(priceByMarkup(purchasePrice, stawka_.pobierzDana(), narzut_.pobierzDana()));
}

void EdycjaTowarow::przelacz(StockFigure& figure) {
    if (!towarWybrany()) return;
    const bool opening = !figure.input.enabled();
    figure.input.enable(opening);
    if (&figure == &cenaWazona_) przeliczCeneWazona_.enable(opening);
    if (opening) return figure.input.setInputFocus();
    // Closing the switch drops what was typed. The row is read again because the stock may have
    // changed since the window was opened; if it is gone, the loaded values serve. A new item goes
    // back to zero.
    figure.input.ustawDana(nowy() ? Decimal() : reread(rekord()).value_or(rekord())[figure.field]);
}

void EdycjaTowarow::przeliczCeneWazona() {
    if (!towarWybrany() || !cenaWazona_.input.enabled() || nowy()) return;
    const Row goods = requireGoods(storedKey());
    // The object needs a name to live until the end of the method; an unnamed one would be
    // destroyed before the calculation starts.
    const OknoOczekiwania waiting("Trwa obliczanie ceny ważonej");
    const StanSpichrzowy stock = dlaTowaru(goods, StockOnDay(today(), goods));
    // A stock of 8 worth 100 gives 12.50. With no stock the price is zero, which also avoids a
    // division by zero.
    cenaWazona_.input.ustawDana(stock.STAN.isZero() ? Decimal() : stock.WARTOSC_SM / stock.STAN);
}

void EdycjaTowarow::numeracjaIndeksu() {
    // The warehouse is read when the menu item is chosen.
    const Action pierwszyWolny = [this] { indeks_.ustawDana(NumeracjaTowarow::pierwszyWolny(key().warehouse)); };
    std::vector<MenuItem> items = editingMenu(indeks_);
    items.emplace_back();
    items.push_back({"~Pierwszy wolny", guarded(pierwszyWolny)});
    items.push_back({"K~olejny wolny", guarded([this] { kolejnyWolny(); })});
    popUpMenu(std::move(items));
}

void EdycjaTowarow::kolejnyWolny() {
    indeks_.ustawDana(NumeracjaTowarow::kolejnyWolny(key().warehouse));
}

bool EdycjaTowarow::barcode(const std::string& code) {
    ean_.ustawDana(CzytnikKodowKreskowych::normalizeEmbeddedBarcode(code));
    return true;
}

void EdycjaTowarow::wybierzZdjecie() {
    const auto path = chooseFileToOpen({
        .title = "Otwórz",
        .filters = {"Pliki obrazów (*.bmp, *.jpg, *.jpge, *.gif) (*.bmp *.jpg *.jpge *.gif)", "Wszystkie pliki (*)"},
    });
    if (!path) return;
    if (!zdjecie_.load(*path)) throw Failure("Nie można odczytać obrazu z pliku \"" + *path + "\".");
    // Set only after the file was read. A cancelled dialog returns earlier and an unreadable file
    // throws, so neither counts as a change.
    photoChanged_ = true;
}

void EdycjaTowarow::usunZdjecie() {
    // Clears the picture on the form and leaves the stored one alone until the item is saved.
    zdjecie_.clear();
    photoChanged_ = true;
}

}  // namespace sp
