/*
 * Gives the dialogs that issue an invoice or a receipt their common fields, proposals, checks and
 * the locked write into the document's header. A derived dialog places the rows, loads the
 * customer, and ends by calling `store` with its own changes. The header and key taken at opening
 * stay constant, which lets `store` recognise a document that was replaced or renumbered in the
 * meantime.
 */
#include "settlement/invoicing_dialog.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "numbering/number_claim.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "suite/printing/printing.h"

namespace sp {

using namespace obrotyd;

InvoicingDialog::InvoicingDialog(std::string_view title, int height, const Row& header, Issued issued)
    : OknoModalne(title, {dialogWidth, height}), header_(header), key_(DocumentKey::of(header)), issued_(issued) {}

std::string InvoicingDialog::currency() const {
    return header_[WALUTA].empty() ? "zł" : header_[WALUTA];
}

FormColumn InvoicingDialog::placeOpeningRows(Panel& panel, int top, Pole& number) {
    FormColumn rows = panel.column({10, top}, fieldX);
    rows.add("Kontrahent", kontrahent_, fieldWidth).zWizytowka();

    panel.place(metodaKasowa_, {450, rows.y()}).tabStop(false);
    metodaKasowa_.show(oFirma().CzyWVAT);
    rows.add(receipt() ? "Numer paragonu" : "Numer faktury", number, &number == &numer_ ? 0 : 210).wymagane();
    rows.add(receipt() ? "Data paragonu" : "Data faktury", data_, dateWidth);
    rows.add("Forma płatności", formaPlatnosci_, fieldWidth).wymagane();
    return rows;
}

void InvoicingDialog::loadCustomer() {
    // The register may have been completed for the sake of this invoice; only a one-off customer is not in it.
    if (Kontrahent::czyIncydentalny(header_[NAZWA_SKR])) {
        kontrahent_.wczytaj(header_);
    } else {
        kontrahent_.ustawDana(header_[NAZWA_SKR]);
    }
}

void InvoicingDialog::proposeDueDateOfForm() {
    // Needs the invoice date and the payment form to be filled in already, so it belongs at the
    // end of the proposals.
    if (header_[TERMIN].empty() && !formaPlatnosci_.brakWartosci()) {
        termin_.ustawDana(formaPlatnosci_.obliczTerminZaplaty(data_.pobierzDana()));
    }
}

void InvoicingDialog::placeAmounts(FormColumn& rows) {
    // Disabled because the value belongs to the document; the user can change just the amount
    // paid.
    rows.add("Wartość faktury", wartosc_, amountWidth).disable();
    wartosc_.ustawDana(header_[WARTOSC_F]);
    rows.add("Zapłacono", zaplacono_, amountWidth);
}

bool InvoicingDialog::checkDateFilled() {
    return !data_.brakWartosci() || nieprawidlowePole("Podaj datę faktury.", data_);
}

bool InvoicingDialog::confirmDate(std::string_view question, PoleDaty& field, PoleDaty::Part part) {
    if (pytanie(question)) return true;
    field.focusPart(part);
    return false;
}

void InvoicingDialog::store(const std::function<void(Row&)>& change) {
    LockedRow header = lock(requireHeader(key_));
    // Both tests are needed. A document deleted and entered again under the same number has the
    // same key but another id, while a renumbered one keeps its id and has another key.
    if (header.id() != header_.id() || DocumentKey::of(header) != key_) {
        throw Failure("Dokument " + key_.fullNumber() + " został w międzyczasie usunięty lub zmienił numer.");
    }

    Transaction step;
    // Runs before the assignments below, so a `Failure` thrown by it leaves nothing saved, and
    // whatever it sets in these four fields is overwritten.
    change(header);
    header[DATA_FAKT] = data_.pobierzDana();
    header[FAKTURA_MP] = metodaKasowa_.pobierzDana();
    header[ZAPLATA] = formaPlatnosci_.pobierzDana();
    header[TERMIN] = termin_.pobierzDana();
    header.save();
    // Within the same transaction as the header, so if the claim throws, `commit` is not reached
    // and the invoice data is not left behind without its number.
    claimInvoiceNumber(key_);
    step.commit();
}

void InvoicingDialog::offerPrinting() const {
    if (pytanieZMozliwosciaZapamietania(receipt() ? "Czy chcesz wydrukować lub wysłać teraz paragon?"
                                                  : "Czy chcesz wydrukować lub wysłać teraz fakturę?")) {
        drukujMFaktureKonkretna(key_, PrintMode::Choose);
    }
}

std::string wrongInvoiceYearText() {
    return "Fakturę można wystawić jedynie w roku " + std::to_string(RokKsiegowy());
}

}  // namespace sp
