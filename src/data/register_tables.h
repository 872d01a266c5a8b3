#pragma once

// The small registers of the suite.

#include "data/widths.h"

/// Special customers: the customer that stands for a function of the program.
namespace sp::klients {
inline constexpr auto FUNKCJA = textField("FUNKCJA", 60);
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
extern const Table table;
}  // namespace sp::klients

/// Sales representatives.
namespace sp::przedst {
inline constexpr auto PRZED_HAND = textField("PRZED_HAND", 3);
inline constexpr auto NAZWA = textField("NAZWA", 60);
extern const Table table;
}  // namespace sp::przedst

/// `formyzap::DOKUMENT`: what a payment leads to.
namespace sp::payment_document {
inline constexpr int none = 0;
inline constexpr int transfer = 1;
inline constexpr int cash = 2;
}  // namespace sp::payment_document

/// Payment forms.
namespace sp::formyzap {
inline constexpr auto ZAPLATA = textField("ZAPLATA", width::paymentForm);
inline constexpr auto DNI = intField("DNI", 3);
/// The whole amount is paid at once.
inline constexpr auto CALOSC = boolField("CALOSC");
/// Change is given.
inline constexpr auto RESZTA = boolField("RESZTA");
inline constexpr auto DOKUMENT = intField("DOKUMENT", 1);
extern const Table table;
}  // namespace sp::formyzap

/// Transport forms.
namespace sp::formytr {
inline constexpr auto TRANSPORT = textField("TRANSPORT", width::transportForm);
inline constexpr auto DNI = intField("DNI", 3);
extern const Table table;
}  // namespace sp::formytr

/// The firm's bank accounts.
namespace sp::kontab {
inline constexpr auto KONTO = textField("KONTO", width::bankAccount);
inline constexpr auto BANK = textField("BANK", width::bank);
inline constexpr auto SWIFT = textField("SWIFT", width::swift);
inline constexpr auto DOMYSLNE = boolField("DOMYSLNE");
/// The default account for VAT that is paid apart.
inline constexpr auto DOMYSL_VAT = boolField("DOMYSL_VAT");
extern const Table table;
}  // namespace sp::kontab

/// Files attached to records.
namespace sp::zalaczn {
inline constexpr auto KATEGORIA = textField("KATEGORIA", 20);
inline constexpr auto IDENT = textField("IDENT", 60);
/// The name that the user knows the file by.
inline constexpr auto NAZWA = textField("NAZWA", 250);
/// The name of its copy in the folder of attachments.
inline constexpr auto PLIK = textField("PLIK", 60);
inline constexpr auto DATA = dateField("DATA");
extern const Table table;
}  // namespace sp::zalaczn
