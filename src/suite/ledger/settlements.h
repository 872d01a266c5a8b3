#pragma once

#include "data/ledger_tables.h"
#include "platform/ui/grid.h"

namespace sp {

struct Kartoteka;
const Kartoteka& settlementRegister();

/// A grid of all settlements: rows of `rozrach`.
class PrzegladarkaRozrachunkow : public ProstaPrzegladarka {
public:
    PrzegladarkaRozrachunkow();
    /// With a short name, lists only that customer's.
    void aktualizuj(std::string_view customer = {});
};

}  // namespace sp
