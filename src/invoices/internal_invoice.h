#pragma once

#include "invoices/invoice_window.h"

namespace sp {

/// The window of an internal invoice (FW) and of its correction (KFW): an acquisition, in net prices, recorded on the
/// basis of a supplier's invoice or of a tax obligation. It moves no stock.
class FakturaWewnetrzna : public InvoiceWindow {
public:
    explicit FakturaWewnetrzna(EntryRequest request = {});

private:
    enum class Basis { SupplierInvoice, TaxObligation };

    bool acceptsRequest() override;
    bool moznaOtworzyc(const Row& source) override;
    std::string utworzTytul(const std::optional<Row>& invoice) const override;
    void layOutHeader() override;
    void utworzPrzyciski() override;
    Button correctButton();
    void startCorrection(const Row& corrected) override;

    bool termsAreValid() override;
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    void showBasis(const Row& header);
    bool onSupplierInvoice() const { return podstawa_.pobierzDana() == Basis::SupplierInvoice; }
    void blokadaNaglowka(bool locked) override;

    void wypelnijDomyslneDaneKontrahenta(const Row& customer) override;
    void zmianaTypuFaktury();
    void zmianaWaluty(Rate rate) override;
    bool cenaBruttoAktywna() const override { return false; }

    GoodsPickerSetup pickerSetup() const override;
    std::optional<Row> insertLine(const Row& header, const GoodsKey& goods) override;
    std::optional<Przelew> proposedTransfer() const override;
    DokumentKasowy proposedCashDocument() const override;
    void finished(const Row& header) override;

    PoleWyboru<Basis> podstawa_{
        {{"faktury dostawcy", Basis::SupplierInvoice}, {"obowiązku podatkowego", Basis::TaxObligation}}};
    PoleTekstowe fakturaDostawcy_{32};
};

}  // namespace sp
