/*
 * Moves an invoice header between the fields and its stored row, and guards the steps that store
 * something. `TworzPola` lays out the window through the hooks of each kind, then presets a new
 * header or correction; a stored one is only shown. While the header is open its numbers are
 * proposals, which `moznaDodacTowar` and `utworzDokumentKorygujacy` check before anything is
 * stored under them. From then on the amount paid follows the invoice's value through `paidAt`,
 * which relies on `wartosc_` still showing the former value.
 */
#include "invoices/invoice_window.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/settings.h"
#include "platform/values/text.h"
#include "suite/business/bookkeeping.h"

namespace sp {
namespace {

// An invoice opened for editing or preview keeps the symbol it is stored under, so a stored
// correction stays a correction.
Symbol symbolFor(const EntryRequest& request, const Symbol& ordinary) {
    if (request.mode == EntryMode::New) return ordinary;
    return request.mode == EntryMode::Correction ? ordinary.correction() : request.key.symbol;
}

}  // namespace

// The base receives the address of `dataDostawy_` before that field is constructed, so its
// constructor may keep the pointer but not use it. `symbolFor` reads `request_`, because the
// parameter has been moved from by then. `symbol_` must stay declared after `ordinary_` and before
// `numer_`, which is built from it.
InvoiceWindow::InvoiceWindow(EntryRequest request, const Symbol& ordinary, RateDate rateDate)
    : DocumentEntryWindow(std::move(request), {790, 560},
                          rateDate == RateDate::EarlierOfBoth ? &dataDostawy_ : nullptr),
      ordinary_(ordinary),
      symbol_(symbolFor(request_, ordinary)) {
    zaplata_.wymagane(!Podglad());
    zaplata_.bZmiana = [this] { zmianaFormyZaplaty(); };
    zaplacono_.bZmiana = [this] { zaplacono(zaplacono_.pobierzDana()); };
    zaplacono_.enable(!Podglad());
    wartosc_.disable();
    metodaKasowa_.ustawDana(FunkcjeKsiegowe::metodaKasowa(data_.pobierzDana()));
    // `zaplacono_` is left out on purpose of this list: it can still be changed once the header is
    // stored, and its handler then writes the new amount to the header.
    lockWithHeader({&numer_, &dataDostawy_, &numerZamowienia_, &zaplata_, &termin_, &transport_, &metodaKasowa_});
}

// Opening.

void InvoiceWindow::TworzPola(const std::optional<Row>& source) {
    // The buttons must exist before the preview can put the focus on "Drukuj", so the bar of each
    // kind's preview needs a button of that caption. Edit and preview return early: numbering and
    // presets would overwrite a stored invoice's values. A correction must come with its source
    // row, which is dereferenced unchecked.
    setTitle(utworzTytul(source));
    layOutHeader();
    utworzPrzyciski();
    if (Podglad()) return ramka()["Drukuj"].setInputFocus();
    if (Edycja()) return przegladarka_.setInputFocus();

    numer_.numeruj();
    if (Korekta()) {
        startCorrection(*source);
    } else {
        startNew();
    }
    numer_.setInputFocus();
}

void InvoiceWindow::placeDateAndCustomer(int y) {
    zbiornik_.place("Data faktury", 10, data_, {left, y});
    zbiornik_.place("Kontrahent", middleLabel, kontrahent_, {middle, y, right - middle});
}

void InvoiceWindow::placeOrderNumber(int y) {
    zbiornik_.dodajPoleWiecejMniej(zbiornik_.place("Nr zamówienia kth", 10, numerZamowienia_, {left, y, 205}));
}

// The first field ends at 120 + 205 = 325, just before the caption at 335; the second ends at 520,
// clear of the column at `ticksX`.
void InvoiceWindow::placeTransaction(int y) {
    zbiornik_.place("Transakcja", 10, transakcja_, {left, y, 205});
    zbiornik_.place("NIP", 335, nip_, {380, y, 140});
}

void InvoiceWindow::placeCurrencyAndRate(int y) {
    zbiornik_.place("Waluta", ticksX, waluta_, {575, y, 80});
    zbiornik_.place("Kurs", ticksX, kurs_, {575, y - FormColumn::rowStep, 80});
}

void InvoiceWindow::placePaidAndValue(int y) {
    zbiornik_.place("Zapłacono", 10, zaplacono_, {left, y, amountWidth});
    zbiornik_.place("Wartość faktury", middleLabel, wartosc_, {middle, y, amountWidth});
}

// Goes through `ustawFormeZaplaty` rather than the field, so that the due date is worked out as
// well.
void InvoiceWindow::startNew() {
    ustawFormeZaplaty(oFirma().domyslnaFormaPlatnosci);
}

void InvoiceWindow::startCorrection(const Row& corrected) {
    wczytajWarunki(corrected);
    numerZamowienia_.ustawDana(corrected[obrotyd::NR_ZAM_K]);
}

bool InvoiceWindow::mayBeCorrected(const Row& source) const {
    return Symbol(source[obrotyd::SYMBOL]) == ordinary_ ||
           niepowodzenie("Dokument korygujący można utworzyć jedynie do dokumentu " + ordinary_.text() + ".");
}

// The header.

DocumentKey InvoiceWindow::typedKey() const {
    // `nNumerDokumentu` is never shown; it starts at 1 and `keyIsFree` moves it on when the key is
    // taken.
    return {numer_.rok(), symbol_, numer_.miesiac(), nNumerDokumentu};
}

bool InvoiceWindow::keyIsFree() {
    // The document number goes first: two workstations that want one invoice number then want one key too, and the
    // loser comes back here.
    if (typedKeyTaken()) {
        // Changes the member, so `typedKey` gives the new key from here on. The user is not told,
        // as only the invoice number below is theirs to correct.
        const DocumentKey typed = typedKey();
        nNumerDokumentu = NumeracjaDokumentowSpichrzu.requireNext({typed.year, typed.symbol, typed.month});
    }
    return numer_.czyDowolny() || numer_.oNumeracja().wolny(numer_.sequence(), numer_.numer()) ||
           refuseTakenKey(takenNumberMessage());
}

std::string InvoiceWindow::takenNumberMessage() const {
    return "Faktura o numerze " + text::trim(numer_.pobierzDana()) +
           (Korekta() ? " już istnieje. Nie można wprowadzić faktury o tym samym numerze."
                      : " już istnieje. Nie można wprowadzić nowej faktury o takim samym numerze.");
}

void InvoiceWindow::wypelnijNaglowek(Row& header) const {
    using namespace obrotyd;
    DocumentEntryWindow::wypelnijNaglowek(header);
    numer_.wstawDane(header);
    header[LFAKT] = true;
    header[STAN] = posting_state::notPosted;
    header[DATA_FAKT] = data_.pobierzDana();
    // One field feeds both dates, and `wczytajNaglowek` reads it back from `DATA_DOK`. The invoice
    // date goes to `DATA_FAKT` alone.
    header[DATA_DOK] = header[DATA_DOST] = dataDostawy_.pobierzDana();
    header[FAKTURA_MP] = metodaKasowa_.pobierzDana();
    header[ZAPLATA] = zaplata_.pobierzDana();
    header[TERMIN] = termin_.pobierzDana();
    header[TRANSPORT] = transport_.pobierzDana();
    header[WARTOSC_Z] = zaplacono_.pobierzDana();
}

void InvoiceWindow::wczytajNaglowek(const Row& header) {
    using namespace obrotyd;
    DocumentEntryWindow::wczytajNaglowek(header);
    if (Edycja() || Podglad()) setTitle(utworzTytul(header));
    if (header[FAKTURA_DN]) numer_.mozeBycDowolny = true;
    numer_.wczytaj(header);
    data_.ustawDana(header[DATA_FAKT]);
    dataDostawy_.ustawDana(header[DATA_DOK]);
    metodaKasowa_.ustawDana(header[FAKTURA_MP]);
    zaplata_.ustawDana(header[ZAPLATA]);
    termin_.ustawDana(header[TERMIN]);
    transport_.ustawDana(header[TRANSPORT]);
    zaplacono_.ustawDana(header[WARTOSC_Z]);
    wartosc_.ustawDana(header[WARTOSC_F]);
}

void InvoiceWindow::blokadaNaglowka(bool locked) {
    DocumentEntryWindow::blokadaNaglowka(locked);
    if (locked) return;
    // The amount paid must be settled before the value is cleared, since `paidAt` compares 0 with
    // the value still shown. In the other order it would see no change and keep the old payment.
    zaplacono_.ustawDana(paidAt(0, zaplacono_.pobierzDana()));
    wartosc_.ustawDana(0);
}

void InvoiceWindow::ustawWaluteNaEkranie(std::initializer_list<PoleZlotowki*> amounts) const {
    for (PoleZlotowki* amount : amounts) amount->setUnit(waluta_.brakWartosci() ? "zł" : waluta_.pobierzDana());
}

// Payment.

void InvoiceWindow::ustawFormeZaplaty(std::string_view form) {
    zaplata_.ustawDana(form);
    zmianaFormyZaplaty();
}

// Counts from the invoice date and replaces a due date typed earlier.
void InvoiceWindow::zmianaFormyZaplaty() {
    termin_.ustawDana(zaplata_.obliczTerminZaplaty(data_.pobierzDana()));
}

void InvoiceWindow::zaplacono(Decimal paid) {
    zaplacono_.ustawDana(paid);
    // Stores what the field holds after taking `paid`, so that header and screen agree.
    changeHeader([this](Row& header) { header[obrotyd::WARTOSC_Z] = zaplacono_.pobierzDana(); });
}

// Take a shown value of 100, a payment of 100 and a new value of 150. With the firm's setting for
// zero the payment becomes 0; otherwise it becomes 150 if the form of payment settles the whole,
// and stays 100 if not. The firm's setting is asked first and so wins over the form.
Decimal InvoiceWindow::paidAt(Decimal value, Decimal paid) const {
    if (justLoaded_ || value == wartosc_.pobierzDana()) return paid;
    if (oFirma().domyslnieZaplataZero) return 0;
    return zaplata_.rozliczCalosc() ? value : paid;
}

void InvoiceWindow::writeBack(Row& header) const {
    // The base goes first, so that `WARTOSC_F` is taken as the base leaves it.
    DocumentEntryWindow::writeBack(header);
    header[obrotyd::WARTOSC_Z] = paidAt(header[obrotyd::WARTOSC_F], header[obrotyd::WARTOSC_Z]);
}

void InvoiceWindow::focusRegained() {
    DocumentEntryWindow::focusRegained();
    // Cleared only after the base has done its work, so a write-back during that call still leaves
    // the payment as it was loaded.
    justLoaded_ = false;
}

// Checks.

bool InvoiceWindow::numberIsGiven() {
    return !numer_.brakWartosci() || nieprawidlowePole("Należy wprowadzić numer faktury", numer_);
}

bool InvoiceWindow::paymentFormIsGiven() {
    return !zaplata_.brakWartosci() || nieprawidlowePole("Proszę wypełnić pole formy płatności", zaplata_);
}

bool InvoiceWindow::deliveryDateIsGiven() {
    return !dataDostawy_.brakWartosci() || nieprawidlowePole("Proszę wypełnić pole daty", dataDostawy_);
}

bool InvoiceWindow::dueDateIsAccepted() {
    // Equal dates pass without a question. An earlier due date is only queried, and the user may
    // insist.
    if (termin_.pobierzDana() >= data_.pobierzDana() ||
        pytanie("Termin zapłaty nie powinien być wcześniejszy niż data faktury. Czy jesteś pewien, że chcesz "
                "kontynuować?"))
        return true;
    termin_.setInputFocus();
    return false;
}

// The lines.

bool InvoiceWindow::moznaDodacTowar() {
    // The number is checked first because `keyIsFree` looks it up. Once the header is stored, only
    // the base's check is left.
    if (NaglowekAktywny() && !numberIsGiven()) return false;
    if (!DocumentEntryWindow::moznaDodacTowar()) return false;
    return !NaglowekAktywny() || (keyIsFree() && termsAreValid());
}

Decimal InvoiceWindow::Rabat() const {
    // A correction gets no discount from the customer's card.
    return symbol_ == ordinary_ ? kontrahent_.nRabat() : 0;
}

bool InvoiceWindow::moznaZmienicTowar(const Row& line) {
    const std::optional<Row> header = storedHeader();
    if (!header || !DocumentEntryWindow::moznaZmienicTowar(line) || posted(*header)) return false;
    return !fiscalReceipt(*header) || niepowodzenie("Dokument został już ufiskalniony");
}

bool InvoiceWindow::moznaUsunacTowar(const Row& line) {
    // Asks only about a line that can be removed. In a correction, removing a line means leaving
    // it uncorrected.
    return lineIsRemovable(line) && pytanie(Korekta() ? "Czy jesteś pewien, że nie chcesz dokonać korekty tej pozycji?"
                                                      : "Czy jesteś pewien, że chcesz usunąć tę usługę z faktury?");
}

// Each check stops the chain, and `storeCorrection` comes last, so nothing is stored after a
// refusal. The year is taken from `typedKey` and must be the current accounting year.
bool InvoiceWindow::utworzDokumentKorygujacy() {
    if (!NaglowekAktywny() || !numberIsGiven() || !keyIsFree()) return false;
    if (typedKey().year != RokKsiegowy()) {
        return nieprawidlowePole(
            "Faktura korygująca może dotyczyć jedynie obecnego roku księgowego " + std::to_string(RokKsiegowy()),
            data_);
    }
    return datedNotBefore(correctedHeader()[obrotyd::DATA_FAKT],
                          "Data faktury korygującej musi być późniejsza niż data faktury korygowanej - ") &&
           deliveryDateIsGiven() && storeCorrection(dataDostawy_.pobierzDana());
}

}  // namespace sp
