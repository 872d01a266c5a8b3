#pragma once

#include "suite/registers/register.h"

namespace sp {

const Kartoteka& customerRegister();
const Kartoteka& customerGroupRegister();
const Kartoteka& specialCustomerRegister();
const Kartoteka& representativeRegister();

/// The editor of a row of `klient`: "Nowy kontrahent" for a blank one, "Edycja kontrahenta" for a stored one.
class EdycjaKlienta : public EdycjaKartoteki {
public:
    explicit EdycjaKlienta(const Row& customer) : EdycjaKartoteki(customerRegister(), customer) {}
};

class PlanKlientow : public PlanKartoteki {
public:
    PlanKlientow() : PlanKartoteki(customerRegister()) {}

    /// Empty for an unknown customer.
    static std::string przedstawicielHandlowy(std::string_view shortName);
};

/// The customers that stand for functions of the program.
class PlanKlientowSpecjalnych : public PlanKartoteki {
public:
    static constexpr std::string_view receipts = "Wystawianie paragonów";
    static constexpr std::string_view internalDocuments = "Wprowadzanie wewnętrznych dokumentów spichrzu";
    static constexpr std::string_view production = "Wprowadzanie produkcji";
    static constexpr std::string_view vatPosting = "Księgowanie VAT";
    static constexpr std::string_view nobody = "Brak kontrahenta";

    PlanKlientowSpecjalnych() : PlanKartoteki(specialCustomerRegister()) {}

    /// The short name; empty when the firm keeps no customer for the function.
    static std::string pobierz(std::string_view function);
    /// The same, but a function without a customer is first given this one, who is added to the register if need be.
    static std::string stworz(std::string_view function, std::string_view shortName);
};

}  // namespace sp
