#pragma once

// Warehouse documents and invoices.

#include "data/document_fields.h"

/// Headers of every document but orders and offers.
namespace sp::obrotyd {
using namespace header;
inline constexpr auto PRZED_HAND = textField("PRZED_HAND", width::representative);
inline constexpr auto DATA_DOST = dateField("DATA_DOST");
/// Settled by an invoice.
inline constexpr auto LFAKT = boolField("LFAKT");
/// Settled by a self-billing invoice.
inline constexpr auto LFAKT_SF = boolField("LFAKT_SF");
/// Settled by a receipt.
inline constexpr auto LPARA = boolField("LPARA");
inline constexpr auto LFISK = boolField("LFISK");
/// The invoice or receipt number, empty while the document waits for one.
inline constexpr auto FAKTURA = textField("FAKTURA", width::invoiceNumber);
inline constexpr auto DATA_FAKT = dateField("DATA_FAKT");
/// The number was typed freely.
inline constexpr auto FAKTURA_DN = boolField("FAKTURA_DN");
/// Cash accounting.
inline constexpr auto FAKTURA_MP = boolField("FAKTURA_MP");
/// The margin scheme, if any.
inline constexpr auto FAKTURAT = textField("FAKTURAT", 20);
/// The supplier's invoice behind an internal one.
inline constexpr auto FAKTURA_D = textField("FAKTURA_D", width::invoiceNumber);
/// The receipt that the invoice was made from.
inline constexpr auto PARAGON = textField("PARAGON", width::invoiceNumber);
inline constexpr auto DATA_PARA = dateField("DATA_PARA");
/// The amount paid.
inline constexpr auto WARTOSC_Z = decimalField("WARTOSC_Z", 16, 2);
/// The gross value.
inline constexpr auto WARTOSC_F = decimalField("WARTOSC_F", 16, 2);
inline constexpr auto TRANSPORT = textField("TRANSPORT", width::transportForm);
inline constexpr auto BANK = textField("BANK", width::bank);
inline constexpr auto KONTO = textField("KONTO", width::bankAccount);
inline constexpr auto SWIFT = textField("SWIFT", width::swift);
/// The VAT is paid into a second account.
inline constexpr auto VOK = boolField("VOK");
inline constexpr auto VOK_BANK = textField("VOK_BANK", width::bank);
inline constexpr auto VOK_KONTO = textField("VOK_KONTO", width::bankAccount);
inline constexpr auto VOK_SWIFT = textField("VOK_SWIFT", width::swift);
/// Notes, in the format of data/notes.h.
inline constexpr auto OPIS = memoField("OPIS");
inline constexpr auto POWOD_K = memoField("POWOD_K");
/// A `posting_state`.
inline constexpr auto STAN = intField("STAN", 1);
/// A `settlement_state`.
inline constexpr auto STAN_R = intField("STAN_R", 1);
inline constexpr auto SENDMAIL = intField("SENDMAIL", 2);
inline constexpr auto SM_INFO = memoField("SM_INFO");
/// With the three fields below: the corrected document. `KNUMER` is 0 in all but corrections.
inline constexpr auto KROK = intField("KROK", 4);
inline constexpr auto KSYMBOL = textField("KSYMBOL", 3);
inline constexpr auto KMIESIAC = intField("KMIESIAC", 2);
inline constexpr auto KNUMER = intField("KNUMER", 5);
/// The kind of legal basis of a VAT exemption.
inline constexpr auto PODZWO_T = intField("PODZWO_T", 1);
inline constexpr auto PODZWO_F = memoField("PODZWO_F");

// Worked out by the storage.
/// The `invoice_series` that `FAKTURA` counts in.
inline constexpr auto FAKT_SERIA = intField("FAKT_SERIA", 1);
/// The year in `FAKTURA`, or else that of the invoice date, or else `ROK`.
inline constexpr auto FAKT_ROK = intField("FAKT_ROK", 4);
inline constexpr auto FAKT_MIES = intField("FAKT_MIES", 2);
/// The running number, 0 for a free text.
inline constexpr auto FAKT_NR = intField("FAKT_NR", 9);
inline constexpr auto FAKT_CZLON = textField("FAKT_CZLON", width::invoiceNumber);
/// Tells which number formats the fields above were read with.
inline constexpr auto FAKT_WZOR = intField("FAKT_WZOR", 9);
extern const Table table;
}  // namespace sp::obrotyd

/// Their lines, which are also the stock journal. A twin (_RZ) holds the value after all corrections, and in a
/// correction's own line the value before it. An empty twin of the name or description stands for its field.
namespace sp::obrotyt {
using namespace line;
inline constexpr auto DATA_DOK = dateField("DATA_DOK");
inline constexpr auto CENA_ZAK = decimalField("CENA_ZAK", 16, 4);
/// The cost of one unit.
inline constexpr auto CENA_WAZ = decimalField("CENA_WAZ", 16, 4);
inline constexpr auto ILOSC_RZ = decimalField("ILOSC_RZ", 16, 4);
inline constexpr auto CENA_RZ = decimalField("CENA_RZ", 16, 4);
inline constexpr auto RABAT_RZ = decimalField("RABAT_RZ", 9, 2);
inline constexpr auto STAWKA_RZ = intField("STAWKA_RZ", 3);
inline constexpr auto NAZWA_RZ = textField("NAZWA_RZ", width::goodsName);
inline constexpr auto OPIS_RZ = memoField("OPIS_RZ");
extern const Table table;
}  // namespace sp::obrotyt

/// Ready-made invoice remarks.
namespace sp::fakturao {
inline constexpr auto OPIS = memoField("OPIS");
inline constexpr auto OPIS_SKR = textField("OPIS_SKR", 20);
inline constexpr auto DOMYSLNY = boolField("DOMYSLNY");
extern const Table table;
}  // namespace sp::fakturao
