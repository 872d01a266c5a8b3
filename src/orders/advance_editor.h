#pragma once

#include "data/keys.h"
#include "platform/ui/window.h"
#include "suite/fields/payment_fields.h"
#include "suite/fields/tax_fields.h"

namespace sp {

/// The dialog of one advance, whose amount can also be given as a share of the order's gross value.
class EdycjaZaliczki : public OknoModalne {
public:
    /// A stored advance, or a new one with its order's key, which is stored only by "OK".
    explicit EdycjaZaliczki(Row advance);

    void anuluj() override;

    /// Runs after a save, when the dialog has closed.
    Action bNaOK;

private:
    bool init() override;
    void placeFields();
    void fillFields(const Row& order);

    void zmianaZaliczki();
    void zmianaUdzialuZaliczki();
    void zmienWartosci();
    void store() const;

    Row advance_;
    PoleDaty data_;
    PoleZlotowki wartoscZamowienia_{{.unit = "zł"}};
    PoleZlotowki udzial_{{.digits = 3, .decimals = 0, .unit = "%"}};
    PoleZlotowki zaliczka_{{.unit = "zł"}};
    PoleStawkiVat stawka_;
    PoleFormyZaplaty zaplata_;
    PoleTekstowe faktura_{width::invoiceNumber};
    PoleOpisu uwagi_;
};

}  // namespace sp
