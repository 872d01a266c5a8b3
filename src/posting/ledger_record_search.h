#pragma once

#include "platform/storage/row.h"

namespace sp {

/// Finds the ledger's records of a document: one is shown at once, several are offered in a list.
struct WyszukajDokumentKsiegowy {
    /// For a header, or any row that names a document in `NUMER_DOK`. False after an error message.
    static bool wyszukaj(const Row& row);
    static void wybierz(std::vector<Row> records);
};

}  // namespace sp
