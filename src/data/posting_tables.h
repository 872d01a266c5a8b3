/*
 * Declares the fields of the three posting tables, each in a namespace of its own, so that short
 * names such as KOD and NAZWA can recur with different widths. The fields are compile-time
 * constants, ready before any table is built from them at start-up. A new field must also be
 * listed in the table's definition, or the table won't have it.
 */
#pragma once

// Ledger accounts, posting schemes and the records that wait for export.

#include "data/widths.h"

/// The ledger accounts of each year.
namespace sp::konta {
inline constexpr auto ROK = intField("ROK", 4);
// A number, not text: leading zeros aren't kept, and accounts sort by value, so 70 comes before
// 201. Nine digits still fit a 32-bit int.
inline constexpr auto KONTO = intField("KONTO", 9);
inline constexpr auto NAZWA = textField("NAZWA", 100);
inline constexpr auto TYP_FAKT = intField("TYP_FAKT", 2);
extern const Table table;
}  // namespace sp::konta

/// Posting schemes.
namespace sp::schematks {
// A scheme's code, not the postcode that eksport keeps under the same name.
inline constexpr auto KOD = textField("KOD", width::scheme);
inline constexpr auto NAZWA = textField("NAZWA", 50);
// A memo, so it has no declared width, unlike the code and the name beside it.
inline constexpr auto DANE_XML = memoField("DANE_XML");
extern const Table table;
}  // namespace sp::schematks

/// Postings prepared for an export file. The numbers in the names are VAT codes.
namespace sp::eksport {
inline constexpr auto SYMBOL = textField("SYMBOL", 3);
// As wide as FAKTURA below, so either can hold a full invoice number.
inline constexpr auto NUMER_DOK = textField("NUMER_DOK", width::invoiceNumber);
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
inline constexpr auto NAZWA_PEL = textField("NAZWA_PEL", width::fullName);
inline constexpr auto ADRES = textField("ADRES", width::street);
inline constexpr auto MIEJSCOWOS = textField("MIEJSCOWOS", width::town);
inline constexpr auto KOD = textField("KOD", width::postcode);
inline constexpr auto KRAJ = textField("KRAJ", width::country);
inline constexpr auto NIP = textField("NIP", width::taxNumber);
inline constexpr auto NIP_KOD = textField("NIP_KOD", width::taxPrefix);
// Of the dates in this record, the table has an order for this one only.
inline constexpr auto DATA_DOK = dateField("DATA_DOK");
inline constexpr auto DATA_FAKT = dateField("DATA_FAKT");
inline constexpr auto DATA_DOST = dateField("DATA_DOST");
inline constexpr auto L_FAKT = boolField("L_FAKT");
inline constexpr auto LPARA = boolField("LPARA");
inline constexpr auto LFISK = boolField("LFISK");
inline constexpr auto CENA_BRT = boolField("CENA_BRT");
inline constexpr auto FAKTURA = textField("FAKTURA", width::invoiceNumber);
inline constexpr auto WARTOSC_Z = decimalField("WARTOSC_Z", 16, 2);
inline constexpr auto FORMA_Z = textField("FORMA_Z", width::paymentForm);
inline constexpr auto TERMIN_Z = dateField("TERMIN_Z");
inline constexpr auto TYP_FAKT = intField("TYP_FAKT", 2);
inline constexpr auto NOTATKI = memoField("NOTATKI");
inline constexpr auto UWAGI = memoField("UWAGI");
inline constexpr auto WALUTA = textField("WALUTA", width::currency);
// Six decimal places where the amounts have two: rounding a rate to two would shift large amounts.
inline constexpr auto KURS = decimalField("KURS", 12, 6);
inline constexpr auto TABELA = textField("TABELA", width::rateTable);
inline constexpr auto TABELA_D = dateField("TABELA_D");
inline constexpr auto NETTO = decimalField("NETTO", 16, 2);
inline constexpr auto BRUTTO = decimalField("BRUTTO", 16, 2);
inline constexpr auto VAT = decimalField("VAT", 16, 2);
// This amount and the next two have no VAT field beside them. From NETTO22 on, each net amount is
// followed by the VAT field with the same code, and a new code needs both.
inline constexpr auto NETTO0 = decimalField("NETTO0", 16, 2);
inline constexpr auto NETTOZWOL = decimalField("NETTOZWOL", 16, 2);
inline constexpr auto NETTO_NP = decimalField("NETTO_NP", 16, 2);
inline constexpr auto NETTO22 = decimalField("NETTO22", 16, 2);
inline constexpr auto VAT22 = decimalField("VAT22", 16, 2);
inline constexpr auto NETTO12 = decimalField("NETTO12", 16, 2);
inline constexpr auto VAT12 = decimalField("VAT12", 16, 2);
inline constexpr auto NETTO07 = decimalField("NETTO07", 16, 2);
inline constexpr auto VAT07 = decimalField("VAT07", 16, 2);
inline constexpr auto NETTO03 = decimalField("NETTO03", 16, 2);
inline constexpr auto VAT03 = decimalField("VAT03", 16, 2);
inline constexpr auto NETTO81 = decimalField("NETTO81", 16, 2);
inline constexpr auto VAT81 = decimalField("VAT81", 16, 2);
inline constexpr auto NETTO82 = decimalField("NETTO82", 16, 2);
inline constexpr auto VAT82 = decimalField("VAT82", 16, 2);
inline constexpr auto NETTO83 = decimalField("NETTO83", 16, 2);
inline constexpr auto VAT83 = decimalField("VAT83", 16, 2);
inline constexpr auto NETTO84 = decimalField("NETTO84", 16, 2);
inline constexpr auto VAT84 = decimalField("VAT84", 16, 2);
extern const Table table;
}  // namespace sp::eksport
