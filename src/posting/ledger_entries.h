#pragma once

// What the ledger is told of a posting.

#include "posting/posting_rules.h"
#include "posting/postings.h"
#include "suite/ledger/entry.h"

namespace sp {

/// `rule` is that of the document's kind; it counts as far as the firm's settings say. `fallbackDescription` is for an
/// entry to which the rule gives none.
struct EntryDefaults {
    PostingRules::Rule rule;
    std::string fallbackDescription;
};

/// `withSettlement` is false in a firm that settles its documents apart from their entries.
Wpis ledgerEntry(const PostedDocument& document, const Posting& posting, const EntryDefaults& defaults,
                 bool withSettlement);
/// A settlement alone, in złoty.
Wpis settlementEntry(const PostedDocument& document, const Posting& posting, const EntryDefaults& defaults);

/// The customer's own ledger account; 0 for none.
int customerAccount(const PostedDocument& document);

}  // namespace sp
