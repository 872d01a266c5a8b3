#pragma once

#include "data/keys.h"

namespace sp {

/// Keeps two workstations from storing one invoice or receipt number, which both may have found free. Call it in the
/// transaction that has just written the header's number; it throws `Failure` when the number is another's. Freely
/// typed numbers and suppliers' numbers may repeat.
void claimInvoiceNumber(const DocumentKey& key);

}  // namespace sp
