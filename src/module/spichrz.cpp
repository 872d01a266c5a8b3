/*
 * Passes the settings' lifetime to the caller in the returned `OpenFirm`, and searches
 * `windowClasses()` from the front for a name.
 */
#include "module/spichrz.h"

namespace sp {

OpenFirm Spichrz::inicjalizujZmienne(const std::string& dataFolder) {
    return OpenFirm(dataFolder);
}

const WindowClass* Spichrz::findWindow(std::string_view className) {
    for (const WindowClass& windowClass : windowClasses()) {
        if (windowClass.isNamed(className)) return &windowClass;
    }
    return nullptr;
}

}  // namespace sp
