/*
 * Guards the steps that add, change, invoice or delete an advance: a check that fails throws the
 * message meant for the user, and one that passes leaves no trace.
 */
#include "orders/advance_rules.h"

#include "data/document_tables.h"
#include "data/lookups.h"
#include "platform/values/text.h"

namespace sp {

std::optional<Row> storedInvoiceOf(const Row& advance) {
    // The key alone does not block editing: once the invoice's header is deleted,
    // requireUninvoiced lets the advance through.
    const std::optional<DocumentKey> invoice = DocumentKey::invoiceOf(advance);
    return invoice ? findHeader(*invoice) : std::nullopt;
}

void requireUninvoiced(const Row& advance) {
    if (const std::optional<Row> invoice = storedInvoiceOf(advance)) {
        throw Failure("Nie można edytować zaliczki ponieważ wystawiono już fakturę zaliczkową " +
                      text::trim((*invoice)[obrotyd::FAKTURA]) +
                      ". Usuń fakturę zaliczkową, lub wystaw nową zaliczkę.");
    }
}

void requireOpenForAdvances(const Row& order) {
    if (order[header::ZREALIZ]) throw Failure("Nie można dodać zaliczki do zrealizowanego zamówienia.");
}

LockedRow lockAdvance(const Row& listed) {
    // The keys are compared after locking, because a renumbering could otherwise slip in between.
    LockedRow advance = lock(listed);
    if (DocumentKey::of(advance) != DocumentKey::of(listed)) {
        throw Failure("Numer zamówienia został w międzyczasie zmieniony.");
    }
    return advance;
}

}  // namespace sp
