#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/document_tables.h"
#include "data/keys.h"

// A document of `OBROTYD` is made out of another in memory, and then stored in one step.
//
//     DocumentDraft draft{.header = headerFrom(order), .lines = draftLinesOf(key), .number = numberAsProForma};
//     const DocumentKey made = storeDraft(draft);
namespace sp {

struct DraftLine {
    GoodsKey goods;
    Decimal quantity;
    /// In the document's currency, net or gross as its header says.
    Decimal price;
    Decimal discount;
    // Nothing takes the item's own.
    std::optional<int> vatCode;
    std::optional<std::string> name;
    std::optional<std::string> description;

    bool operator==(const DraftLine&) const = default;
};

struct DocumentDraft {
    Row header{obrotyd::table};
    std::vector<DraftLine> lines;
    /// Writes the key and any invoice number into the header, at the last moment. Unset when the header has them.
    std::function<void(Row& header)> number;
    /// The goods were reserved for this document, and the reservations go with the stock.
    bool zmienRezerwacje = false;
    /// Runs last in the same transaction.
    std::function<void()> alongside;
};

/// The lines of a document, an order or an offer.
std::vector<DraftLine> draftLinesOf(const DocumentKey& source);

/// The items of these lines, but for those that are gone.
std::map<GoodsKey, Row> readGoods(const std::vector<DraftLine>& lines);

/// A new header with what any header passes on: the customer with name, address, tax number and sales representative,
/// the transaction type, net or gross prices, the currency and rate, the customer's order number, the payment and
/// transport forms, the due and delivery dates, and the notes.
Row headerFrom(const Row& source);

/// Numbers a pro-forma invoice next in the accounting period. Its key repeats the invoice's running number if it can.
void numberAsProForma(Row& header);

/// Stores the header, the lines, their change of stock and the totals. Throws `Failure`, and stores nothing, when an
/// item is gone, refused or short, or the number is taken.
DocumentKey storeDraft(const DocumentDraft& draft);

}  // namespace sp
