#pragma once

#include "data/customer_tables.h"
#include "platform/ui/lookup_field.h"
#include "suite/business/customer_data.h"

namespace sp {

/// A customer, by short name. Without a customer, or with one that the register lacks, the accessors answer blanks.
///
/// Besides the short name it holds the name and address that the document is to carry: the register's, unless others
/// were set for this very customer, from code or by the user on the customer's card.
class PoleKlienta : public PolePrzegladarki {
public:
    PoleKlienta();

    /// Shows the customer's discount after the name.
    void pokazRabat();
    /// Adds the button "Dane kontrahenta", which opens the card. A one-off customer's card can be filled in; a new tax
    /// number typed there fires `bZmiana`.
    void zWizytowka();
    /// Lets the user change any customer's card, for this document only.
    void daneEdytowalne(bool on = true);

    std::string cNIP() const;
    std::string cNIPKod() const;
    std::string pobierzNip() const { return cNIP(); }
    Decimal nRabat() const { return rekord()[klient::RABAT]; }
    /// The price level, from 0.
    int nPreferowanaCena() const { return rekord()[klient::PREF_CENA]; }
    std::string cPrzedstawicielHandlowy() const { return rekord()[klient::PRZED_HAND]; }
    std::string cFormaZaplaty() const { return rekord()[klient::ZAPLATA]; }
    /// The firm's account that this customer pays into.
    std::string cPlatnoscKonto() const { return rekord()[klient::P_KONTO]; }

    /// For the customer now in the field; they stop counting when another is chosen.
    void ustawDaneKontrahenta(CustomerData data);
    CustomerData pobierzDaneKontrahenta() const;
    /// Shown on the card in place of the register's.
    void ustawEMail(std::string_view email);
    void ustawTelefon(std::string_view phone);

    /// Takes the customer of a stored header, with the name and address that it carries.
    void wczytaj(const Row& header);
    /// Writes the short name, the name and the address into a header; the tax number when asked to, or when the header
    /// has none.
    void wstawDane(Row& header, bool withTaxNumber = false) const;
    /// The user has changed the card.
    bool saZmiany() const;

private:
    /// What differs from the register, and for whom.
    struct Own {
        std::string customer;
        std::optional<CustomerData> data;
        std::string email;
        std::string phone;
        bool edited = false;
    };

    Own& own();
    Own current() const;
    void showCard();
    void valueChanged() override;

    Own own_;
    Napis discount_;
    PrzyciskZIkona card_{{.icon = Icon::Customer}};
    bool showsDiscount_ = false;
    bool editable_ = false;
};

/// The same, only shown. A window that has both modes keeps one `PoleKlienta` and disables it.
class PoleKlientaBezWyboru : public PoleKlienta {
public:
    PoleKlientaBezWyboru() { disable(); }
};

/// A customer group, by name.
class PoleGrupyKlientow : public PolePrzegladarki {
public:
    PoleGrupyKlientow();
};

/// A sales representative, by code.
class PolePrzedstawicielaHandlowego : public PolePrzegladarki {
public:
    PolePrzedstawicielaHandlowego();
};

}  // namespace sp
