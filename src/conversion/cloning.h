#pragma once

#include <optional>

#include "data/keys.h"

namespace sp::KlonowanieDokumentuSpichrzowego {

/// Makes a new document with the terms and lines of an FA or an FP; true when it has been stored. Without a year it
/// opens the choice of one and answers false at once; the rest follows the choice. When a line cannot be stored it
/// throws `Failure`, and nothing is.
bool klonuj(const DocumentKey& source, std::optional<int> nWybranyRok = {});

}  // namespace sp::KlonowanieDokumentuSpichrzowego
