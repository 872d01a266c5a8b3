#pragma once

// The entry windows stand on three layers, each adding what its descendants share:
//
//     WprowadzanieDokumentowSpichrzu   the header's life, the section, lines, notes      production
//       TradeEntryWindow               customer terms, currency, totals, goods picker    orders, offers
//         DocumentEntryWindow          line editor, stock, corrections, posting          warehouse documents, invoices

#include "navigation/entry_request.h"
#include "numbering/number_field.h"
#include "platform/ui/edit_window.h"
#include "platform/ui/plan.h"
#include "suite/fields/customer_field.h"

namespace sp {

/// Marks a line that has just been inserted, with what a scanned code says about it.
struct NewLine {
    std::optional<Decimal> scannedQuantity;
    std::optional<Decimal> scannedPrice;
};

/// The window in which a document is entered, edited or previewed. There is no step that saves it: the header is
/// stored with the first line and deleted after the last, and every change is written at once. While the header is
/// stored its fields are locked, the key is the stored one, and the window holds the document's section.
class WprowadzanieDokumentowSpichrzu : public Plan {
public:
    bool Podglad() const { return request_.mode == EntryMode::Preview; }
    bool Edycja() const { return request_.mode == EntryMode::Edit; }
    /// A new correction is being made. A stored one is opened in the other modes: ask its symbol.
    bool Korekta() const { return request_.mode == EntryMode::Correction; }
    /// No header is stored yet, and its fields are open.
    bool NaglowekAktywny() const { return !header_; }

    DocumentKey key() const { return header_ ? DocumentKey::of(*header_) : typedKey(); }
    Symbol symbolDokumentu() const { return key().symbol; }
    std::string nazwaKontrahenta() const { return kontrahent_.pobierzDana(); }

    /// The checks and questions before a line is added. An override adds its own, among them `keyIsFree` while the
    /// header is open.
    virtual bool moznaDodacTowar();
    /// "Dodaj": the checks, then the picker. On a network the header is stored first, to take its number.
    virtual void dodajTowar();
    /// Inserts a line, and with it the header if that is still open: both or neither. `complete` runs in the same
    /// transaction, and undoes it all by answering false. Of the checks only `keyIsFree` is repeated.
    std::optional<Row> wstawTowar(const GoodsKey& goods, const std::function<bool(const Row& line)>& complete = {});
    /// Stores the open header, and whatever `alongWith` writes, in one transaction. True also when it was stored
    /// already. A header that is left without lines goes at the next refresh.
    bool storeHeader(const std::function<bool(const Row& header)>& alongWith = {});
    /// Adds the item of a scanned code.
    bool barcode(const std::string& code) override;
    void zmienTowar();
    void usunTowar();

    /// Reloads the lines, and deletes a header that has none.
    void aktualizujPrzegladarke();
    /// Stores what `writeBack` changes, except in a preview, and shows the stored header.
    void aktualizuj();
    /// Both of the above; it also runs whenever the window regains the focus.
    void refresh();

    void notatki();
    /// In their stored form. Those of an open header wait in the window, and start as the firm's default remark.
    std::string wczytajNotatki() const;
    void zapiszNotatki(const std::string& notes);

    void EdytujNaglowek();
    /// Closes the window, asking first when the header is stored. Esc and the close box do this.
    void zamknij();
    void anuluj() override { zamknij(); }

protected:
    WprowadzanieDokumentowSpichrzu(EntryRequest request, Size size);

    // Opening.
    /// May refuse the request, with a message, before anything is read.
    virtual bool acceptsRequest() { return true; }
    /// May refuse, with a message, the stored document or the one to be corrected.
    virtual bool moznaOtworzyc(const Row& /*source*/) { return true; }
    /// Sets the title, lays out the header, the grid and the buttons, and chooses the focus. `source` is the stored
    /// header, the corrected one, or nothing for a new document; only the first is loaded afterwards.
    virtual void TworzPola(const std::optional<Row>& source) = 0;

    // The header.
    /// The key that the open header's fields give.
    virtual DocumentKey typedKey() const = 0;
    /// The document's or the invoice's number.
    virtual NumberField& PoleNumeru() = 0;
    /// Whether a header may be stored under `typedKey`. It may move on to a free key silently, or refuse with a
    /// message. It is asked again just before storing, and when another workstation has won the key.
    virtual bool keyIsFree();
    /// Fills a new header, which has its key and notes, from the fields. It must do nothing else. This one writes the
    /// date and the customer.
    virtual void wypelnijNaglowek(Row& header) const;
    /// Shows a stored header: at the opening, at each refresh, and first thing after the header editor has saved.
    /// This one shows the date and the customer; an override adds the number.
    virtual void wczytajNaglowek(const Row& header);
    /// Puts into the stored header what the window keeps up to date. The row is a copy, written only if it changes.
    virtual void writeBack(Row& /*header*/) const {}
    /// The header has been stored or opened; also once at the opening. This one switches the `lockWithHeader` fields.
    virtual void blokadaNaglowka(bool locked);
    /// The header is being deleted: deletes or unlinks what hangs on it, in the same transaction.
    virtual void headerDeleted(const DocumentKey& /*key*/) {}
    /// Opens the header editor; null for none. The window follows its `bNaOK`.
    virtual std::shared_ptr<OknoEdycji> openHeaderEditor(const Row& /*header*/) { return nullptr; }
    /// False lets several workstations edit one document.
    virtual bool takesSection() const { return true; }
    /// True keeps an edited document's window open, with its header open again, once its last line has gone and the
    /// header with it; otherwise that window closes. A new document's window always stays.
    virtual bool reopensEmptiedHeader() const { return false; }

    // The lines.
    virtual Grid& linesGrid() = 0;
    /// Shows the lines of `key()`, or none while the header is open.
    virtual void loadLines() = 0;
    virtual std::optional<Row> currentLine() const = 0;
    /// Opens the picker, whose choice goes to `goodsChosen`.
    virtual std::shared_ptr<Window> openPicker() = 0;
    /// Appends the line inside a transaction; nothing, after a message, when the item is refused.
    virtual std::optional<Row> insertLine(const Row& header, const GoodsKey& goods) = 0;
    /// Opens the line's dialog.
    virtual void edytujWartosci(const Row& line, const std::optional<NewLine>& fresh) = 0;
    virtual bool moznaZmienicTowar(const Row& /*line*/) { return true; }
    /// The refusals, and then the question; this one only asks.
    virtual bool moznaUsunacTowar(const Row& line);
    virtual void removeLine(const Row& line) = 0;
    /// By default inserts the item and opens the line's dialog.
    virtual void addScanned(const GoodsKey& goods, const NewLine& scanned);

    /// Closes the picker, inserts the item, and opens the line's dialog if a line was inserted.
    void goodsChosen(const GoodsKey& goods);
    void closePicker();
    /// Insert adds, Delete removes and Enter changes a line.
    void bindLineKeys();
    /// Fields that are open only while the header is. The date and the customer are among them from the start.
    void lockWithHeader(std::initializer_list<Control*> fields);

    /// Read afresh; nothing while the header is open, and when it has been deleted elsewhere.
    std::optional<Row> storedHeader() const;
    /// Writes into the stored header at once; does nothing in a preview or while the header is open.
    void changeHeader(const std::function<void(Row&)>& change);
    bool typedKeyTaken() const;
    /// For `keyIsFree`: shows the error, proposes the next free number and answers false.
    bool refuseTakenKey(std::string_view message);
    /// Deletes the document in one transaction and closes the window. `removeLines` runs inside it, and undoes it all
    /// by answering false.
    bool deleteDocument(const std::function<bool()>& removeLines);
    /// The plain "Zakończ": offers to `drukuj` a stored document, then closes.
    void offerPrintAndClose();

    bool init() final;
    void focusRegained() override;
    void closing() override;

    const EntryRequest request_;
    PoleKlienta kontrahent_;
    /// The date that must lie in the accounting year.
    PoleDaty data_;

private:
    bool openHeaderIsValid();
    bool appendHeader(const std::function<bool(const Row&)>& alongWith);
    Row newHeader() const;
    /// Takes the header as it is stored now, and with a new number that number's section.
    void followHeader(const Row& stored);
    void usunNaglowek();
    bool deleteHeaderIfEmpty();
    void zmienSekcje();
    void ZmianaNumeruDokumentuPrzezEdycjeNaglowka(const Row& saved);

    std::optional<Row> header_;
    /// The open header as it was when it passed the checks: its fields stay usable beside the picker.
    std::optional<Row> checked_;
    std::optional<Lock> section_;
    std::optional<std::string> cNotatki;
    std::vector<Control*> lockedFields_{&kontrahent_, &data_};
    std::weak_ptr<Window> picker_;
    bool shownBefore_ = false;
};

}  // namespace sp
