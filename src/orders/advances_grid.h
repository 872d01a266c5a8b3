#pragma once

#include "data/keys.h"
#include "platform/ui/grid.h"

namespace sp {

struct ShownAdvance {
    Row row;
    /// In order of entry, from 1.
    int number = 0;
};

/// The advances of one order.
class PrzegladarkaZaliczek : public Przegladarka<ShownAdvance> {
public:
    PrzegladarkaZaliczek();

    /// Keeps the position while there are that many rows, and otherwise goes to the first.
    void aktualizuj(const DocumentKey& order);
};

}  // namespace sp
