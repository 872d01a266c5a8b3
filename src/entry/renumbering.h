#pragma once

#include "data/keys.h"

namespace sp {

/// Points the lines, the corrections and the advances of a document at its new key. The caller holds the sections of
/// both keys, and changes the header in the same transaction.
void followNewKey(const DocumentKey& old, const DocumentKey& key);

}  // namespace sp
