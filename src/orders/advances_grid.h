#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"

namespace sp {

/// The advances of one order, in order of entry. Without any it shows a single empty row.
class PrzegladarkaZaliczek : public Przegladarka<Row> {
public:
    PrzegladarkaZaliczek();

    /// Keeps the position while there are that many rows, and otherwise goes to the first.
    void aktualizuj(const DocumentKey& order);
};

}  // namespace sp
