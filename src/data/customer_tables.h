#pragma once

// Customers and suppliers.

#include "data/widths.h"

/// Customers and suppliers, known everywhere by their short name.
namespace sp::klient {
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
inline constexpr auto NAZWA_PEL = textField("NAZWA_PEL", width::fullName);
inline constexpr auto ADRES = textField("ADRES", width::street);
inline constexpr auto KOD = textField("KOD", width::postcode);
inline constexpr auto MIASTO = textField("MIASTO", width::town);
inline constexpr auto KRAJ = textField("KRAJ", width::country);
inline constexpr auto NIP = textField("NIP", width::taxNumber);
inline constexpr auto NIP_KOD = textField("NIP_KOD", width::taxPrefix);
inline constexpr auto TELEFON = textField("TELEFON", 50);
inline constexpr auto EMAIL = textField("EMAIL", 200);
/// Who receives the invoices.
inline constexpr auto OSOBA_FAKT = textField("OSOBA_FAKT", 50);
inline constexpr auto GRUPA_K = textField("GRUPA_K", width::customerGroup);
inline constexpr auto RABAT = decimalField("RABAT", 9, 2);
/// The price level, from 0.
inline constexpr auto PREF_CENA = intField("PREF_CENA", 1);
inline constexpr auto BLOKADA = boolField("BLOKADA");
/// Stands for one-off customers, whose names and addresses are typed on each document.
inline constexpr auto INCYDENT = boolField("INCYDENT");
inline constexpr auto PRZED_HAND = textField("PRZED_HAND", width::representative);
inline constexpr auto WALUTA = textField("WALUTA", width::currency);
inline constexpr auto ZAPLATA = textField("ZAPLATA", width::paymentForm);
inline constexpr auto TRANSPORT = textField("TRANSPORT", width::transportForm);
/// The ledger account, 0 for none.
inline constexpr auto KONTO_KS = intField("KONTO_KS", 9);
/// `TYP_FAKT` applies, and not the ledger account's type.
inline constexpr auto LTYP_FAKT = boolField("LTYP_FAKT");
inline constexpr auto TYP_FAKT = intField("TYP_FAKT", 2);
/// The firm's account that this customer pays into.
inline constexpr auto P_KONTO = textField("P_KONTO", width::bankAccount);
inline constexpr auto BANK = textField("BANK", width::bank);
/// The customer's own account.
inline constexpr auto KONTO = textField("KONTO", width::bankAccount);
inline constexpr auto UWAGI = memoField("UWAGI");
extern const Table table;
}  // namespace sp::klient

/// Customer groups.
namespace sp::klientg {
inline constexpr auto GRUPA_K = textField("GRUPA_K", width::customerGroup);
inline constexpr auto OPIS = textField("OPIS", 50);
extern const Table table;
}  // namespace sp::klientg
