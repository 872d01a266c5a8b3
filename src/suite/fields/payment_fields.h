#pragma once

// The terms of a sale: how it is paid, into which account, and how it is delivered.

#include "data/register_tables.h"
#include "platform/ui/lookup_field.h"

namespace sp {

/// A payment form, by name. An empty or unknown one answers zeros and false.
class PoleFormyZaplaty : public PolePrzegladarki {
public:
    PoleFormyZaplaty();

    Date obliczTerminZaplaty(Date invoiceDate) const { return invoiceDate + rekord()[formyzap::DNI]; }
    bool rozliczCalosc() const { return rekord()[formyzap::CALOSC]; }
    bool reszta() const { return rekord()[formyzap::RESZTA]; }
    /// A `payment_document`.
    int dokument() const { return rekord()[formyzap::DOKUMENT]; }
};

/// A transport form, by name.
class PoleTransportu : public PolePrzegladarki {
public:
    PoleTransportu();

    Date obliczDateDostawy(Date documentDate) const { return documentDate + rekord()[formytr::DNI]; }
};

/// One of the firm's bank accounts, by number.
class PoleKontaBankowego : public PolePrzegladarki {
public:
    PoleKontaBankowego();

    /// The account marked as the default, or else the first that is not the VAT account; empty without one.
    void ustawDomyslne();
    /// Empty when none is marked.
    void ustawDomyslneVAT();
    /// An account as a document carries it: its bank is kept even when the register no longer has it.
    void wczytaj(std::string_view account, std::string_view bank, std::string_view swift);

    std::string cKonto() const { return pobierzDana(); }
    std::string cBank() const { return account()[kontab::BANK]; }
    std::string cSwift() const { return account()[kontab::SWIFT]; }

private:
    Row account() const;

    Row loaded_{kontab::table};
};

/// The number of the account that `ustawDomyslne` chooses.
std::string defaultBankAccount();

}  // namespace sp
