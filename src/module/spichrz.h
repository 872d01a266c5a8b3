#pragma once

#include "data/settings.h"
#include "module/window_table.h"

namespace sp {

/// The entry through which a host takes the module into use.
struct Spichrz {
    static constexpr std::string_view nazwa = "Spichrz";

    /// Gives the module-wide settings the values kept in the open storage, or else their defaults, for as long as the
    /// answer lives.
    static OpenFirm inicjalizujZmienne(const std::string& dataFolder);

    /// Case is ignored; null for an unknown name.
    static const WindowClass* findWindow(std::string_view className);
};

}  // namespace sp
