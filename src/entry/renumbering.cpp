/*
 * Rewrites the document key held in dependent rows, so that they still belong to the document once
 * its header has the new key. Each kind of row stores the key in its own fields, hence the three
 * writers.
 */
#include "entry/renumbering.h"

#include "data/lookups.h"
#include "data/order_tables.h"
#include "platform/storage/storage.h"

namespace sp {

void followNewKey(const DocumentKey& old, const DocumentKey& key) {
    updateAll(linesOf(old), [&](Row& line) { key.writeTo(line); });
    for (const Row& correction : correctionsOf(old).all()) {
        update(correction, [&](Row& row) { key.writeAsCorrected(row); });
    }
    for (const Row& advance : from(zaliczk::table).where(old.matchesAsInvoice()).all()) {
        update(advance, [&](Row& row) { key.writeAsInvoice(row); });
    }
}

}  // namespace sp
