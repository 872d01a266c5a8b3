#pragma once

#include "suite/fields/payment_fields.h"

namespace sp {

/// The bank account printed on an invoice, and the second one into which a VAT payer may have the VAT paid.
struct InvoiceAccounts {
    /// From row `y` downwards: one row, or two for a VAT payer. Answers the row below them.
    int place(RamkaWiecejMniej& header, int fieldX, int y);
    /// Brings the captions and the VAT account in line with the currency and the tick box.
    void zmianaOsobnychKont(std::string_view currency, bool editable);
    bool separate() const { return osobneKonta.pobierzDana(); }
    void wczytaj(const Row& header);
    void wstawDane(Row& header) const;

    PoleKontaBankowego konto;
    PoleZaznaczenia osobneKonta{"Konto VAT (zł)"};
    PoleKontaBankowego kontoVat;
};

}  // namespace sp
