#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/types.h"
#include "platform/values/text.h"

namespace sp {

/// A window that the host can open by its class name.
struct WindowClass {
    std::string name;
    Action open;

    bool isNamed(std::string_view other) const { return text::upper(name) == text::upper(other); }
};

/// The module's windows and the suite's.
const std::vector<WindowClass>& windowClasses();

}  // namespace sp
