#pragma once

#include "entry/receipt_panel.h"
#include "invoices/invoice_accounts.h"
#include "invoices/invoice_window.h"
#include "numbering/type_fields.h"

namespace sp {

struct ImportedHeader;
struct ImportedLine;
struct InvoiceFile;

/// The window of a VAT invoice that is a document of its own (FA), of its correction (KFA) and of a joined invoice
/// (FA+). With other symbols it is also that of RR and advance invoices. A self-billing invoice starts as
///
///     open<FakturowanieUslug>()->ustawRodzaj("samofakturowanie").dowolnyNumerFaktury();
class FakturowanieUslug : public InvoiceWindow {
public:
    explicit FakturowanieUslug(EntryRequest request = {});

    // These two preset a new invoice.
    /// "faktura" or "samofakturowanie".
    FakturowanieUslug& ustawRodzaj(std::string_view kind);
    void dowolnyNumerFaktury(bool on = true) { numer_.czyDowolny(on); }

    /// Fills a new invoice from an INI file, and tells the user what it left out. False when it
    /// did not get as far as the lines.
    bool importowanie(const InvoiceFile& file);
    /// Asks for the file, then opens a window for it.
    static void importIntoNewInvoice();

protected:
    /// `titleType` is the kind's name in the genitive, for titles and refusals.
    FakturowanieUslug(EntryRequest request, const Symbol& ordinary, std::string titleType);

    /// Places what stands beside the payment form and above the amount paid: the due date and the transport.
    virtual void placeTerms(int paymentY, int transportY);
    /// The kind's own buttons after "Uwagi".
    virtual std::vector<Button> extraButtons();
    void setWorkingButtons() { setEntryButtons(extraButtons(), {postingButton()}); }

    bool termsAreValid() override;
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    void blokadaNaglowka(bool locked) override;
    bool cenaBruttoAktywna() const override { return !Korekta(); }
    GoodsPickerSetup pickerSetup() const override;

    /// The payment form and the accounts were agreed beforehand, and stay locked even in an open header.
    bool lPredefiniowaneWarunkiPlatnosciITransportu = false;

private:
    // vat_invoice.cpp
    bool acceptsRequest() override;
    bool moznaOtworzyc(const Row& source) override;
    std::string utworzTytul(const std::optional<Row>& invoice) const override;
    void layOutHeader() override;
    void utworzPrzyciski() override;
    void setCorrectionButtons();
    void startNew() override;
    void startCorrection(const Row& corrected) override;
    bool sale() const { return ordinary_ == "FA"; }
    bool hasReceiptPanel() const { return symbol_.in(symbols::salesInvoices); }

    DocumentKey typedKey() const override;
    void wypelnijDomyslneDaneKontrahenta(const Row& customer) override;
    void zmianaDatyFaktury();
    void zmianaWaluty(Rate rate) override;
    void zmianaOsobnychKont();
    bool domyslnieBrutto() const override;

    bool moznaUsunacTowar(const Row& line) override;
    std::string copiedLineMessage() const override;
    std::optional<Przelew> proposedTransfer() const override;
    DokumentKasowy proposedCashDocument() const override;

    // vat_invoice_import.cpp
    void importHeader(const ImportedHeader& header);
    /// Why the line was left out; nothing when it was stored.
    std::optional<std::string> importLine(const ImportedLine& line);

    const std::string cTitleType;
    PoleTypuDokumentu rodzaj_{Edycja() || Podglad() ? symbol_ : Korekta() ? "KFA" : "FA"};
    PoleTypuFaktury marza_;
    NaPodstawieParagonu paragon_{left - 10};
    InvoiceAccounts konta_;
};

/// The window of the invoices that the firm issues for what it buys from farmers (RR, KRR). Their lines are receipts.
class FakturaRR : public FakturowanieUslug {
public:
    explicit FakturaRR(EntryRequest request = {}) : FakturowanieUslug(std::move(request), "RR", "faktury VAT") {}

private:
    bool cenaBruttoAktywna() const override;
    GoodsPickerSetup pickerSetup() const override;
};

}  // namespace sp
