/*
 * Opens the self-billing window and checks that a freely typed number is taken over unchanged as
 * the invoice number.
 */
#include "support/firm.h"

namespace sp::test {
namespace {

using SelfBilling = FirmTest;

TEST_F(SelfBilling, OpensANewInvoiceWithAFreeNumber) {
    Screen invoice = openWindow("SAMOFAKTUROWANIE");

    EXPECT_EQ(invoice.value("Rodzaj faktury"), "samofakturowanie");
    invoice.type("Numer faktury/Numer dowolny", "SF-7/B");
    EXPECT_EQ(invoice.value("Numer faktury"), "SF-7/B");
}

}  // namespace
}  // namespace sp::test
