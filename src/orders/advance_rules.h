#pragma once

// What the windows of advances ask before they touch one. Its refusals throw `Failure`.

#include "data/keys.h"
#include "platform/storage/storage.h"

namespace sp {

/// The header of the advance's invoice; nothing when it has none, or that was deleted.
std::optional<Row> storedInvoiceOf(const Row& advance);

void requireUninvoiced(const Row& advance);
void requireOpenForAdvances(const Row& order);

/// An advance as a list read it, read again; refused once it is gone, or has moved with a renumbered order.
LockedRow lockAdvance(const Row& listed);

}  // namespace sp
