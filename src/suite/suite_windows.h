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
    Action open;
};

/// In the order of the menus.
std::vector<SuiteWindow> suiteWindows();

}  // namespace sp
