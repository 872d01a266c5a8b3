#pragma once

#include "platform/ui/fields.h"

namespace sp {

/// A barcode. Its window checks it, and takes scanned codes through `Window::barcode`.
class PoleEan13 : public PoleTekstowe {
public:
    PoleEan13() : PoleTekstowe(13) {}
};

}  // namespace sp
