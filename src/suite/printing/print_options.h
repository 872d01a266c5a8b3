#pragma once

#include <variant>

#include "data/settings.h"

namespace sp {

/// A setting that the printouts honour, for the options window.
struct PrintOption {
    /// A page of the window; options of one page come together.
    std::string group;
    std::string caption;
    std::variant<bool*, int*, std::string*> value;
    /// The range of a number.
    int lowest = 0;
    int highest = 0;
};

/// All of them but the mail templates, each pointing into the given settings.
std::vector<PrintOption> printOptions(Settings& values);

}  // namespace sp
