/*
 * Enters, previews and cancels production documents: a header, the products made and the materials
 * that went into them. Both grids are filled from the same set of document lines, so they have to
 * be refreshed together. Work on stock keeps one order: the goods concerned are locked, and only
 * then are lines added or reversed. Removal checks the stock twice, once before the user is asked
 * and again under the locks, because the answer may take a while. While the header is still open
 * there is no stored document, and several methods take a shorter path then.
 */
#include "production/production_window.h"

#include <ranges>

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/lookups.h"
#include "entry/removal_check.h"
#include "navigation/documents.h"
#include "production/product_dialog.h"
#include "production/product_lines.h"
#include "production/product_picker.h"
#include "stock/stock_transaction.h"
#include "suite/business/document_texts.h"
#include "suite/business/stock.h"
#include "suite/printing/printing.h"
#include "suite/registers/customers.h"

namespace sp {
namespace {

// Turns whatever was asked for into a request that this window can serve. A correction becomes an
// empty request; otherwise the mode and the rest of the key stay and the symbol is overwritten, so
// a key that came with "WZ" goes on as "PR".
EntryRequest ofProduction(EntryRequest request) {
    if (request.mode == EntryMode::Correction) return {};
    request.key.symbol = "PR";
    return request;
}

// Removing a product takes its whole quantity out of stock, so that much must be available. A line
// of 5 passes with 5 in stock; with 4 the message is shown and its result is returned.
bool productStillInStock(const Row& line) {
    return line[line::ILOSC] <= FunkcjeSpichrzu::dostepnyStan(GoodsKey::of(line)) ||
           niepowodzenie(
               "Nie można usunąć wybranego produktu, gdyż w spichrzie znajduje się zbyt mała ilość produktu. Został "
               "ona najprawdopodobniej sprzedany.");
}

// Looks at the product lines alone, since cancelling takes the products out of stock while the
// materials are given back.
bool productsStillInStock(const DocumentKey& document) {
    return goodsStillInStock(
        linesOf(document).keep(isProductLine).all(),
        "Nie można anulować dokumentu, ponieważ na spichrzie nie ma wystarczającej ilości towaru ");
}

}  // namespace

std::shared_ptr<Window> navigation::openProduction(const EntryRequest& request) {
    return open<WprowadzanieProdukcji>(request);
}

WprowadzanieProdukcji::WprowadzanieProdukcji(const EntryRequest& request)
    : WprowadzanieDokumentowSpichrzu(ofProduction(request), {790, 530}) {}

// Serves entry and preview alike. `source` is the header of a stored document, and is empty for a
// new one.
void WprowadzanieProdukcji::TworzPola(const std::optional<Row>& source) {
    layOutHeader();
    setGrid(produkty_);
    setSideGrid(substraty_);
    produkty_.rememberLayout("Wprowadzanie Produkcji");
    substraty_.rememberLayout("Wprowadzanie Produkcji(S)");
    if (Podglad()) {
        addPreviewButtons();
    } else {
        addEntryButtons();
    }
    ramka().rozmiesc(3);
    // A stored document's number shows over this proposal; it is for the header that opens once the last product has
    // gone.
    numer_.numeruj();

    // A stored document is finished here. The preset customer and the focus on the symbol below
    // are meant for a new document only.
    if (source) {
        setTitle((Podglad() ? "Podgląd dokumentu produkcji\r " : "Edycja dokumentu produkcji\r ") +
                 FunkcjeSpichrzu::numerDokumentu(*source));
        return;
    }
    setTitle("Wprowadzanie nowego dokumentu produkcji");
    kontrahent_.ustawDana(PlanKlientowSpecjalnych::pobierz(PlanKlientowSpecjalnych::production));
    symbol_.setInputFocus();
}

void WprowadzanieProdukcji::layOutHeader() {
    zbiornik_.label("Numer", {65, 40});
    zbiornik_.place(symbol_, {170, 40, 55}).setLabel("Symbol");
    zbiornik_.place(numer_, {230, 40}).setLabel("Numer dokumentu");
    zbiornik_.place("Data dokumentu", 65, data_, {170, 10});
    zbiornik_.place("Kontrahent", 300, kontrahent_, {375, 10, 340});
    // A preview has nothing to fill in, so the customer is demanded only where the document can be
    // changed.
    kontrahent_.wymagane(!Podglad());
    kontrahent_.zWizytowka();
    lockWithHeader({&symbol_, &numer_});
    setBand(zbiornik_, 70);
}

void WprowadzanieProdukcji::addEntryButtons() {
    addButtons({
        {"Dodaj", Icon::Add, Key::F2, [this] { dodajTowar(); }},
        {"Zmień", Icon::Edit, Key::F3, [this] { zmienTowar(); }},
        {"Usuń", Icon::Remove, Key::F8, [this] { usunTowar(); }},
        {"Notatki", Icon::Notes, Key::None, [this] { notatki(); }},
        {"Usuń dok.", Icon::Delete, Key::None, [this] { usunDokument(); }},
        {"Zakończ", Icon::Ok, Key::F10, [this] { offerPrintAndClose(); }},
    });
    bindLineKeys();
}

void WprowadzanieProdukcji::addPreviewButtons() {
    addButtons({
        {"Notatki", Icon::Notes, Key::None, [this] { notatki(); }},
        {"Drukuj dokument", Icon::Print, Key::F5, [this] { drukuj(); }},
        {"OK", Icon::Ok, Key::F10, [this] { destroy(); }},
    });
    // The button is looked up by its caption, so this text must match the one given to
    // `addButtons` above.
    ramka()["OK"].setInputFocus();
}

// The base fills the header first, and the customer and posting state are set over it. With
// `notSubject` the registers show "Nie podlega", and `PlanDokumentow::ZmienStanKsiegowania` leaves
// the document alone.
void WprowadzanieProdukcji::wypelnijNaglowek(Row& header) const {
    WprowadzanieDokumentowSpichrzu::wypelnijNaglowek(header);
    kontrahent_.wstawDane(header, true);
    header[obrotyd::STAN] = posting_state::notSubject;
}

void WprowadzanieProdukcji::wczytajNaglowek(const Row& header) {
    WprowadzanieDokumentowSpichrzu::wczytajNaglowek(header);
    numer_.ustawDana(DocumentKey::of(header));
}

void WprowadzanieProdukcji::drukuj() {
    drukujMDokumentKonkretny(key());
}

// A new document may already have lines in stock, so leaving it goes through `usunDokument`, which
// asks and reverses them. In the other modes the window just closes and the stored document stays.
void WprowadzanieProdukcji::anuluj() {
    if (request_.mode == EntryMode::New) return usunDokument();
    destroy();
}

// The products.

void WprowadzanieProdukcji::loadLines() {
    // With the header still open there are no stored lines to read, and the empty list clears both
    // grids.
    const std::vector<Row> lines = NaglowekAktywny() ? std::vector<Row>() : linesOf(key()).all();
    produkty_.aktualizuj(lines);
    substraty_.aktualizuj(lines);
}

// The typed key has to be free only until the document is stored; after that its own header
// occupies the key.
bool WprowadzanieProdukcji::moznaDodacTowar() {
    return WprowadzanieDokumentowSpichrzu::moznaDodacTowar() && (!NaglowekAktywny() || keyIsFree());
}

std::shared_ptr<Window> WprowadzanieProdukcji::openPicker() {
    return open<ProductPicker>(guarded([this](const GoodsKey& product) {
        // Locks the goods of the product's norm before the line is created. The variable is not
        // read again, but it must live until `goodsChosen` returns, or the locks would end too
        // early.
        const std::vector<GoodsLock> sections = lockStockOf(itemsOfNorm(product));
        goodsChosen(product);
    }));
}

std::optional<Row> WprowadzanieProdukcji::insertLine(const Row& header, const GoodsKey& product) {
    return insertProduct(header, product);
}

void WprowadzanieProdukcji::edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) {
    // Moves the grid to the edited line by its id, so the current row is the one that the dialog
    // shows.
    produkty_.seek([&](const ProductionRow& row) { return row.line.id() == line.id(); });
    const auto dialog = open<EdycjaProdukcji>(line);
    if (!dialog) return refresh();
    // Only a line just added can bring a scanned quantity; an existing line keeps its own in the
    // dialog.
    if (fresh && fresh->scannedQuantity) dialog->ustawIlosc(*fresh->scannedQuantity);
}

// The stock is checked before the question, so nobody is asked to confirm a removal that cannot be
// done.
bool WprowadzanieProdukcji::moznaUsunacTowar(const Row& line) {
    return productStillInStock(readProduct(line).product) &&
           pytanie("Czy jesteś pewien, że chcesz usunąć ten produkt z listy produktów dokumentu?");
}

void WprowadzanieProdukcji::removeLine(const Row& line) {
    const ProductLines lines = readProduct(line);
    // Takes in all the lines read for the product, since bringing its quantity to 0 also changes
    // what was used of the materials.
    const std::vector<GoodsLock> sections = lockStockOf(lines.all());
    // The product may have been sold while the question stood.
    if (productStillInStock(lines.product)) setProducedQuantity(lines, 0);
}

// With an open header nothing has been stored and the window simply closes. Otherwise every
// product must still be in stock and the user must agree before anything is touched.
void WprowadzanieProdukcji::usunDokument() {
    if (NaglowekAktywny()) return destroy();
    const DocumentKey document = key();
    if (!productsStillInStock(document) ||
        !pytanie("Czy naprawdę chcesz anulować wprowadzanie dokumentu?\r\n"
                 "Anulowanie dokumentu oznacza usunięcie dotychczas utworzonego dokumentu."))
        return;

    const std::vector<GoodsLock> sections = lockStockOf(linesOf(document).all());
    // Repeats the first check, now under the locks: a product sold while the question stood stops
    // the cancelling before any line is reversed.
    if (!productsStillInStock(document)) return;
    deleteDocument([&] {
        const std::vector<ProductLines> products = productsOf(document);
        OknoPostepu progress(std::ssize(products), "Trwa usuwanie danych o dokumencie");
        // Undoes the products from the last to the first: 1, 2, 3 are reversed as 3, 2, 1.
        for (const ProductLines& lines : products | std::views::reverse) {
            setProducedQuantity(lines, 0);
            progress.zrob();
        }
        return true;
    });
}

}  // namespace sp
