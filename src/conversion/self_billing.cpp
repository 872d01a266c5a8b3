/*
 * Sets up a service invoice for self-billing, unless its window does not open.
 */
#include "conversion/self_billing.h"

#include "invoices/vat_invoice.h"

namespace sp {

void Samofakturowanie() {
    if (const auto invoice = open<FakturowanieUslug>()) invoice->ustawRodzaj("samofakturowanie").dowolnyNumerFaktury();
}

}  // namespace sp
