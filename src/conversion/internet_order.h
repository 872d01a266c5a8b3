#pragma once

#include <optional>

#include "conversion/draft.h"
#include "suite/extensions/extensions.h"

namespace sp {

/// The order's header and lines. The user points out the goods that the shop cannot match; nothing when they give up.
std::optional<DocumentDraft> draftOf(const ZamowienieInternetowe& order, ECommerceZamowienie& shop);

}  // namespace sp
