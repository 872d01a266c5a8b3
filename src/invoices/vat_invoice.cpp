/*
 * Opens, fills and stores invoices and their corrections on top of InvoiceWindow. acceptsRequest
 * and moznaOtworzyc decide whether a document may be opened; startNew, startCorrection or
 * wczytajNaglowek fill the fields, and wypelnijNaglowek writes them to the header row. A new
 * invoice date sets off a chain: the rate is fetched through zmianaWaluty, which goes on to the
 * accounts, and the payment form follows. lPredefiniowaneWarunkiPlatnosciITransportu cuts through
 * this by holding back the customer's payment defaults and keeping the agreed fields locked.
 */
#include "invoices/vat_invoice.h"

#include <algorithm>

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/currency.h"
#include "suite/ledger/payments.h"

namespace sp {

FakturowanieUslug::FakturowanieUslug(EntryRequest request) : FakturowanieUslug(std::move(request), "FA", "faktury") {}

FakturowanieUslug::FakturowanieUslug(EntryRequest request, const Symbol& ordinary, std::string titleType)
    : InvoiceWindow(std::move(request), ordinary, RateDate::EarlierOfBoth), cTitleType(std::move(titleType)) {
    // symbol_ is the document at hand and ordinary_ the kind of window. The two can differ, as in
    // a correction, so a new rule has to ask the right one; sale() asks ordinary_,
    // hasReceiptPanel() asks symbol_.
    numer_.mozeBycDowolny = symbol_.in(symbols::salesInvoices) || symbol_.in(symbols::advanceInvoices);
    transakcja_.ustawRodzajRejestru(VatRegister::Sale);
    data_.bZmiana = [this] { zmianaDatyFaktury(); };
    konta_.osobneKonta.bZmiana = [this] { zmianaOsobnychKont(); };
    lockWithHeader({&rodzaj_, &marza_, &paragon_});
}

// Opening.

bool FakturowanieUslug::acceptsRequest() {
    const Symbol& asked = request_.key.symbol;
    // An empty symbol stands for a new document. Comparing sequence() instead of the symbol itself
    // lets a joined FA+ into the FA window. The failure call comes last in the chain, so its
    // message appears only when the other tests have failed.
    return asked.empty() || asked.sequence() == ordinary_ || asked == ordinary_.correction() ||
           niepowodzenie("Nieobsługiwany dokument w oknie faktur " + asked.padded());
}

bool FakturowanieUslug::moznaOtworzyc(const Row& source) {
    // Preview passes before the checks on posting and corrections, which matter only to changes. A
    // correction is judged by mayBeCorrected alone.
    if (Podglad()) return true;
    if (Korekta()) return mayBeCorrected(source);
    if (posted(source)) return niepowodzenie("Nie można edytować zaksięgowanej " + cTitleType + ".");
    return !correctionsOf(request_.key).exists() ||
           niepowodzenie("Nie można edytować wybranej " + cTitleType + ", gdyż uległa ona już korekcie.");
}

std::string FakturowanieUslug::utworzTytul(const std::optional<Row>& invoice) const {
    if (!invoice) return "Wprowadzanie nowej " + cTitleType;
    const std::string number = text::trim((*invoice)[obrotyd::FAKTURA]);
    // In a correction the row passed in is the corrected invoice, so the number shown is that of
    // the old document, not of the one being entered.
    if (Korekta()) return "Wprowadzanie " + cTitleType + " korygującej fakturę \r" + number;
    return (Podglad() ? "Podgląd " : "Edycja ") + cTitleType + "\r " + symbol_.text() + " numer " + number;
}

void FakturowanieUslug::layOutHeader() {
    const bool vat = oFirma().CzyWVAT;
    // The height must match the rows placed below: with both the receipt panel and VAT it is 9 + 1
    // + 1 = 11 steps, with neither it is 9.
    const int height = FormColumn::rowStep * (9 + (hasReceiptPanel() ? 1 : 0) + (vat ? 1 : 0));
    int y = height - 25;
    const auto nextRow = [&y] { return y -= FormColumn::rowStep; };

    zbiornik_.place("Numer faktury", 10, numer_, {left, y});
    const int kindX = left + numer_.width() + 5;
    // The kind is 110 wide, so 115 leaves a gap of 5 before the margin procedure, which takes the
    // rest of the row up to `right`.
    const int marginX = kindX + 115;
    zbiornik_.place(rodzaj_, {kindX, y, 110}).setLabel("Rodzaj faktury");
    zbiornik_.place(marza_, {marginX, y, right - marginX}).setLabel("Procedura marży");
    rodzaj_.tabStop(false);
    marza_.tabStop(false);
    placeDateAndCustomer(nextRow());
    zbiornik_.place(sale() ? "Data zakończenia\ndostawy/usługi" : "Data otrzymania\nzaliczki", 10, dataDostawy_,
                    {left, nextRow()});
    placeOrderNumber(nextRow());
    if (hasReceiptPanel()) zbiornik_.dodajPoleWiecejMniej(zbiornik_.place(paragon_, {10, nextRow()}));
    placeTransaction(nextRow());
    // Kept apart from y, because the currency and the due date share this row and placeTerms runs
    // after y has moved on.
    const int paymentY = nextRow();
    zbiornik_.place("Forma płatności", 10, zaplata_, {left, paymentY, 205});
    placeCurrencyAndRate(paymentY);
    // From here y is the row below the accounts. The transport and the cash-method tick both stand
    // on it.
    y = konta_.place(zbiornik_, left, nextRow());
    placeTerms(paymentY, y);
    if (vat) zbiornik_.place(metodaKasowa_, {ticksX, y});
    placePaidAndValue(nextRow());
    if (vat) zbiornik_.place(wCenachBrutto_, {ticksX, y});
    showHeaderAndLines(height);
}

void FakturowanieUslug::placeTerms(int paymentY, int transportY) {
    zbiornik_.place("Termin zapłaty", 335, termin_, {420, paymentY, 100});
    zbiornik_.place("Forma transportu", 10, transport_, {left, transportY, 205});
}

void FakturowanieUslug::utworzPrzyciski() {
    addTotals();
    if (Podglad()) return setPreviewButtons(postingButton());
    if (!Korekta()) return setWorkingButtons();
    // A correction starts without line buttons. They appear only after utworzDokumentKorygujacy
    // succeeds, so no line can be corrected through them before its document exists.
    setStartButtons([this] {
        if (utworzDokumentKorygujacy()) setCorrectionButtons();
    });
}

std::vector<Button> FakturowanieUslug::extraButtons() {
    if (!symbol_.in(symbols::salesInvoices)) return {};
    return {{"Rozlicz zal.", Icon::Money, Key::None, [this] { rozliczZaliczke(); }}};
}

void FakturowanieUslug::setCorrectionButtons() {
    setButtons({{"Dodaj", Icon::Add, Key::F2, [this] { dodajTowar(); }},
                {"Koryguj", Icon::Correction, Key::F3,
                 [this] { koryguj("Nie można skorygować tej pozycji ponieważ ilość jest równa zeru."); }},
                notesButton(),
                postingButton(),
                finishButton(),
                deleteButton("Anuluj")});
    bindLineKeys();
}

void FakturowanieUslug::startNew() {
    InvoiceWindow::startNew();
    konta_.konto.ustawDomyslne();
}

void FakturowanieUslug::startCorrection(const Row& corrected) {
    InvoiceWindow::startCorrection(corrected);
    rodzaj_.ustawDanaZBazyDanych(corrected);
    // Notify::No keeps the change handler from running, since the value is being carried over and
    // not chosen by the user.
    marza_.ustawDana(corrected[obrotyd::FAKTURAT], Notify::No);
    metodaKasowa_.ustawDana(corrected[obrotyd::FAKTURA_MP]);
    konta_.wczytaj(corrected);
    // The payment form is not taken over from the corrected invoice, unlike the kind, the margin
    // procedure, the cash method and the accounts.
    ustawFormeZaplaty(oFirma().domyslnaFormaPlatnosci);
    zbiornik_.setLevel(1);
    askForCorrectionReason();
}

FakturowanieUslug& FakturowanieUslug::ustawRodzaj(std::string_view kind) {
    // A disabled field is left as it is and the call has no effect. The window is returned so that
    // further presets can be chained.
    if (rodzaj_.enabled()) rodzaj_.ustawDana(kind);
    return *this;
}

// The header.

DocumentKey FakturowanieUslug::typedKey() const {
    DocumentKey typed = InvoiceWindow::typedKey();
    // A freely typed number carries no month, so the key gets 0 there, whatever the base class
    // read from the fields.
    if (numer_.czyDowolny()) typed.month = 0;
    return typed;
}

bool FakturowanieUslug::termsAreValid() {
    if (!paymentFormIsGiven() || !deliveryDateIsGiven()) return false;
    // Exactly 30 days pass: for an invoice of 1 March, a delivery on 31 March is accepted and one
    // on 1 April brings up the question. A refusal puts the cursor in the invoice date and stops
    // the save; consent goes on to the due date.
    if (dataDostawy_.pobierzDana() > data_.pobierzDana() + 30 &&
        !pytanie("Data faktury nie powinna być wcześniejsza niż 30 dni od daty zakończenia dostawy/usługi. Czy jesteś "
                 "tego pewien i chcesz kontynuować?")) {
        data_.setInputFocus();
        return false;
    }
    return dueDateIsAccepted();
}

void FakturowanieUslug::wypelnijNaglowek(Row& header) const {
    using namespace obrotyd;
    InvoiceWindow::wypelnijNaglowek(header);
    if (Korekta()) {
        // The kind and receipt marks of a correction come from the corrected header, not from the
        // screen, where the kind is disabled.
        header.copy(correctedHeader(), {LFAKT, LFAKT_SF, LPARA, CENA_BRT});
    } else {
        rodzaj_.wstawDane(header);
    }
    header[FAKTURAT] = marza_.pobierzDana();
    // LPARA may have just been copied from the corrected header, so this test has to follow the
    // branch above. When it is set, the receipt panel does not write to the row.
    if (hasReceiptPanel() && !header[LPARA]) paragon_.wstawDane(header);
    konta_.wstawDane(header);
}

void FakturowanieUslug::wczytajNaglowek(const Row& header) {
    rodzaj_.ustawDanaZBazyDanych(header);
    marza_.ustawDana(header[obrotyd::FAKTURAT], Notify::No);
    if (!header[obrotyd::LPARA]) paragon_.wczytaj(header);
    konta_.wczytaj(header);
    if (Podglad()) konta_.kontoVat.ustawDana("");
    InvoiceWindow::wczytajNaglowek(header);
}

void FakturowanieUslug::blokadaNaglowka(bool locked) {
    InvoiceWindow::blokadaNaglowka(locked);
    // This and the lines below must follow the base call. When `locked` is false that call opens
    // the header again, and these fields have to stay shut even then.
    if (Korekta()) rodzaj_.disable();
    if (!lPredefiniowaneWarunkiPlatnosciITransportu) return;
    for (Control* agreed : std::initializer_list<Control*>{&zaplata_, &termin_, &transport_}) agreed->disable();
}

// Reactions of the open header.

void FakturowanieUslug::wypelnijDomyslneDaneKontrahenta(const Row& customer) {
    InvoiceWindow::wypelnijDomyslneDaneKontrahenta(customer);
    // Agreed terms win over the customer's: transport, payment form and accounts keep their
    // values, while the base class has already filled in its own part.
    if (lPredefiniowaneWarunkiPlatnosciITransportu) return;

    transport_.ustawDana(customer[klient::TRANSPORT]);
    ustawFormeZaplaty(customer[klient::ZAPLATA].empty() ? oFirma().domyslnaFormaPlatnosci : customer[klient::ZAPLATA]);
    konta_.konto.ustawDana(customer[klient::P_KONTO]);
    // The customer's account comes first and the default only fills a gap. The VAT account does
    // not follow the customer; it gets its own default.
    if (konta_.konto.brakWartosci()) konta_.konto.ustawDomyslne();
    if (konta_.separate()) konta_.kontoVat.ustawDomyslneVAT();
}

void FakturowanieUslug::zmianaDatyFaktury() {
    // Before the rate, which goes by the earlier of the two dates.
    if (sale()) dataDostawy_.ustawDana(data_.pobierzDana());
    // Since a sale has just had its delivery date overwritten, a caller that wants a different one
    // must set it after this method, as importHeader does.
    zmianaWaluty(Rate::Fetch);
    zmianaFormyZaplaty();
}

void FakturowanieUslug::zmianaWaluty(Rate rate) {
    InvoiceWindow::zmianaWaluty(rate);
    ustawWaluteNaEkranie({&zaplacono_, &wartosc_});
    zmianaOsobnychKont();
}

void FakturowanieUslug::zmianaOsobnychKont() {
    // Agreed terms rule out separate accounts, so an open header has them switched off before the
    // panel is refreshed. Once the header is locked, the stored choice is left alone.
    if (NaglowekAktywny() && lPredefiniowaneWarunkiPlatnosciITransportu) konta_.osobneKonta.ustawDana(false);
    konta_.zmianaOsobnychKont(waluta_.pobierzDana(), NaglowekAktywny() && !lPredefiniowaneWarunkiPlatnosciITransportu);
}

bool FakturowanieUslug::domyslnieBrutto() const {
    return sale() && settings().CenyBrutto;
}

// The lines.

GoodsPickerSetup FakturowanieUslug::pickerSetup() const {
    using enum PickerColumn;
    using enum PickerButton;
    GoodsPickerSetup setup{
        .layoutKey = "FakturowanieUslugDodajTowar",
        .servicesOnly = oFirma().gospodarkaSpichrzowa,
        .prices = pickerPrices(),
        .marksIndividualPrices = true,
        .columns = {Index, Name, SalePrice, Unit, Ean, Vat},
        .buttons = {New, Clone, Edit, Sales, Search, Warehouse},
    };
    // Read when the picker is set up, so the sale prices follow the gross tick as it stands at
    // that moment.
    setup.prices.saleGross = wCenachBrutto_.pobierzDana();
    return setup;
}

bool FakturowanieUslug::moznaUsunacTowar(const Row& line) {
    const std::optional<Row> header = storedHeader();
    // A header not yet stored counts as not posted. A joined invoice passes this test even when
    // posted and is left to the base check.
    if (header && posted(*header) && !symbol_.in(symbols::joined))
        return niepowodzenie("Dokument został już zaksięgowany");
    return InvoiceWindow::moznaUsunacTowar(line);
}

std::string FakturowanieUslug::copiedLineMessage() const {
    return "Nie można usunąć tej pozycji. Jeżli chcesz aby pozycja ta nie była korygowana edytuj dane tej pozycji.";
}

// Payment.

std::optional<Przelew> FakturowanieUslug::proposedTransfer() const {
    if (Waluta::obca(waluta_.pobierzDana()) || konta_.separate()) return std::nullopt;
    // On a correction the payment turns round: the firm pays the customer.
    return splitTransfer(symbol_.isCorrection() ? Payer::Firm : Payer::Customer);
}

DokumentKasowy FakturowanieUslug::proposedCashDocument() const {
    DokumentKasowy document = InvoiceWindow::proposedCashDocument();
    // The base class proposes the amount in the invoice's currency; the cash document gets it
    // converted at the invoice's own rate.
    document.kwota = Kursy::przelicz(document.kwota, kurs_.pobierzDana(), waluta_.pobierzDana());
    return document;
}

// RR invoices.

bool FakturaRR::cenaBruttoAktywna() const {
    return FakturowanieUslug::cenaBruttoAktywna() && Waluta::krajowa(waluta_.pobierzDana());
}

GoodsPickerSetup FakturaRR::pickerSetup() const {
    // Only the price column differs: the rows are marked by the customer's own sale prices as on a VAT invoice.
    GoodsPickerSetup setup = FakturowanieUslug::pickerSetup();
    // Undoes the restriction inherited from the VAT invoice, which would hide goods from an RR
    // invoice when gospodarkaSpichrzowa is on.
    setup.servicesOnly = false;
    // Replaced in place, so the purchase price stands where the sale price did, between the name
    // and the unit.
    std::ranges::replace(setup.columns, PickerColumn::SalePrice, PickerColumn::PurchasePrice);
    setup.prices.purchaseGross = wCenachBrutto_.pobierzDana();
    // A net price is shown as it is kept, in złoty.
    if (!setup.prices.purchaseGross) setup.prices.rate = 0;
    return setup;
}

}  // namespace sp
