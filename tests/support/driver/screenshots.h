#pragma once

// Pictures of windows, in the folder that SPICHRZ_SCREENSHOTS names. Without it these do nothing.

#include "platform/ui/window.h"

namespace sp::test {

void photograph(const Window& window, std::string_view name);
/// Saves each window whose title is new, and the last picture of those that have closed.
void photographNewWindows();
/// Keeps a picture of the window, in case the step that follows closes it.
void photographInUse(Window& window);

}  // namespace sp::test
