#pragma once

#include "platform/ui/fields.h"

namespace sp {

/// The discount of a line, in percent. Below 0 it is a markup; above 100 it is refused as it is typed.
class PoleRabatu : public PoleZlotowki {
public:
    PoleRabatu();
};

}  // namespace sp
