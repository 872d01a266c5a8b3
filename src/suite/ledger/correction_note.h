#pragma once

#include "data/ledger_tables.h"
#include "suite/registers/register.h"

namespace sp {

const Kartoteka& correctionNoteRegister();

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
