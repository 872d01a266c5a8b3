/*
 * Adapts the common invoice window to the FP document. The header overrides combine the base step
 * with the two parts added here, the receipt panel and the bank accounts, which share one header
 * row with it. A change of currency or of the separate-accounts switch ends in zmianaOsobnychKont,
 * so the account fields follow both. Realizuj passes the document's key on to navigation.
 */
#include "invoices/pro_forma_invoice.h"

#include "data/codes.h"
#include "data/document_tables.h"
#include "data/settings.h"
#include "navigation/documents.h"
#include "platform/values/text.h"
#include "suite/ledger/payments.h"

namespace sp {

// A correction request is replaced by an empty one before the base class sees it, so the key of
// the invoice it named goes no further.
FakturaProForma::FakturaProForma(const EntryRequest& request)
    : InvoiceWindow(request.mode == EntryMode::Correction ? EntryRequest() : request, "FP", RateDate::Invoice) {
    numer_.mozeBycDowolny = true;
    transakcja_.ustawRodzajRejestru(VatRegister::Sale);
    konta_.osobneKonta.bZmiana = [this] { zmianaOsobnychKont(); };
    metodaKasowa_.tabStop(false);
    lockWithHeader({&paragon_});
}

// Opening.

std::string FakturaProForma::utworzTytul(const std::optional<Row>& invoice) const {
    if (!invoice) return "Wprowadzanie nowej faktury pro forma";
    return std::string(Podglad() ? "Podgląd faktury pro forma" : "Edycja faktury pro forma") + "\r numer " +
           text::trim((*invoice)[obrotyd::FAKTURA]);
}

void FakturaProForma::layOutHeader() {
    const bool vat = oFirma().CzyWVAT;
    const int height = FormColumn::rowStep * (vat ? 10 : 9);
    int y = height - 25;
    // Changes y and returns the new value, so the rows must be placed in this order. A later use
    // of plain y shares the row just taken, as the currency does with the payment form.
    const auto nextRow = [&y] { return y -= FormColumn::rowStep; };

    zbiornik_.place("Numer faktury", 10, numer_, {left, y});
    placeDateAndCustomer(nextRow());
    placeOrderNumber(nextRow());
    zbiornik_.dodajPoleWiecejMniej(zbiornik_.place(paragon_, {10, nextRow()}));
    placeTransaction(nextRow());
    zbiornik_.place("Forma płatności", 10, zaplata_, {left, nextRow(), 400});
    placeCurrencyAndRate(y);
    // The account panel decides how many rows it needs. The y it returns is already free, so the
    // due date uses it without another nextRow().
    y = konta_.place(zbiornik_, left, nextRow());
    zbiornik_.place("Termin zapłaty", 10, termin_, {left, y});
    if (vat) zbiornik_.place(metodaKasowa_, {ticksX, y});
    zbiornik_.place("Wartość faktury", 10, wartosc_, {left, nextRow(), amountWidth});
    if (vat) zbiornik_.place(wCenachBrutto_, {ticksX, y});
    showHeaderAndLines(height);
}

void FakturaProForma::utworzPrzyciski() {
    addTotals();
    const Button realise{"Realizuj", Icon::Run, Podglad() ? Key::F4 : Key::None, [this] { Realizuj(); }};
    if (Podglad()) return setPreviewButtons(realise);
    setEntryButtons({realise}, {});
}

void FakturaProForma::startNew() {
    InvoiceWindow::startNew();
    // A starting value only: choosing a customer replaces it in wypelnijDomyslneDaneKontrahenta.
    konta_.konto.ustawDomyslne();
}

// The header.

std::string FakturaProForma::takenNumberMessage() const {
    return "Faktura pro forma o numerze " + numer_.pobierzDana() +
           " już istnieje. Nie można wprowadzić nowej faktury o takim samym numerze.";
}

void FakturaProForma::wypelnijNaglowek(Row& header) const {
    using namespace obrotyd;
    InvoiceWindow::wypelnijNaglowek(header);
    // This window takes a single date, so the other two repeat it. The line reads DATA_FAKT back
    // from the row and has to stay below the base call.
    header[DATA_DOK] = header[DATA_DOST] = header[DATA_FAKT];
    header[STAN] = posting_state::notSubject;
    paragon_.wstawDane(header);
    konta_.wstawDane(header);
}

void FakturaProForma::wczytajNaglowek(const Row& header) {
    if (!header[obrotyd::LPARA]) paragon_.wczytaj(header);
    konta_.wczytaj(header);
    InvoiceWindow::wczytajNaglowek(header);
}

void FakturaProForma::wypelnijDomyslneDaneKontrahenta(const Row& customer) {
    InvoiceWindow::wypelnijDomyslneDaneKontrahenta(customer);
    ustawFormeZaplaty(customer[klient::ZAPLATA]);
    // A customer without an account of their own gets the default one. With separate accounts the
    // same value also goes into the VAT account.
    const std::string account = customer[klient::P_KONTO].empty() ? defaultBankAccount() : customer[klient::P_KONTO];
    konta_.konto.ustawDana(account);
    if (konta_.separate()) konta_.kontoVat.ustawDana(account);
}

void FakturaProForma::zmianaWaluty(Rate rate) {
    InvoiceWindow::zmianaWaluty(rate);
    ustawWaluteNaEkranie({&wartosc_});
    // Last, because the accounts are worked out from the currency that waluta_ holds by now.
    zmianaOsobnychKont();
}

void FakturaProForma::zmianaOsobnychKont() {
    konta_.zmianaOsobnychKont(waluta_.pobierzDana(), NaglowekAktywny());
}

// Actions.

GoodsPickerSetup FakturaProForma::pickerSetup() const {
    using enum PickerColumn;
    using enum PickerButton;
    return {
        .layoutKey = "FakturaProFormaDodajTowar",
        .prices = pickerPrices(),
        .marksIndividualPrices = true,
        .columns = {Index, Name, SalePrice, Unit, Ean, Vat},
        .buttons = {New, Clone, Edit, Search, Reservations, Warehouse},
    };
}

std::optional<Przelew> FakturaProForma::proposedTransfer() const {
    // A transfer is proposed only when the worth is known in złoty and the payment is not divided
    // between separate accounts.
    if (!worthIsKnownInZloty() || konta_.separate()) return std::nullopt;
    return splitTransfer(symbol_.isCorrection() ? Payer::Customer : Payer::Firm);
}

bool FakturaProForma::confirmDeletion(const Row& header) {
    // The notice does not stop the deletion. The answer to the question below decides, whether the
    // header was posted or not.
    if (posted(header)) {
        powiadomienie(
            "Faktura, którą chcesz anulować była już zaksięgowana. Jeżeli zdecydujesz się na jej usunięcie pamiętaj o "
            "wystornowaniu dokumentu z ewidencji.");
    }
    return pytanie("Czy jesteś pewien, że chcesz anulować fakturę?");
}

void FakturaProForma::Realizuj() {
    // With the header still open, or with no lines, the button does nothing and shows no message.
    if (!NaglowekAktywny() && !przegladarka_.jestPusta()) ProForma::realizuj(key());
}

void ProForma::realizuj(const DocumentKey& key) {
    navigation::realiseProForma(key);
}

}  // namespace sp
