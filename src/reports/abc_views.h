#pragma once

// The two dialogs that sum an ABC classification up.

#include "reports/abc.h"

namespace sp {

/// `scope` names the warehouse and the period on the printout.
void showAbcClasses(std::vector<AbcClass> classes, std::string scope);
void showAbcCurve(AbcCurve curve);

}  // namespace sp
