/*
 * Binds the number lookup to the ledger account register, with `KONTO` as its value.
 */
#include "suite/fields/ledger_account_field.h"

#include "data/posting_tables.h"
#include "suite/registers/dictionaries.h"
#include "suite/registers/register.h"

namespace sp {

PoleKontaKsiegowego::PoleKontaKsiegowego() : NumberLookupField(ledgerAccountRegister().source(konta::KONTO)) {}

}  // namespace sp
