#pragma once

// What the suite keeps of the documents handed to it: ledger entries, settlements, cash, transfers, correction notes
// and fiscal receipts.

#include "data/widths.h"

/// What ledger entries and settlements have in common.
namespace sp::ledger_record {
/// The invoice or receipt number, or else the document's own.
inline constexpr auto NUMER_DOK = textField("NUMER_DOK", width::invoiceNumber);
/// The number of the warehouse document.
inline constexpr auto DOKUMENT = textField("DOKUMENT", width::invoiceNumber);
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
inline constexpr auto KONTO = intField("KONTO", 9);
/// 1 for sales, 2 for purchases, 0 outside the VAT registers.
inline constexpr auto REJESTR = intField("REJESTR", 1);
inline constexpr auto BRUTTO = decimalField("BRUTTO", 16, 2);
inline constexpr auto WALUTA = textField("WALUTA", width::currency);
inline constexpr auto OPIS = textField("OPIS", 200);
inline constexpr auto NOTATKI = memoField("NOTATKI");
}  // namespace sp::ledger_record

/// Ledger entries. Their amounts are in złoty.
namespace sp::ksiega {
using namespace ledger_record;
inline constexpr auto DATA_FAKT = dateField("DATA_FAKT");
inline constexpr auto DATA_VAT = dateField("DATA_VAT");
inline constexpr auto DATA_KS = dateField("DATA_KS");
inline constexpr auto NAZWA_PEL = textField("NAZWA_PEL", width::fullName);
inline constexpr auto ADRES = textField("ADRES", width::street);
inline constexpr auto KOD = textField("KOD", width::postcode);
inline constexpr auto MIASTO = textField("MIASTO", width::town);
inline constexpr auto KRAJ = textField("KRAJ", width::country);
inline constexpr auto NIP = textField("NIP", width::taxNumber);
inline constexpr auto NIP_KOD = textField("NIP_KOD", width::taxPrefix);
inline constexpr auto TYP_FAKT = intField("TYP_FAKT", 2);
/// The column of the revenue and expense book, 0 for none.
inline constexpr auto KOLUMNA = intField("KOLUMNA", 2);
inline constexpr auto NETTO = decimalField("NETTO", 16, 2);
inline constexpr auto VAT = decimalField("VAT", 16, 2);
inline constexpr auto KURS = decimalField("KURS", 12, 6);
inline constexpr auto TABELA = textField("TABELA", width::rateTable);
inline constexpr auto TABELA_D = dateField("TABELA_D");
extern const Table table;
}  // namespace sp::ksiega

/// The amounts of an entry at each VAT rate.
namespace sp::ksiegav {
/// The record number of the entry.
inline constexpr auto WPIS = intField("WPIS", 9);
inline constexpr auto STAWKAVAT = intField("STAWKAVAT", 3);
inline constexpr auto NETTO = decimalField("NETTO", 16, 2);
inline constexpr auto VAT = decimalField("VAT", 16, 2);
extern const Table table;
}  // namespace sp::ksiegav

/// Settlements: `BRUTTO` is what a document leaves to be paid in all, in `WALUTA`.
namespace sp::rozrach {
using namespace ledger_record;
/// The record number of the ledger entry, 0 for a settlement on its own.
inline constexpr auto WPIS = intField("WPIS", 9);
inline constexpr auto ZAPLACONO = decimalField("ZAPLACONO", 16, 2);
inline constexpr auto ZAPLATA = textField("ZAPLATA", width::paymentForm);
inline constexpr auto TERMIN = dateField("TERMIN");
extern const Table table;
}  // namespace sp::rozrach

/// Cash documents: "KP" received, "KW" paid out.
namespace sp::kasa {
inline constexpr auto ROK = intField("ROK", 4);
inline constexpr auto SYMBOL = textField("SYMBOL", 3);
inline constexpr auto NUMER = intField("NUMER", 9);
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
/// The document that was paid.
inline constexpr auto NUMER_DOK = textField("NUMER_DOK", width::invoiceNumber);
inline constexpr auto KWOTA = decimalField("KWOTA", 16, 2);
inline constexpr auto OPIS = textField("OPIS", 200);
extern const Table table;
}  // namespace sp::kasa

/// Bank transfers from a payer (ZLEC) to a recipient (ODB). An empty party is the firm.
namespace sp::przelewy {
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto ZLEC = textField("ZLEC", width::customer);
inline constexpr auto ZLEC_KONTO = textField("ZLEC_KONTO", width::bankAccount);
inline constexpr auto ODB = textField("ODB", width::customer);
inline constexpr auto ODB_KONTO = textField("ODB_KONTO", width::bankAccount);
inline constexpr auto KWOTA = decimalField("KWOTA", 16, 2);
inline constexpr auto TYTULEM = textField("TYTULEM", 140);
/// A split payment, with the two fields below.
inline constexpr auto PODZIELONA = boolField("PODZIELONA");
inline constexpr auto VAT = decimalField("VAT", 16, 2);
inline constexpr auto NIP = textField("NIP", width::taxNumber + width::taxPrefix);
extern const Table table;
}  // namespace sp::przelewy

/// Correction notes to suppliers' invoices.
namespace sp::noty {
inline constexpr auto ROK = intField("ROK", 4);
inline constexpr auto NUMER = intField("NUMER", 9);
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto NAZWA_SKR = textField("NAZWA_SKR", width::customer);
/// The invoice is itself a correction.
inline constexpr auto KOREKTA = boolField("KOREKTA");
inline constexpr auto FAKTURA = textField("FAKTURA", width::invoiceNumber);
inline constexpr auto DATA_FAKT = dateField("DATA_FAKT");
inline constexpr auto DATA_DOK = dateField("DATA_DOK");
/// What the invoice says, and what it should say.
inline constexpr auto BYLO = memoField("BYLO");
inline constexpr auto POWINNO = memoField("POWINNO");
extern const Table table;
}  // namespace sp::noty

/// The journal of the simulated fiscal printer.
namespace sp::fiskal {
inline constexpr auto NUMER = intField("NUMER", 9);
inline constexpr auto PARAGON = textField("PARAGON", width::invoiceNumber);
inline constexpr auto DATA = dateField("DATA");
inline constexpr auto DOKUMENT = textField("DOKUMENT", width::invoiceNumber);
inline constexpr auto BRUTTO = decimalField("BRUTTO", 16, 2);
/// The receipt as a printer would have printed it.
inline constexpr auto TRESC = memoField("TRESC");
extern const Table table;
}  // namespace sp::fiskal
