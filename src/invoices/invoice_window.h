#pragma once

#include "entry/document_entry_window.h"
#include "numbering/invoice_number_field.h"
#include "suite/fields/payment_fields.h"
#include "suite/printing/printing.h"

namespace sp {

struct DokumentKasowy;
struct Przelew;

/// What the windows of VAT, pro-forma and internal invoices share: the two numbers, the terms of payment, the button
/// bars and the chain of "Zakończ". An invoice has the number that the user sees, and a document number that is found
/// silently. `data_` is the invoice date. A window places only the fields that it shows.
class InvoiceWindow : public DocumentEntryWindow {
public:
    bool moznaDodacTowar() override;
    /// Stores the amount paid at once, if the header is stored.
    void zaplacono(Decimal paid);
    /// The due date follows.
    void ustawFormeZaplaty(std::string_view form);
    void drukuj() override { drukuj(PrintMode::Print); }

protected:
    // The header's columns, and its right edge.
    static constexpr int left = 120;
    static constexpr int middleLabel = 246;
    static constexpr int middle = 340;
    static constexpr int ticksX = 530;
    static constexpr int right = 655;
    static constexpr int amountWidth = 112;

    /// The day by which the exchange rate goes.
    enum class RateDate { Invoice, EarlierOfBoth };

    /// `ordinary` is the symbol of a new invoice.
    InvoiceWindow(EntryRequest request, const Symbol& ordinary, RateDate rateDate);

    // What each kind supplies.

    /// `invoice` is the stored invoice or the corrected one; nothing for a new one.
    virtual std::string utworzTytul(const std::optional<Row>& invoice) const = 0;
    /// Ends with `showHeaderAndLines`.
    virtual void layOutHeader() = 0;
    /// The buttons and totals that the window opens with.
    virtual void utworzPrzyciski() = 0;
    /// The checks of an open header that follow those of its numbers.
    virtual bool termsAreValid() = 0;
    /// What to offer for an invoice that is paid by transfer; nothing for no offer.
    virtual std::optional<Przelew> proposedTransfer() const = 0;

    // What a kind may change.

    /// Presets the header of a new invoice, and that of a new correction.
    virtual void startNew();
    virtual void startCorrection(const Row& corrected);
    virtual std::string takenNumberMessage() const;
    /// The amount paid once the invoice is worth `value`. It stays as typed until that differs from the value shown.
    virtual Decimal paidAt(Decimal value, Decimal paid) const;
    /// For an invoice that is paid in cash, unless nothing was paid. This one is a KP for the amount as it stands.
    virtual DokumentKasowy proposedCashDocument() const;
    /// The notice and the questions of "Usuń dok.".
    virtual bool confirmDeletion(const Row& header);
    /// "Zakończ" has closed the window on a stored invoice.
    virtual void finished(const Row& /*header*/) {}

    // Rows of the header.

    void placeDateAndCustomer(int y);
    void placeOrderNumber(int y);
    void placeTransaction(int y);
    /// At the right edge of this row and the one below it.
    void placeCurrencyAndRate(int y);
    void placePaidAndValue(int y);

    // Checks; each shows its own message or question.

    bool paymentFormIsGiven();
    bool dueDateIsAccepted();
    bool deliveryDateIsGiven();
    bool mayBeCorrected(const Row& source) const;

    // Transfers of the invoice's value, unconverted.

    enum class Payer { Customer, Firm };
    Przelew transfer(Payer payer) const;
    /// The same, with the VAT apart when the transaction type calls for that.
    Przelew splitTransfer(Payer payer) const;
    /// The invoice is in złoty, or has a rate.
    bool worthIsKnownInZloty() const;

    // Buttons.

    /// In two rows.
    void setButtons(std::vector<Button> buttons);
    /// `own` is the kind's second button.
    void setPreviewButtons(Button own);
    /// `afterNotes` and `afterMail` are the kind's own buttons.
    void setEntryButtons(const std::vector<Button>& afterNotes, const std::vector<Button>& afterMail);
    /// "Rozpocznij" and "Anuluj", for a header that is not stored yet.
    void setStartButtons(Action start);
    Button notesButton();
    Button postingButton();
    Button deleteButton(std::string caption = "Usuń dok.");
    Button finishButton();

    /// Checks the header, then stores the correction with a copy of every corrected line.
    bool utworzDokumentKorygujacy();
    void drukuj(PrintMode mode);
    void Anuluj();
    void zmianaFormyZaplaty();
    /// Shows the document's currency beside these amounts.
    void ustawWaluteNaEkranie(std::initializer_list<PoleZlotowki*> amounts) const;

    DocumentKey typedKey() const override;
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    void blokadaNaglowka(bool locked) override;
    bool moznaUsunacTowar(const Row& line) override;
    Decimal Rabat() const final;

    const Symbol ordinary_;
    const Symbol symbol_;
    PoleNumeruFaktury numer_{symbol_};
    /// Of the delivery, the advance or the acquisition: the header's `DATA_DOK`.
    PoleDaty dataDostawy_;
    PoleFormyZaplaty zaplata_;
    PoleDaty termin_;
    PoleTransportu transport_;
    PoleZaznaczenia metodaKasowa_{"Metoda kasowa"};
    PoleZlotowki zaplacono_{{.digits = 13, .negative = true, .unit = "zł"}};
    PoleZlotowki wartosc_{{.digits = 13, .negative = true, .unit = "zł"}};

private:
    /// Where the finishing chain starts, or goes on after a window of its own.
    enum class Step { Payment, Posting, Printing };

    void TworzPola(const std::optional<Row>& source) final;
    NumberField& PoleNumeru() final { return numer_; }
    bool keyIsFree() final;
    void writeBack(Row& header) const final;
    void focusRegained() final;
    bool moznaZmienicTowar(const Row& line) final;
    bool numberIsGiven();
    void Zakoncz(Step step = Step::Payment);
    /// The editor of the transfer or the cash document; null when none is due or the user wants none.
    std::shared_ptr<Window> openPayment();
    Button printButton();
    Button mailButton();

    int nNumerDokumentu = 1;
    /// Totals that only catch up with the stored lines are no change of the invoice's value.
    bool justLoaded_ = Edycja();
};

}  // namespace sp
