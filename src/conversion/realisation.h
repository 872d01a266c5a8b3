#pragma once

#include <optional>

#include "data/keys.h"

namespace sp {

struct ZamowienieInternetowe;

/// Turns an order, an offer or a pro-forma invoice into a WZ, a PZ or an FA, with the user's questions on the way. Each
/// answers true when the document has been stored. When a line cannot be stored it throws `Failure`, and nothing is.
/// Another year closes every window, the caller's too.
namespace Realizuj {

/// Without a year it opens the choice of one and answers false at once; the rest follows the choice.
bool realizuj(const DocumentKey& source, std::optional<int> nWybranyRok = {});
/// In the accounting year. The host must supply an `ECommerceZamowienie`.
bool realizuj(const ZamowienieInternetowe& order);

}  // namespace Realizuj

}  // namespace sp
