#pragma once

#include "entry/receipt_panel.h"
#include "invoices/invoice_accounts.h"
#include "invoices/invoice_window.h"

namespace sp {

/// The window of a pro-forma invoice (FP). It keeps no payment, is never posted, and is later realised into a sale.
/// There is no correction of one: that request opens a new pro-forma invoice.
class FakturaProForma : public InvoiceWindow {
public:
    explicit FakturaProForma(const EntryRequest& request = {});

private:
    std::string utworzTytul(const std::optional<Row>& invoice) const override;
    void layOutHeader() override;
    void utworzPrzyciski() override;
    void startNew() override;

    std::string takenNumberMessage() const override;
    bool termsAreValid() override { return dueDateIsAccepted() && paymentFormIsGiven(); }
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    Decimal paidAt(Decimal /*value*/, Decimal /*paid*/) const override { return 0; }

    void wypelnijDomyslneDaneKontrahenta(const Row& customer) override;
    void zmianaWaluty(Rate rate) override;
    void zmianaOsobnychKont();

    GoodsPickerSetup pickerSetup() const override;
    std::optional<Przelew> proposedTransfer() const override;
    bool confirmDeletion(const Row& header) override;
    void Realizuj();

    NaPodstawieParagonu paragon_{left - 10};
    InvoiceAccounts konta_;
};

namespace ProForma {
/// Turns a stored pro-forma invoice into a sale, in the year that the user chooses.
void realizuj(const DocumentKey& key);
}  // namespace ProForma

}  // namespace sp
