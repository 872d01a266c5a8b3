/*
 * Runs a document window in which the database, not the screen, is the record: the header row is
 * stored no later than the first line and goes again once no lines are left. Everything turns on
 * header_, empty while the fields are open and holding the stored row afterwards; the key, the
 * section lock and the notes follow it. A new line travels from dodajTowar through the picker to
 * goodsChosen, wstawTowar and storeHeader, which writes header and line in one transaction.
 * Questions and refused locks can close the window midway, so closed() is tested before work goes
 * on.
 */
#include "entry/entry_window.h"

#include <utility>

#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/notes.h"
#include "data/sections.h"
#include "data/settings.h"
#include "entry/notes_dialog.h"
#include "lines/goods_picker.h"
#include "numbering/number_claim.h"
#include "platform/values/text.h"
#include "suite/business/barcodes.h"

namespace sp {
namespace {

/// How often a header goes for a key that other workstations keep winning.
constexpr int attemptsAtKey = 5;

bool refuseYear(PoleDaty& date) {
    niepowodzenie("Dokument może być wprowadzony jedynie w obecnym roku księgowym - " + std::to_string(RokKsiegowy()));
    date.focusPart(PoleDaty::Part::Year);
    return false;
}

}  // namespace

WprowadzanieDokumentowSpichrzu::WprowadzanieDokumentowSpichrzu(EntryRequest request, Size size)
    : Plan({}, size), request_(std::move(request)) {}

bool WprowadzanieDokumentowSpichrzu::init() {
    if (!acceptsRequest()) return false;
    std::optional<Row> source;
    // Edit, preview and correction all need an existing document. For a correction the row goes no
    // further than TworzPola: header_ stays empty, so the window starts with open fields.
    if (request_.mode != EntryMode::New) {
        source = findHeader(request_.key);
        if (!source || !moznaOtworzyc(*source)) return false;
    }
    if (Edycja() || Podglad()) {
        header_ = source;
        zmienSekcje();
        // zmienSekcje reports a refused lock by closing the window, not by a return value.
        if (closed()) return false;
    }
    TworzPola(source);
    if (header_) wczytajNaglowek(*header_);
    blokadaNaglowka(header_.has_value());
    loadLines();
    return true;
}

void WprowadzanieDokumentowSpichrzu::focusRegained() {
    refresh();
    // The first time, shownBefore_ is still false and the focus chosen by TworzPola stays. Later
    // returns put it on the lines, unless refresh has just dropped the header or closed the
    // window.
    if (std::exchange(shownBefore_, true) && header_ && !Podglad() && !closed()) linesGrid().setInputFocus();
}

void WprowadzanieDokumentowSpichrzu::zamknij() {
    if (header_ && !Podglad()) {
        // The window can be closed while the question is on screen, hence the second test.
        if (!pytanie("Czy jesteś pewien, że chcesz zamknąć okno?") || closed()) return;
        aktualizuj();
    }
    destroy();
}

void WprowadzanieDokumentowSpichrzu::offerPrintAndClose() {
    if (header_ && !Podglad() && pytanie("Czy chcesz wydrukować teraz dokument?")) drukuj();
    destroy();
}

void WprowadzanieDokumentowSpichrzu::closing() {
    // The lock moves into a local so that it outlives the deletion below and is released on
    // return. A window that should hold its section but was refused it has none here, and so
    // leaves the header alone.
    const std::optional<Lock> heldToTheEnd = std::exchange(section_, std::nullopt);
    closePicker();
    if (header_ && !Podglad() && (heldToTheEnd || !takesSection())) deleteHeaderIfEmpty();
}

void WprowadzanieDokumentowSpichrzu::zmienSekcje() {
    // The old section is released before the new one is asked for. On refusal the window is
    // destroyed first and the message shown afterwards, so callers must test closed() after this
    // call.
    section_.reset();
    if (!header_ || Podglad() || !takesSection()) return;
    try {
        section_ = lockDocument(key());
    } catch (const LockRefused& refusal) {
        destroy();
        niepowodzenie(refusal.what());
    }
}

// The header.

std::optional<Row> WprowadzanieDokumentowSpichrzu::storedHeader() const {
    return header_ ? reread(*header_) : std::nullopt;
}

void WprowadzanieDokumentowSpichrzu::followHeader(const Row& stored) {
    // Compared before header_ is replaced, because key() reads header_.
    const bool renumbered = DocumentKey::of(stored) != key();
    header_ = stored;
    if (renumbered) zmienSekcje();
}

void WprowadzanieDokumentowSpichrzu::changeHeader(const std::function<void(Row&)>& change) {
    // update returns the row as stored, and following it also moves the section if the change
    // altered the key.
    if (header_ && !Podglad()) followHeader(update(*header_, change));
}

void WprowadzanieDokumentowSpichrzu::wypelnijNaglowek(Row& header) const {
    header[header::DATA_DOK] = data_.pobierzDana();
    kontrahent_.wstawDane(header);
}

void WprowadzanieDokumentowSpichrzu::wczytajNaglowek(const Row& header) {
    data_.ustawDana(header[header::DATA_DOK]);
    kontrahent_.wczytaj(header);
}

void WprowadzanieDokumentowSpichrzu::lockWithHeader(std::initializer_list<Control*> fields) {
    lockedFields_.insert(lockedFields_.end(), fields);
}

void WprowadzanieDokumentowSpichrzu::blokadaNaglowka(bool locked) {
    for (Control* field : lockedFields_) field->enable(!locked);
}

Row WprowadzanieDokumentowSpichrzu::newHeader() const {
    // The symbol picks the table, then key and notes go in, and the fields come last. dodajTowar
    // and goodsChosen compare two results of this method, so equal fields must give equal rows.
    const DocumentKey typed = typedKey();
    Row header(headerTable(typed.symbol));
    typed.writeTo(header);
    // A correction's notes say what it corrects, so the default remark stays out of them.
    if (!Korekta()) header[notesField(header.table())] = wczytajNotatki();
    wypelnijNaglowek(header);
    return header;
}

bool WprowadzanieDokumentowSpichrzu::typedKeyTaken() const {
    const DocumentKey typed = typedKey();
    return !documentNumbering(typed.symbol).wolny({typed.year, typed.symbol, typed.month}, typed.number);
}

bool WprowadzanieDokumentowSpichrzu::keyIsFree() {
    return !typedKeyTaken() || refuseTakenKey("Dokument " + typedKey().fullNumber() +
                                              " już istnieje. Nie można wprowadzić nowego dokumentu o takich "
                                              "parametrach.");
}

bool WprowadzanieDokumentowSpichrzu::refuseTakenKey(std::string_view message) {
    nieprawidlowePole(message, PoleNumeru());
    // The field moves on to the next free number, but the answer is still false: the user has to
    // repeat the action and so sees the new number.
    PoleNumeru().kolejnyWolny();
    return false;
}

bool WprowadzanieDokumentowSpichrzu::storeHeader(const std::function<bool(const Row&)>& alongWith) {
    if (Podglad() || closed()) return false;
    if (header_) {
        // Under its record lock the header cannot be deleted from beneath the new line.
        const LockedRow header = lock(*header_);
        Transaction transaction;
        // Leaving without commit rolls back whatever alongWith has written.
        if (alongWith && !alongWith(header)) return false;
        transaction.commit();
        return true;
    }
    // Another workstation may store the same key between the check and the append. Each round asks
    // keyIsFree again, so an override can move to a new number silently, while the version here
    // shows its message and ends the loop.
    for (int attempt = 1;; ++attempt) {
        if (!keyIsFree() || closed()) return false;
        try {
            return appendHeader(alongWith);
        } catch (const Failure&) {
            // A retry makes sense only for a lost key. If header_ is set, the commit went through
            // and another round would store a second header; if the key is still free, something
            // else failed. The fifth failure is passed on as well.
            if (header_ || attempt == attemptsAtKey || !typedKeyTaken()) throw;
        }
    }
}

bool WprowadzanieDokumentowSpichrzu::appendHeader(const std::function<bool(const Row&)>& alongWith) {
    // Held in a local until the commit, so a failed attempt releases the lock by itself and
    // section_ stays as it was.
    std::optional<Lock> section;
    if (takesSection()) section = lockDocument(typedKey());
    {
        Transaction transaction;
        const Row header = append(newHeader());
        // Claimed in the same transaction as the header, so a rollback gives up both.
        claimInvoiceNumber(DocumentKey::of(header));
        if (alongWith && !alongWith(header)) return false;
        transaction.commit();
        // Set after the commit: until then the window must go on treating the header as open.
        header_ = header;
    }
    section_ = std::move(section);
    blokadaNaglowka(true);
    return true;
}

bool WprowadzanieDokumentowSpichrzu::deleteHeaderIfEmpty() {
    const std::optional<Row> stored = storedHeader();
    // A header already gone counts as deleted, so usunNaglowek also clears up after a deletion
    // made elsewhere.
    if (!stored) return true;
    const DocumentKey document = DocumentKey::of(*stored);
    if (linesOf(document).exists()) return false;

    const LockedRow header = lock(*stored);
    Transaction transaction;
    // Checked again under the record lock, because a line may have been added, or the document
    // renumbered, since the first look.
    if (DocumentKey::of(header) != document || linesOf(document).exists()) return false;
    headerDeleted(document);
    remove(header);
    transaction.commit();
    return true;
}

void WprowadzanieDokumentowSpichrzu::usunNaglowek() {
    if (!deleteHeaderIfEmpty()) return;
    header_.reset();
    section_.reset();
    // A new document's window is ready for another first line. In the other modes it closes unless
    // reopensEmptiedHeader says otherwise; header_ is already empty then, so closing() does not
    // try to delete again.
    if (request_.mode == EntryMode::New || reopensEmptiedHeader()) {
        blokadaNaglowka(false);
    } else {
        destroy();
    }
}

bool WprowadzanieDokumentowSpichrzu::deleteDocument(const std::function<bool()>& removeLines) {
    if (Podglad() || closed()) return false;
    if (const std::optional<Row> stored = storedHeader()) {
        const LockedRow header = lock(*stored);
        const DocumentKey document = DocumentKey::of(header);
        Transaction transaction;
        if (!removeLines()) return false;
        // Thrown before the commit, so lines that removeLines did remove come back.
        if (linesOf(document).exists()) throw Failure("Nie udało się usunąć wszystkich pozycji dokumentu.");
        headerDeleted(document);
        remove(header);
        transaction.commit();
    }
    // Emptied before destroy, or closing() would look for a header to delete.
    header_.reset();
    destroy();
    return true;
}

void WprowadzanieDokumentowSpichrzu::EdytujNaglowek() {
    const std::optional<Row> header = storedHeader();
    if (!header || Podglad()) return;
    if (const std::shared_ptr<OknoEdycji> editor = openHeaderEditor(*header))
        editor->bNaOK = guarded([this](const Row& saved) { ZmianaNumeruDokumentuPrzezEdycjeNaglowka(saved); });
}

void WprowadzanieDokumentowSpichrzu::ZmianaNumeruDokumentuPrzezEdycjeNaglowka(const Row& saved) {
    if (!header_) return;
    followHeader(saved);
    // The new number's section may be held elsewhere, in which case followHeader has closed the
    // window.
    if (closed()) return;
    // Before anything is written back, or the window would undo the edit with what it still shows.
    wczytajNaglowek(saved);
    refresh();
}

// Refreshing.

void WprowadzanieDokumentowSpichrzu::refresh() {
    // Lines come first: this step may delete an empty header or close the window, and aktualizuj
    // then finds nothing to write.
    aktualizujPrzegladarke();
    aktualizuj();
}

void WprowadzanieDokumentowSpichrzu::aktualizujPrzegladarke() {
    if (closed()) return;
    if (const std::optional<Row> stored = storedHeader()) followHeader(*stored);
    const std::shared_ptr<Window> picker = picker_.lock();
    // On a network the header is stored before the picker opens. While the picker is up a header
    // without lines is therefore expected, and deleting it would give its number away.
    const bool awaitsFirstLine = picker && !picker->closed();
    if (header_ && !Podglad() && !awaitsFirstLine && !closed()) usunNaglowek();
    if (!closed()) loadLines();
}

void WprowadzanieDokumentowSpichrzu::aktualizuj() {
    const std::optional<Row> stored = closed() ? std::nullopt : storedHeader();
    if (!stored) return;
    followHeader(*stored);
    if (closed()) return;
    if (!Podglad()) {
        // writeBack is tried on a copy first, so a refresh that changes nothing writes nothing. If
        // there is a difference, it runs again on the row being updated.
        Row wanted = *stored;
        writeBack(wanted);
        if (!wanted.differences(*stored).empty()) changeHeader([this](Row& header) { writeBack(header); });
    }
    // A copy, so the row being shown stays intact even if header_ is replaced during the call.
    wczytajNaglowek(Row(*header_));
}

// The lines.

bool WprowadzanieDokumentowSpichrzu::moznaDodacTowar() {
    // A correction starts from the corrected lines, not from a new one.
    if (Podglad() || closed() || (Korekta() && NaglowekAktywny())) return false;
    std::shared_ptr<Window> picker = OknoWyboruTowaru::oInstance();
    if (!picker) picker = picker_.lock();
    if (picker && !picker->closed()) {
        picker->bringToFront();
        return false;
    }
    return !NaglowekAktywny() || openHeaderIsValid();
}

bool WprowadzanieDokumentowSpichrzu::openHeaderIsValid() {
    const DocumentKey typed = typedKey();
    // The year in the number and the year of the date are checked separately, and both must be the
    // accounting year.
    if (typed.year != RokKsiegowy()) return refuseYear(data_);
    if (typed.number <= 0) return refuseTakenKey("Proszę podać dodatni numer dokumentu.");
    if (text::blank(nazwaKontrahenta()))
        return nieprawidlowePole("Proszę wypełnić najpierw pole kontrahenta.", kontrahent_);
    if (kontrahent_.rekord()[klient::BLOKADA])
        return niepowodzenie("Nie można wystawić faktury dla wybranego kontrahenta, gdyż został on zablokowany.");

    const Date date = data_.pobierzDana();
    if (date.year() != RokKsiegowy()) return refuseYear(data_);
    if (typed.month > 12) return nieprawidlowePole("Miesiąc w numerze dokumentu jest nieprawidłowy.", PoleNumeru());
    // Month 0 means a number without a month and skips the comparison. A number with month 3 and a
    // date in April asks the question; month 13 has already been refused above.
    if (typed.month != 0 && typed.month != date.month() &&
        !pytanie("Miesiąc w numerze dokumentu (miesiąc księgowy) powinien odpowiadać miesiącowi z daty dokumentu. Czy "
                 "jesteś pewien że chcesz kontynuować?")) {
        data_.focusPart(PoleDaty::Part::Month);
        return false;
    }
    return true;
}

void WprowadzanieDokumentowSpichrzu::dodajTowar() {
    if (!moznaDodacTowar() || closed()) return;
    if (NaglowekAktywny()) {
        // Remembered before the header is stored or the picker opens, so goodsChosen can tell
        // whether the checks still hold.
        checked_ = newHeader();
        if (Siec::wersjaSieciowa() && !storeHeader()) return;
    }
    picker_ = openPicker();
}

void WprowadzanieDokumentowSpichrzu::closePicker() {
    // picker_ is emptied before destroy, so a nested call finds no picker to close.
    if (const std::shared_ptr<Window> picker = std::exchange(picker_, {}).lock()) picker->destroy();
}

void WprowadzanieDokumentowSpichrzu::goodsChosen(const GoodsKey& goods) {
    // Must come first: moznaDodacTowar refuses while a picker is open. An unchanged open header
    // skips those checks, which spares the user the same questions twice.
    closePicker();
    // The window stayed usable beside the picker: its fields may have changed, or the document been posted.
    const bool checked = NaglowekAktywny() && checked_ && newHeader().differences(*checked_).empty();
    if (!checked && !moznaDodacTowar()) return;
    if (const std::optional<Row> line = wstawTowar(goods)) edytujWartosci(*line, NewLine{});
}

std::optional<Row> WprowadzanieDokumentowSpichrzu::wstawTowar(const GoodsKey& goods,
                                                              const std::function<bool(const Row&)>& complete) {
    if (goods.warehouse.empty() || goods.index.empty()) return std::nullopt;
    std::optional<Row> line;
    const bool inserted = storeHeader([&](const Row& header) {
        line = insertLine(header, goods);
        return line && (!complete || complete(*line));
    });
    // Tested instead of line, which can hold a row already rolled back when complete answered
    // false.
    if (!inserted) return std::nullopt;
    loadLines();
    linesGrid().skoczNaKoniec();
    return line;
}

bool WprowadzanieDokumentowSpichrzu::barcode(const std::string& code) {
    using namespace CzytnikKodowKreskowych;
    if (!moznaDodacTowar()) return true;
    const std::string registered = normalizeEmbeddedBarcode(code);
    const std::optional<Row> goods = from(towar::table).where(towar::EAN13 == registered).first();
    if (!goods) {
        niepowodzenie("Nie odnaleziono pozycji o kodzie " + registered);
        return true;
    }
    NewLine scanned;
    // Price and quantity are read from the code as scanned, while the item is looked up by its
    // normalized form.
    if (isPriceEmbedded(code)) scanned.scannedPrice = getPriceEmbedded(code);
    if (isCountEmbedded(code)) scanned.scannedQuantity = getCountEmbedded(code);
    addScanned(GoodsKey::of(*goods), scanned);
    return true;
}

void WprowadzanieDokumentowSpichrzu::addScanned(const GoodsKey& goods, const NewLine& scanned) {
    if (const std::optional<Row> line = wstawTowar(goods)) edytujWartosci(*line, scanned);
}

void WprowadzanieDokumentowSpichrzu::zmienTowar() {
    const std::optional<Row> line = currentLine();
    // nullopt tells the dialog that the line existed before; a fresh one comes with a NewLine,
    // even an empty one.
    if (line && header_ && !Podglad() && moznaZmienicTowar(*line)) edytujWartosci(*line, std::nullopt);
}

bool WprowadzanieDokumentowSpichrzu::moznaUsunacTowar(const Row&) {
    return pytanie("Czy jesteś pewien, że chcesz usunąć ten towar z listy towarów dokumentu?");
}

void WprowadzanieDokumentowSpichrzu::usunTowar() {
    const std::optional<Row> line = currentLine();
    if (!line || !header_ || Podglad() || !moznaUsunacTowar(*line) || closed()) return;
    removeLine(*line);
    // If that was the last line, this refresh also removes the header.
    refresh();
}

void WprowadzanieDokumentowSpichrzu::bindLineKeys() {
    Grid& grid = linesGrid();
    grid.onInsert = [this] { dodajTowar(); };
    grid.onDelete = [this] { usunTowar(); };
    grid.itemSelected = [this] { zmienTowar(); };
}

// Notes.

std::string WprowadzanieDokumentowSpichrzu::wczytajNotatki() const {
    // An empty note typed by the user is still a value, so it is not replaced by the firm's
    // default.
    if (NaglowekAktywny()) return cNotatki.value_or(oFirma().uwagiDoFaktur);
    const std::optional<Row> header = storedHeader();
    return header ? (*header)[notesField(header->table())] : "";
}

void WprowadzanieDokumentowSpichrzu::zapiszNotatki(const std::string& notes) {
    changeHeader([&](Row& header) { header[notesField(header.table())] = notes; });
    // Kept for a stored header too, so the text is still there if the header is deleted and its
    // fields open again.
    cNotatki = notes;
}

void WprowadzanieDokumentowSpichrzu::notatki() {
    DocumentNotes shown{.notes = wczytajNotatki()};
    if (const std::optional<Row> header = storedHeader(); header && symbolDokumentu().isCorrection())
        shown.correctionReason = (*header)[obrotyd::POWOD_K];

    // Without a correction reason the notes take the ordinary path. With one, both columns go into
    // a single update, so neither is stored without the other.
    NotesDialog::Save save = guarded([this](const DocumentNotes& edited) {
        if (!edited.correctionReason) return zapiszNotatki(edited.notes);
        changeHeader([&](Row& header) {
            header[obrotyd::OPIS] = edited.notes;
            header[obrotyd::POWOD_K] = *edited.correctionReason;
        });
    });
    open<NotesDialog>(std::move(shown), Podglad() ? NotesDialog::Save() : std::move(save));
}

}  // namespace sp
