#pragma once

#include "invoices/vat_invoice.h"

namespace sp {

/// The price of the one line of an advance's invoice, a quantity of 1 of the advance service, gross or net as the
/// invoice's prices are.
Decimal advanceInvoicePrice(const Row& advance, bool grossPrices);

/// The window of an advance invoice (FZ) and of its correction (KFZ). Its lines are the service that stands for
/// advances; it has no due date and no transport.
class FakturaZaliczkowa : public FakturowanieUslug {
public:
    explicit FakturaZaliczkowa(EntryRequest request = {});

    /// Starts the invoice of an order's advance, a row of `zaliczk`: asks for the year unless given one, then opens
    /// a window that writes nothing before its "Rozpocznij". Another year than the accounting year closes every window
    /// first. False when the advance is gone or no window opened; true also when the user wants no advance service.
    static bool utworz(const Row& advance, std::optional<int> nWybranyRok = {});

    /// Adds the advance service, without a picker.
    void dodajTowar() override;

private:
    void startFrom(const Row& advance, const GoodsKey& service);
    void rozpocznij(const Row& advance, const GoodsKey& service);
    void zmianaRozliczCalosc();
    void paragon();

    void placeTerms(int paymentY, int transportY) override;
    std::vector<Button> extraButtons() override;
    bool termsAreValid() override;
    void wypelnijNaglowek(Row& header) const override;
    void wczytajNaglowek(const Row& header) override;
    Decimal paidAt(Decimal value, Decimal paid) const override;
    void headerDeleted(const DocumentKey& invoice) override;

    PoleZaznaczenia oRozliczCalosc{"Rozlicz całość"};
};

}  // namespace sp
