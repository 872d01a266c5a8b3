#pragma once

#include "platform/ui/control.h"

namespace sp {

/// A horizontal rule between the parts of a form, in the middle of a rectangle a few units high.
class Linia : public Control {
public:
    Linia();
};

}  // namespace sp
