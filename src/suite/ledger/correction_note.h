#pragma once

#include "data/ledger_tables.h"
#include "suite/registers/register.h"

namespace sp {

const Kartoteka& correctionNoteRegister();

/// A new note, dated today, to the invoice of that customer; not stored yet. `correction` says that the invoice is
/// itself a correction.
Row noteOnInvoice(std::string_view customer, bool correction, std::string_view invoice, Date invoiceDate,
                  Date documentDate);

/// Numbers the note next in the year of its date, as the register does when it stores a new one.
void numberNote(Row& note);

/// "Nowa nota korygująca": "Kontrahent", "Faktura korygująca", "Numer faktury", "Data faktury", "Data dokumentu" and
/// the two texts that the user writes. Stores a row of `noty`.
class EdycjaNotyKorygujacej : public EdycjaKartoteki {
public:
    explicit EdycjaNotyKorygujacej(const Row& note) : EdycjaKartoteki(correctionNoteRegister(), note) {}

    /// Opens the editor on a new note to a supplier's invoice.
    static void utworzNaPodstawieDokumentuSpichrzowego(std::string_view customer, bool correction,
                                                       std::string_view invoice, Date invoiceDate, Date documentDate);
};

}  // namespace sp
