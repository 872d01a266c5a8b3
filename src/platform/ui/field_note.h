#pragma once

#include "platform/ui/control.h"

namespace sp {

/// A passing note under a control, for a value that the program changed by itself. Nothing in an unshown window.
void showHelp(Control& control, std::string_view text);

}  // namespace sp
