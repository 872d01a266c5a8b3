#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"

namespace sp {

/// "Cofnij" to "Zaznacz wszystko", as they stand now: the start of a text field's own pop-up menu.
std::vector<MenuItem> editingMenu(PoleTekstowe& field);

}  // namespace sp
