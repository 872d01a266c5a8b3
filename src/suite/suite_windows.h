#pragma once

#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace sp {

/// A window of the suite's own, for the host's menu and its table of windows.
struct SuiteWindow {
    std::string className;
    /// "Kartoteki" or "Księgowość".
    std::string menu;
    std::string caption;
    /// The one of its letters, in lower case, that picks it from its menu.
    char letter;
    Action open;
};

/// In the order of the menus.
std::vector<SuiteWindow> suiteWindows();

}  // namespace sp
