#pragma once

#include "suite/fields/payment_fields.h"

namespace sp {

/// The accounts that an invoice is to be paid into: one, or a second for the VAT. Its window places the fields; a
/// switch that is never placed stays off.
class PaymentAccounts {
public:
    PaymentAccounts();

    /// How the net account's caption names a foreign currency: by its code, or as "waluta" where the currency of the
    /// document cannot change.
    enum class CurrencyNamed { byCode, asCurrency };

    /// Words the captions for a document in this currency; after the fields have been placed.
    void setCurrency(const std::string& currency, CurrencyNamed named = CurrencyNamed::byCode);
    /// Turns the switch. Off empties the VAT account; on gives an empty one the firm's.
    void setApart(bool apart);
    bool apart() const { return osobneKonta.pobierzDana(); }

    /// The first account alone.
    void writeAccount(Row& header) const;
    /// Also the switch and, while it is on, the VAT account.
    void wstawDane(Row& header) const;

    PoleKontaBankowego konto;
    PoleZaznaczenia osobneKonta{"Konto VAT"};
    PoleKontaBankowego kontoVat;

private:
    void zmianaOsobnychKont();
};

}  // namespace sp
