/*
 * Drives the entry, editing and preview of orders and offers; Variant supplies the words, symbols
 * and operations that differ. A derived window calls layOutHeader to place the fields and
 * completeForm to add buttons, handlers and a new document's defaults. From then on the main
 * switch is whether the header is open: while it is, values live in the fields and are checked
 * before the first line; once it is stored, changes go straight to storage. Other workstations may
 * work on the same document, so checks on lines read the stored header again.
 */
#include "orders/order_entry_window.h"

#include "data/document_fields.h"
#include "data/lookups.h"
#include "data/settings.h"

namespace sp {

// symbol_ reads variant_ and not the parameter, which has been moved from by then. This works
// because variant_ is declared before symbol_.
OrderEntryWindow::OrderEntryWindow(EntryRequest request, Variant variant)
    : TradeEntryWindow(std::move(request), {790, 530}),
      variant_(std::move(variant)),
      symbol_(variant_.symbols.members()) {}

// Opening.

int OrderEntryWindow::layOutHeader(int ownRows) {
    constexpr int step = FormColumn::rowStep;
    constexpr int bottom = 5;
    constexpr int rightFields = 575;
    // The upper rows are measured from the top and the last two from the bottom, so the rows asked
    // for open up between them. With ownRows 2 the height is 7 steps, against 5 with none.
    const int height = (5 + ownRows) * step;
    const int top = height - 25;

    zbiornik_.label("Numer", {10, top});
    zbiornik_.place(symbol_, {fieldX, top, 55}).setLabel("Symbol");
    zbiornik_.place(numer_, {170, top}).setLabel("Numer dokumentu");
    zbiornik_.place("Data dokumentu", 10, data_, {fieldX, top - step});
    zbiornik_.place("Kontrahent", 250, kontrahent_, {320, top - step, 335});
    zbiornik_.place(variant_.customerNumberCaption, 10, numerZamowienia_, {170, top - 2 * step, 200});
    zbiornik_.place("Transakcja", 10, transakcja_, {fieldX, top - 3 * step, 200});
    zbiornik_.place("NIP", 320, nip_, {345, top - 3 * step, 150});
    zbiornik_.place("Waluta", 530, waluta_, {rightFields, bottom + step, 80});
    zbiornik_.place("Termin realizacji", 10, termin_, {fieldX, bottom});
    zbiornik_.place("Kurs", 530, kurs_, {rightFields, bottom, 80});
    if (oFirma().CzyWVAT) zbiornik_.place(wCenachBrutto_, {345, bottom});

    symbol_.wymagane(!Podglad());
    termin_.enable(!Podglad());
    lockWithHeader({&symbol_, &numer_});
    showHeaderAndLines(height);
    return bottom + step;
}

void OrderEntryWindow::completeForm(const std::optional<Row>& source, std::vector<Button> operations) {
    const Button notes{"Uwagi", Icon::Notes, Key::F9, [this] { notatki(); }};
    const Action Zakoncz = [this] { offerPrintAndClose(); };
    // Counted now, because the vector is moved away before the number is used.
    const int ownButtons = static_cast<int>(operations.size());
    if (Podglad()) {
        addButtons({notes});
        addButtons(std::move(operations));
        addButtons({{"Drukuj", Icon::Print, Key::F5, [this] { drukuj(); }}, {"OK", Icon::Ok, Key::F10, Zakoncz}});
    } else {
        addButtons({{"Dodaj", Icon::Add, Key::F2, [this] { dodajTowar(); }},
                    {"Zmień", Icon::Edit, Key::F3, [this] { zmienTowar(); }},
                    {"Usuń", Icon::Remove, Key::F4, [this] { usunTowar(); }},
                    notes});
        addButtons(std::move(operations));
        addButtons(
            {{"Usuń dok.", Icon::Delete, Key::None, [this] { Anuluj(); }}, {"Zakończ", Icon::Ok, Key::F10, Zakoncz}});
        bindLineKeys();
    }
    // Half of all the buttons, rounded up. Preview has 3 of its own and the other modes 6, so 3
    // operations give (3 + 3 + 1) / 2 = 3 in preview and (3 + 6 + 1) / 2 = 5 otherwise. A button
    // added above must be counted here too.
    ramka().rozmiesc((ownButtons + (Podglad() ? 3 : 6) + 1) / 2);
    addTotals();
    connectHandlers();

    // Comes after connectHandlers, because startNew asks the number field for a number, and the
    // field depends on those handlers.
    if (!source) startNew();
}

void OrderEntryWindow::connectHandlers() {
    // Wraps a search for a free number in a handler. The key is read when the handler runs, so a
    // changed date or symbol is taken into account.
    const auto propose = [this](auto search) {
        return [this, search] {
            const DocumentKey typed = typedKey();
            numer_.numer(
                search(documentNumbering(typed.symbol), NumberSequence{typed.year, typed.symbol, typed.month}));
        };
    };
    numer_.bSymbol = [this] { return Symbol(symbol_.pobierzZawartosc()); };
    numer_.bPierwszyWolny = propose([](const Numeracja& numbers, const auto& in) { return numbers.pierwszyWolny(in); });
    numer_.bKolejnyWolny = propose([](const Numeracja& numbers, const auto& in) { return numbers.kolejnyWolny(in); });
    symbol_.bZmiana = [this] { zmianaSymbolu(); };

    termin_.bZmiana = [this] {
        // While the header is open the term waits in its field, and wypelnijNaglowek stores it
        // with the rest. Later a valid change is written at once.
        if (NaglowekAktywny() || !termIsValid()) return;
        changeHeader([this](Row& header) { header[header::TERMIN] = termin_.pobierzDana(); });
    };
    numerZamowienia_.bZmiana = [this] {
        changeHeader([this](Row& header) { header[header::NR_ZAM_K] = numerZamowienia_.pobierzDana(); });
    };
}

void OrderEntryWindow::startNew() {
    setTitle("Wprowadzanie nowego dokumentu " + variant_.noun);
    // A new document starts with the symbol of the newest stored one. Notify::No keeps the handler
    // quiet, as zmianaSymbolu is called below once the price setting is in place.
    const Query stored = from(headerTable(symbolDokumentu())).where(oneOf(header::SYMBOL, variant_.symbols));
    if (const std::optional<Row> newest = stored.last()) symbol_.ustawZawartosc((*newest)[header::SYMBOL], Notify::No);
    wCenachBrutto_.ustawDana(settings().CenyBrutto);
    zmianaSymbolu();
    symbol_.setInputFocus();
}

// The header.

DocumentKey OrderEntryWindow::typedKey() const {
    DocumentKey typed = numer_.pobierzDana();
    // The document's date decides the year, whatever the number field holds: a date in 2025 makes
    // a key of 2025.
    typed.year = data_.pobierzDana().year();
    return typed;
}

void OrderEntryWindow::zmianaSymbolu() {
    numer_.kolejnyWolny();
    transakcja_.ustawRodzajRejestru(toSupplier() ? VatRegister::Purchase : VatRegister::Sale);
    zmianaWaluty(Rate::Keep);
}

void OrderEntryWindow::ustawWarunki(const OrderTerms& terms) {
    // The symbol goes first, since its change switches the register that transaction types belong
    // to; the type set further down would otherwise be chosen from the wrong one. The rate comes
    // last, when the currency is known.
    symbol_.ustawZawartosc(terms.symbol.text());
    kontrahent_.ustawDana(terms.customer);
    if (terms.customerData) kontrahent_.ustawDaneKontrahenta(*terms.customerData);
    zmianaKontrahenta();
    transakcja_.ustawTypTransakcji(terms.transactionType);
    waluta_.ustawDana(terms.currency);
    wCenachBrutto_.ustawDana(terms.gross);
    zmianaWaluty(Rate::Fetch);
}

void OrderEntryWindow::wypelnijDomyslneDaneKontrahenta(const Row& customer) {
    TradeEntryWindow::wypelnijDomyslneDaneKontrahenta(customer);
    // The defaults may have brought another currency, whose rate has to be fetched.
    zmianaWaluty(Rate::Fetch);
}

void OrderEntryWindow::wypelnijNaglowek(Row& header) const {
    TradeEntryWindow::wypelnijNaglowek(header);
    header[header::TERMIN] = termin_.pobierzDana();
}

void OrderEntryWindow::wczytajNaglowek(const Row& header) {
    // Without Notify::No the symbol's handler would propose a new number for a document that
    // already has one.
    symbol_.ustawZawartosc(header[header::SYMBOL], Notify::No);
    numer_.ustawDana(DocumentKey::of(header));
    termin_.ustawDana(header[header::TERMIN]);
    if (Podglad() || Edycja())
        setTitle((Podglad() ? "Podgląd dokumentu " : "Edycja dokumentu ") + variant_.noun + " \r" + key().fullNumber());
    TradeEntryWindow::wczytajNaglowek(header);
}

bool OrderEntryWindow::termIsValid() {
    if (termin_.pobierzDana() >= data_.pobierzDana()) return true;
    // The field is put right before the message. With a document of the 10th, a term of the 9th
    // becomes the 10th and is reported, while the 10th itself passes.
    termin_.ustawDana(data_.pobierzDana());
    return nieprawidlowePole(
        "Termin realizacji " + variant_.noun + " nie może być wcześniejszy od daty " + variant_.noun + ".", termin_);
}

bool OrderEntryWindow::keyIsFree() {
    return !typedKeyTaken() ||
           refuseTakenKey("Dokument " + variant_.noun + " " + typedKey().fullNumber() + " już istnieje.");
}

// The lines.

bool OrderEntryWindow::moznaDodacTowar() {
    if (!TradeEntryWindow::moznaDodacTowar()) return false;
    // The first line is what stores an open header, so its term and number are checked here. With
    // a stored header the question is whether its lines may still change.
    return NaglowekAktywny() ? termIsValid() && keyIsFree() : storedLinesMayChange(LineAction::Add);
}

bool OrderEntryWindow::storedLinesMayChange(LineAction action) const {
    // Read from storage, since another workstation may have changed the document after it was
    // opened. If there is no header, nothing here forbids the change.
    const std::optional<Row> header = storedHeader();
    return !header || linesMayChange(*header, action);
}

GoodsPickerSetup OrderEntryWindow::pickerSetup() const {
    using enum PickerButton;
    GoodsPickerSetup setup{.layoutKey = variant_.pickerLayoutKey,
                           .prices = pickerPrices(),
                           .buttons = {New, Clone, Edit, Sales, Search, Warehouse}};
    if (wCenachBrutto_.pobierzDana()) setup.prices.saleGross = true;
    return setup;
}

void OrderEntryWindow::loadLines() {
    // The number in an open header may belong to another document, whose lines must not appear, so
    // the grid gets an empty key.
    linesGrid().aktualizuj(NaglowekAktywny() ? DocumentKey() : key());
}

std::optional<Row> OrderEntryWindow::insertLine(const Row& header, const GoodsKey& goods) {
    // Asks again about the header handed in, because the answer given in moznaDodacTowar may be
    // out of date.
    return linesMayChange(header, LineAction::Add) ? TradeEntryWindow::insertLine(header, goods) : std::nullopt;
}

void OrderEntryWindow::edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) {
    // Only a fresh line gets a proposed quantity; an existing one is edited with its own.
    const auto editor =
        buildLineEditor(line, fresh ? std::optional(settings().SpichrzDomyslnaIloscTowaruNaDokumencie) : std::nullopt);
    if (!editor) return refresh();
    // Scanned values are set after building, so they replace the proposed ones, and before show(),
    // so the user sees them from the start.
    if (fresh && fresh->scannedQuantity) editor->ustawIlosc(*fresh->scannedQuantity);
    if (fresh && fresh->scannedPrice) editor->ustawCene(*fresh->scannedPrice);
    editor->show();
}

bool OrderEntryWindow::moznaZmienicTowar(const Row&) {
    return storedLinesMayChange(LineAction::Edit);
}

bool OrderEntryWindow::moznaUsunacTowar(const Row& line) {
    return storedLinesMayChange(LineAction::Remove) && TradeEntryWindow::moznaUsunacTowar(line);
}

void OrderEntryWindow::removeLine(const Row& line) {
    // The lock needs a name to last until the end of the method; an unnamed one would be released
    // before the line is removed.
    const GoodsLock section = lockStock(GoodsKey::of(line));
    removeOrderLine(line);
}

// The whole document.

Action OrderEntryWindow::onStored(std::function<void(const DocumentKey&)> operation) {
    return [this, operation = std::move(operation)] {
        // Read afresh: another workstation may have renumbered it, and given the old number to another document.
        if (const std::optional<Row> header = storedHeader()) operation(DocumentKey::of(*header));
    };
}

void OrderEntryWindow::Anuluj() {
    // onStored only builds the action, and the last parentheses run it. An open header has nothing
    // stored to delete, so the window just closes.
    if (!NaglowekAktywny() && pytanie("Czy naprawdę chcesz usunąć dokument?")) onStored(variant_.remove)();
    destroy();
}

}  // namespace sp
