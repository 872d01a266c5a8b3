/*
 * Finds the header, locks its record, then compares the keys again, because another workstation
 * may renumber the document between the search and the lock.
 */
#include "data/header_lock.h"

#include "data/lookups.h"

namespace sp {

LockedRow lockHeader(const DocumentKey& key) {
    LockedRow header = lock(requireHeader(key));
    if (DocumentKey::of(header) != key) {
        throw Failure("Numer dokumentu " + key.fullNumber() + " został w międzyczasie zmieniony.");
    }
    return header;
}

}  // namespace sp
