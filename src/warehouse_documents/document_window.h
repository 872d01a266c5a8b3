#pragma once

#include "entry/document_entry_window.h"
#include "entry/receipt_panel.h"
#include "numbering/document_number_field.h"
#include "numbering/type_fields.h"
#include "suite/printing/printing.h"

namespace sp {

/// The entry window of BO, PZ, WZ, RW, PW and MM documents and of the corrections KPZ and KWZ. A stored document of
/// unknown kind is opened through `openDocument`.
class NowyDokumentSpichrzu : public DocumentEntryWindow {
public:
    explicit NowyDokumentSpichrzu(EntryRequest request = {});

    // These two preset a new document.
    void ustawSymbol(const Symbol& symbol);
    /// "faktura", "samofakturowanie", "bez faktury" or "paragon".
    void ustawRodzaj(std::string_view kind);

    bool moznaDodacTowar() override;
    void drukuj() override;

private:
    /// Where the finishing chain starts, or goes on after a window of its own.
    enum class Step { Invoice, Posting, Printing };

    // document_window.cpp: opening and layout
    bool moznaOtworzyc(const Row& source) override;
    void TworzPola(const std::optional<Row>& source) override;
    void layOutHeader();
    void startNew();
    void startCorrection(const Row& corrected);
    void showSymbol(const Symbol& symbol);
    void setButtons(std::vector<Button> buttons, int perRow);
    void addPreviewButtons();
    void addEntryButtons(bool withLines);
    void addCorrectionButtons();
    void aktualizujPrzyciski();

    // document_window_header.cpp
    DocumentKey typedKey() const override { return numer_.pobierzDana(); }
    NumberField& PoleNumeru() override { return numer_; }
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    void showInvoice(const Row& header);
    void blokadaNaglowka(bool locked) override;
    void zmianaSymbolu();
    void proposeSaleKind();
    void zmianaTypuDokumentu();
    void automatycznaZmianaKontrahenta();
    void zmianaWaluty(Rate rate) override;
    bool saleToCustomer() const;
    bool takesCustomerCurrency() const override { return saleToCustomer(); }
    bool WalutaDostepna() const override;
    bool cenaBruttoAktywna() const override;
    bool cenaBruttoWymuszona() const override;
    bool domyslnieBrutto() const override;
    Decimal Rabat() const override;

    // document_window_actions.cpp
    GoodsPickerSetup pickerSetup() const override;
    void removeLine(const Row& line) override;
    void utworzDokumentKorygujacy();
    void korygujPozycje();
    void fakturowanie(Action then = {});
    void drukujPF(PrintMode mode);
    void Zakoncz(Step step = Step::Invoice);
    void Anuluj();

    PoleZwijane symbol_{{"BO", "MM+", "MM-", "PW", "PZ", "RW", "WZ"}};
    PoleNumeruDokumentu numer_;
    PoleTypuDokumentu rodzaj_;
    PoleTypuFaktury marza_;
    NaPodstawieParagonu paragon_;

    // Only shown: invoicing and the header editor write them.
    PoleTekstowe faktura_{width::invoiceNumber};
    PoleDaty dataFaktury_;
    PoleTekstowe zaplata_{width::paymentForm};
    PoleDaty termin_;
    PoleZaznaczenia osobneKonta_{"Osobne konta dla kwot netto i VAT"};
    PoleTekstowe transport_{width::transportForm};
    PoleDaty dataDostawy_;

    /// Null when the button bar has no such button.
    PrzyciskZIkona* oFakturuj = nullptr;
    PrzyciskZIkona* oDrukuj = nullptr;
    PrzyciskZIkona* oWyslij = nullptr;

    /// The special customer that the window itself put into the field, and so may replace.
    std::string cKontrahentAutomatycznieUstawiony;
    bool lKorektaParagonu = false;
};

}  // namespace sp
