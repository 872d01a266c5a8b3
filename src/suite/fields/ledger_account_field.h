#pragma once

#include "platform/ui/lookup_field.h"

namespace sp {

/// A ledger account of the accounting year, by number; 0 is none and shows as empty.
class PoleKontaKsiegowego : public NumberLookupField {
public:
    PoleKontaKsiegowego();
};

}  // namespace sp
