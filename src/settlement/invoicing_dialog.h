#pragma once

#include "data/keys.h"
#include "entry/payment_accounts.h"
#include "numbering/invoice_number_field.h"
#include "platform/ui/window.h"
#include "suite/fields/customer_field.h"

namespace sp {

/// What the dialogs that issue an invoice or a receipt share. Either is written into the header of the warehouse
/// document that it settles.
class InvoicingDialog : public OknoModalne {
protected:
    static constexpr int dialogWidth = 560;
    static constexpr int fieldX = 110;
    static constexpr int fieldWidth = dialogWidth - fieldX - 10;
    static constexpr int dateWidth = 90;
    static constexpr int amountWidth = 120;

    enum class Issued { Invoice, Receipt };

    InvoicingDialog(std::string_view title, int height, const Row& header, Issued issued);

    /// The customer, the number, the date and the payment form; answers the column for the rest.
    FormColumn placeOpeningRows(Panel& panel, int top, Pole& number);
    /// The value and the amount paid.
    void placeAmounts(FormColumn& rows);
    void loadCustomer();
    /// Where the document has no due date of its own, the proposed payment form's term counts from the invoice date,
    /// as picking that form gives; a due date stored on the document stays.
    void proposeDueDateOfForm();

    bool checkDateFilled();
    /// Asks whether to go on; a "no" puts the focus on the doubtful part of the date.
    static bool confirmDate(std::string_view question, PoleDaty& field, PoleDaty::Part part);

    /// One step, under the header's lock: `change` sees the header as it is stored now and may throw `Failure`; the
    /// date and the terms of payment are written after it.
    void store(const std::function<void(Row&)>& change);
    void offerPrinting() const;

    bool receipt() const { return issued_ == Issued::Receipt; }
    /// The document's, as amounts show it.
    std::string currency() const;

    /// As it was when the dialog opened.
    const Row header_;
    const DocumentKey key_;

    PoleKlienta kontrahent_;
    PoleNumeruFaktury numer_{key_.symbol};
    PoleZaznaczenia metodaKasowa_{"Metoda kasowa"};
    PoleDaty data_;
    PoleFormyZaplaty formaPlatnosci_;
    PoleDaty termin_;
    PaymentAccounts konta_;
    PoleZlotowki wartosc_{amountFormat()};
    PoleZlotowki zaplacono_{amountFormat()};

    AmountFormat amountFormat() const { return {.digits = 13, .negative = true, .unit = currency()}; }

private:
    const Issued issued_;
};

/// The refusal of a document of another year.
std::string wrongInvoiceYearText();

}  // namespace sp
