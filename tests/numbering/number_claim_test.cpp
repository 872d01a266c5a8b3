/*
 * Checks that claimInvoiceNumber throws Failure when an FA repeats the number of a WZ invoice,
 * while a receipt and a purchase may carry the same 7/2025, since each belongs to another
 * sequence.
 */
#include "numbering/number_claim.h"

#include "support/firm.h"

namespace sp::test {
namespace {

using NumberClaims = FirmTest;

TEST_F(NumberClaims, ANumberBelongsToOneDocumentOfItsSequence) {
    firm.document("WZ").line("DESKA", 1, 10).invoiced("7/2025");
    const DocumentKey receipt = firm.document("WZ").line("DESKA", 1, 10).receipt("7/2025");
    const DocumentKey purchase = firm.document("PZ").line("DESKA", 1, 10).invoiced("7/2025");
    const DocumentKey second = firm.document("FA").line("CIĘCIE", 1, 10).invoiced("7/2025");

    EXPECT_NO_THROW(claimInvoiceNumber(receipt));
    EXPECT_NO_THROW(claimInvoiceNumber(purchase));
    EXPECT_THROW(claimInvoiceNumber(second), Failure);
}

}  // namespace
}  // namespace sp::test
