/*
 * Runs the entry, preview and correction of an internal invoice. The basis chosen in `podstawa_`
 * steers much of it: whether the supplier's number is required, the unit of the totals, and
 * whether a PZ is offered at the end. The basis itself is not written to the header by this class;
 * it is read back from the supplier's number, where an empty one means a tax obligation. The
 * checks and `zmianaTypuFaktury` keep the two in step.
 */
#include "invoices/internal_invoice.h"

#include <utility>

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "entry/line_insertion.h"
#include "navigation/documents.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/ledger/payments.h"

namespace sp {

// The handler of the invoice date moves to the acquisition date and leaves the former with none,
// which matches `zmianaWaluty`, where the rate is fetched for the acquisition date.
FakturaWewnetrzna::FakturaWewnetrzna(EntryRequest request)
    : InvoiceWindow(std::move(request), "FW", RateDate::Invoice) {
    // The rate goes by the day of the acquisition alone.
    dataDostawy_.bZmiana = std::exchange(data_.bZmiana, {});
    podstawa_.bZmiana = [this] { zmianaTypuFaktury(); };
    lockWithHeader({&podstawa_, &fakturaDostawcy_});
}

// Opening.

bool FakturaWewnetrzna::acceptsRequest() {
    // Either of the two settings of the firm is enough, and a preview needs neither.
    return Podglad() || oFirma().CzyWVAT || oFirma().RejestryNVat ||
           niepowodzenie(
               "Faktura wewnętrzna nie może być wprowadzona w firmie nie rozliczającej się z podatku VAT i gdy nie "
               "prowadzi rejestrów VAT na potrzeby ewidencji VAT.");
}

// Preview comes first, so that posted and corrected invoices can still be viewed. A correction has
// its own test, and the last two conditions hold for the remaining modes.
bool FakturaWewnetrzna::moznaOtworzyc(const Row& source) {
    if (Podglad()) return true;
    if (Korekta()) return mayBeCorrected(source);
    if (posted(source)) return niepowodzenie("Nie można edytować zaksięgowanej faktury.");
    return !correctionsOf(request_.key).exists() ||
           niepowodzenie("Nie można edytować wybranej faktury, gdyż uległa ona już korekcie.");
}

std::string FakturaWewnetrzna::utworzTytul(const std::optional<Row>& invoice) const {
    if (!invoice) return "Wprowadzanie nowej faktury wewnętrznej";
    const std::string number = text::trim((*invoice)[obrotyd::FAKTURA]);
    if (Korekta()) return "Wprowadzanie faktury korygującej fakturę wewnętrzną \r" + number;
    return std::string(Podglad() ? "Podgląd faktury wewnętrznej" : "Edycja faktury wewnętrznej") + "\r numer " + number;
}

void FakturaWewnetrzna::layOutHeader() {
    constexpr int height = 8 * FormColumn::rowStep;
    int y = height - 25;
    // Steps down before it answers, so a field placed with plain `y` shares the row of the last
    // `nextRow()`. The first row and seven calls make up the 8 rows of `height`.
    const auto nextRow = [&y] { return y -= FormColumn::rowStep; };

    zbiornik_.place("Numer faktury", 10, numer_, {left, y});
    placeDateAndCustomer(nextRow());
    placeOrderNumber(nextRow());
    placeTransaction(nextRow());
    zbiornik_.place("Na podstawie", 10, podstawa_, {left, nextRow(), 150});
    zbiornik_.place("Faktura dostawcy", 280, fakturaDostawcy_, {380, y, right - 380});
    zbiornik_.place("Data nabycia", 10, dataDostawy_, {left, nextRow()});
    zbiornik_.place("Forma płatności", middleLabel, zaplata_, {middle, y, 520 - middle});
    placeCurrencyAndRate(y);
    zbiornik_.place("Termin zapłaty", 10, termin_, {left, nextRow()});
    zbiornik_.place("Forma transportu", middleLabel, transport_, {middle, y, 520 - middle});
    placePaidAndValue(nextRow());
    showHeaderAndLines(height);
}

void FakturaWewnetrzna::utworzPrzyciski() {
    ramka().addTotal("Netto", netto_);
    ramka().addTotal("Brutto", brutto_);
    if (Podglad()) return setPreviewButtons(postingButton());
    if (!symbol_.isCorrection()) return setEntryButtons({}, {postingButton()});
    if (Edycja()) return setButtons({correctButton(), notesButton(), postingButton(), deleteButton(), finishButton()});
    // A new correction has no document yet. The working buttons appear only once
    // `utworzDokumentKorygujacy` succeeds; otherwise the start buttons stay.
    setStartButtons([this] {
        if (utworzDokumentKorygujacy())
            setButtons({correctButton(), notesButton(), postingButton(), finishButton(), deleteButton("Anuluj")});
    });
}

Button FakturaWewnetrzna::correctButton() {
    return {"Koryguj", Icon::Correction, Key::F2,
            [this] { koryguj("Nie można skorygować tej pozycji ponieważ ilość towaru jest równa zeru."); }};
}

void FakturaWewnetrzna::startCorrection(const Row& corrected) {
    InvoiceWindow::startCorrection(corrected);
    showBasis(corrected);
}

// The header.

bool FakturaWewnetrzna::termsAreValid() {
    // An empty number would make the invoice reopen as one based on a tax obligation, since
    // `showBasis` goes by that field alone.
    if (onSupplierInvoice() && fakturaDostawcy_.brakWartosci())
        return nieprawidlowePole("Proszę wprowadzić fakturę dostawcy.", fakturaDostawcy_);
    return dueDateIsAccepted() && paymentFormIsGiven() && deliveryDateIsGiven();
}

void FakturaWewnetrzna::wypelnijNaglowek(Row& header) const {
    InvoiceWindow::wypelnijNaglowek(header);
    header[obrotyd::FAKTURA_D] = fakturaDostawcy_.pobierzDana();
}

void FakturaWewnetrzna::wczytajNaglowek(const Row& header) {
    // The basis and the number are set before the base method, so that a `zmianaWaluty` run from
    // there sees the right basis.
    showBasis(header);
    fakturaDostawcy_.ustawDana(header[obrotyd::FAKTURA_D]);
    InvoiceWindow::wczytajNaglowek(header);
}

void FakturaWewnetrzna::showBasis(const Row& header) {
    // Without `Notify::No` the change would run `zmianaTypuFaktury`, which can enable the
    // supplier's number even while the header is locked.
    podstawa_.ustawDana(header[obrotyd::FAKTURA_D].empty() ? Basis::TaxObligation : Basis::SupplierInvoice, Notify::No);
}

// The base method comes first, because its unlocking would undo what follows: a correction keeps
// its customer, and the supplier's number is open only under the matching basis.
void FakturaWewnetrzna::blokadaNaglowka(bool locked) {
    InvoiceWindow::blokadaNaglowka(locked);
    if (Korekta()) kontrahent_.disable();
    if (!locked) zmianaTypuFaktury();
}

// Reactions of the open header.

void FakturaWewnetrzna::wypelnijDomyslneDaneKontrahenta(const Row& customer) {
    InvoiceWindow::wypelnijDomyslneDaneKontrahenta(customer);
    transport_.ustawDana(customer[klient::TRANSPORT]);
    ustawFormeZaplaty(customer[klient::ZAPLATA]);
}

// Clearing the number keeps it in step with the basis. The currency step is there for the units of
// the totals, and `Rate::Keep` leaves the exchange rate alone.
void FakturaWewnetrzna::zmianaTypuFaktury() {
    fakturaDostawcy_.enable(onSupplierInvoice());
    if (!onSupplierInvoice()) fakturaDostawcy_.ustawDana("");
    zmianaWaluty(Rate::Keep);
}

void FakturaWewnetrzna::zmianaWaluty(Rate rate) {
    if (rate == Rate::Fetch && NaglowekAktywny()) {
        // Rate, table and table date are set together, so that they describe the same quotation.
        const ExchangeRate fetched = Kursy::zDniaPoprzedzajacego(waluta_.pobierzDana(), dataDostawy_.pobierzDana());
        kurs_.ustawDana(fetched.rate);
        kurs_.ustawTabele(fetched.table);
        kurs_.ustawDateTabeli(fetched.tableDate);
    }
    // Passes `Keep` whatever was asked, so that the base does not fetch a rate of its own over
    // this one. The units are set after it, so that zloty stays for a supplier's invoice.
    InvoiceWindow::zmianaWaluty(Rate::Keep);
    if (!onSupplierInvoice()) return;
    netto_.setUnit("zł");
    brutto_.setUnit("zł");
}

// The lines.

GoodsPickerSetup FakturaWewnetrzna::pickerSetup() const {
    using enum PickerColumn;
    using enum PickerButton;
    GoodsPickerSetup setup{
        .layoutKey = "FakturaWewnetrznaDodajTowar",
        .modal = true,
        .prices = pickerPrices(),
        .columns = {Index, Name, PurchasePrice, Available, Unit, Reserved, Ean, Vat},
        .buttons = {New, Clone, Edit, Search, Reservations, Warehouse},
    };
    setup.prices.purchaseHeading = "Cena\nzakupu";
    return setup;
}

std::optional<Row> FakturaWewnetrzna::insertLine(const Row& header, const GoodsKey& goods) {
    // The proposed price is not converted into the invoice's currency.
    WstawTowar insertion(DocumentKey::of(header));
    insertion.rabat = Rabat();
    return insertion.wstaw(goods);
}

// Finishing: the firm pays an invoice, and is paid back under a correction.

std::optional<Przelew> FakturaWewnetrzna::proposedTransfer() const {
    // No transfer is proposed when the worth in zloty is unknown.
    if (!worthIsKnownInZloty()) return std::nullopt;
    return transfer(symbol_.isCorrection() ? Payer::Customer : Payer::Firm);
}

DokumentKasowy FakturaWewnetrzna::proposedCashDocument() const {
    DokumentKasowy document = InvoiceWindow::proposedCashDocument();
    // The money flows the other way under a correction: KW pays out for an ordinary invoice, KP
    // takes in for its correction.
    document.symbol = symbol_.isCorrection() ? "KP" : "KW";
    return document;
}

void FakturaWewnetrzna::finished(const Row& header) {
    // The question stands last, so the user is asked only about an ordinary invoice with a
    // supplier's number, in a firm with `gospodarkaSpichrzowa` on.
    if (symbol_ == ordinary_ && !header[obrotyd::FAKTURA_D].empty() && oFirma().gospodarkaSpichrzowa &&
        pytanieZMozliwosciaZapamietania("Czy chcesz teraz utworzyć dokument PZ na podstawie faktury wewnętrznej?"))
        navigation::receiveInternalInvoice(DocumentKey::of(header));
}

}  // namespace sp
