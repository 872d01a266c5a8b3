#pragma once

#include "data/settings.h"
#include "suite/business/vat.h"

namespace sp {

/// A sale price, which is kept net or gross as `CenyBrutto` says, on the basis asked for.
inline Decimal salePriceOnBasis(Decimal kept, bool gross, int vatCode, Date date = {}) {
    if (gross == settings().CenyBrutto) return kept;
    return gross ? FunkcjeSpichrzu::cenaBrutto(kept, vatCode, date) : FunkcjeSpichrzu::cenaNetto(kept, vatCode, date);
}

}  // namespace sp
