#pragma once

#include <memory>

#include "navigation/entry_request.h"

namespace sp {

class Window;

/// The one door to every document but orders and offers: opens the entry window of the key's symbol, which for a new
/// document may be left empty. Null when the window refused.
std::shared_ptr<Window> openDocument(const EntryRequest& request = {});

}  // namespace sp
