#pragma once

#include "data/widths.h"
#include "settlement/invoicing_dialog.h"

namespace sp {

/// Issues an invoice for a WZ that was sold on a receipt. The header keeps the receipt's number and date beside the
/// invoice's. `navigation::invoiceReceipt` checks the document and opens it.
class FakturowanieParagonu : public InvoicingDialog {
public:
    explicit FakturowanieParagonu(const Row& header);

private:
    bool init() override;

    void zapiszZmiany();
    bool checkDistanceFromSale();
    bool confirmPeriod();
    bool checkNumber();
    void write(Row& header) const;

    PoleTekstowe transport_{width::transportForm};
};

}  // namespace sp
