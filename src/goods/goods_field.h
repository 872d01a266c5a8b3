#pragma once

#include "platform/ui/lookup_field.h"

namespace sp {

/// Chooses, by its index, an item of the warehouse that was the default one when the field was made.
class PoleTowaru : public PolePrzegladarki {
public:
    PoleTowaru();
};

}  // namespace sp
