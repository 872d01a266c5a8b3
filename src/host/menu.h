#pragma once

#include "module/window_table.h"
#include "platform/ui/application.h"

namespace sp {

/// A window of the module or of the host itself; case is ignored. Null for an unknown name.
const WindowClass* findWindowClass(std::string_view className);

std::vector<Application::MenuEntry> mainMenu(Action quit);

}  // namespace sp
