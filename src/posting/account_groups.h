#pragma once

// Splitting a document among the accounts of its posting schemes.

#include "core/posting_scheme.h"
#include "posting/posting_amounts.h"

namespace sp {

/// The parts of a document that a group takes, each with the account that the scheme gives it (0 for none).
struct AccountParts {
    std::optional<int> net;
    std::optional<int> vat;
    std::optional<int> settlement;

    bool operator==(const AccountParts&) const = default;
};

/// One posting of a document that is posted by schemes. It holds the whole amounts of its schemes, whichever parts it
/// takes, so only the groups that take the same part add up to the document.
struct AccountGroup {
    int account = 0;
    /// The schemes gave no account, and this one is the customer's.
    bool customersDefault = false;
    AccountParts parts;
    PostingAmounts amounts;
};

/// What the lines of one scheme come to.
struct SchemeShare {
    SchematKsiegowania::Rule accounts;
    PostingAmounts amounts;
};

struct SplitTerms {
    VatBasis basis;
    bool vatPayer = true;
    int customerAccount = 0;
};

/// Ordered by account, those without one last, then by gross total downwards. The grosze by which the net parts, the
/// VAT parts or the settlements miss the document's own amounts go to the last group that takes them.
std::vector<AccountGroup> splitByAccounts(const std::vector<SchemeShare>& shares, const PostingAmounts& document,
                                          const SplitTerms& terms);

}  // namespace sp
