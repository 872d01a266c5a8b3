#pragma once

#include "settlement/invoicing_dialog.h"

namespace sp {

/// Issues the invoice, the self-billing invoice or the receipt of a WZ, or takes down the supplier's invoice of a PZ,
/// and then offers the printout and the payment. `navigation::invoiceDocument` checks the document and opens it.
class Fakturowanie : public InvoicingDialog {
public:
    explicit Fakturowanie(const Row& header);

private:
    bool init() override;
    void placeFields();
    void placeDueDateButtons(int y);
    void proposeTerms();
    void proposeCustomersTerms(const Row& customer);

    void zmianaFormyPlatnosci();
    void obliczReszte();
    void ZmianaWielkosciZbiornika();

    void zapiszZmiany();
    bool checkNumber();
    bool checkTerms();
    void write(Row& header) const;
    /// The editor of the transfer or of the cash document; null when there is none to enter.
    std::shared_ptr<Window> openPayment() const;
    std::shared_ptr<Window> offerTransfer() const;

    /// A sale takes a number from the firm's own sequence; a purchase carries the supplier's.
    bool sale() const { return key_.symbol.in(symbols::customerIssues); }
    Pole& numberField();
    std::string numerFaktury() const;
    Decimal wartoscZaplaty() const { return zaplacono_.pobierzDana() - reszta_.pobierzDana(); }
    Decimal inHomeCurrency(Decimal amount) const;

    RamkaWiecejMniej zbiornik_;
    PoleTekstowe numerDostawcy_{30};
    PoleTransportu transport_;
    PoleDaty dataDostawy_;
    PoleZlotowki reszta_{amountFormat()};
};

}  // namespace sp
