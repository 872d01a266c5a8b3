#pragma once

// A document as the books see it, and the postings that it gives.

#include "posting/account_groups.h"

namespace sp {

struct PostedDocument {
    explicit PostedDocument(Row stored);

    /// A copy, never to be stored: its currency is "" for złoty, and an internal invoice that stands for a supplier's
    /// has none.
    Row header;
    DocumentKey key;
    std::string number;
    /// What the books know it by: its invoice or receipt, the supplier's invoice, or else the document itself.
    std::string invoice;
    Date invoiceDate;
    std::string supplierInvoice;

    /// "Faktura dostawcy: …", or "" without one.
    std::string supplierNote() const;
};

/// What is handed to the books at one time: the whole document, or one group of accounts.
struct Posting {
    PostingAmounts amounts;
    /// The single amount of an entry outside the VAT registers.
    Decimal amount;
    /// 0 leaves the choice to the rules and the customer.
    int account = 0;
    bool netOnly = false;
    /// It carries the net part, so it is exported.
    bool carriesNet = true;
    bool settles = true;
    /// Its share of what there is to settle, in the document's currency.
    Decimal settlementValue;
    /// The same in złoty.
    Decimal receivable;
    /// A group counts as paid in full; the whole document as far as its header says.
    bool paidInFull = false;
};

/// `advanceItem` is the service by whose lines the document deducts advances, if it may have such lines.
Posting postingOfWhole(const PostedDocument& document, const std::vector<Row>& lines,
                       const std::optional<GoodsKey>& advanceItem);
/// One for each group. Those that settle share `settlementValue`, the document's gross total in its own currency, to
/// the grosz.
std::vector<Posting> postingsOfGroups(const PostedDocument& document, const std::vector<AccountGroup>& groups,
                                      Decimal settlementValue, bool vatPayer);

}  // namespace sp
