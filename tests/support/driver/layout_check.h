#pragma once

#include "support/driver/steps.h"

namespace sp::test {

/// Clipped captions, and controls that overlap or stick out of their panel, on every tab page.
Texts layoutFaults(const Window& window);

/// The tab pages that are not in front, given the size they will have there.
std::vector<std::pair<std::string, QWidget*>> pagesBehind(const Window& window);

}  // namespace sp::test
