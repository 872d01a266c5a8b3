// Apart from firm.cpp, so that tests of the suite link without the module.

#include "module/window_table.h"
#include "support/firm.h"

namespace sp::test {

void startWindow(std::string_view className) {
    const auto found =
        std::ranges::find_if(windowClasses(), [&](const WindowClass& one) { return one.isNamed(className); });
    if (found == windowClasses().end()) throw std::logic_error("No window class " + std::string(className));
    act(found->open);
}

Screen openWindow(std::string_view className) {
    startWindow(className);
    return top();
}

}  // namespace sp::test
