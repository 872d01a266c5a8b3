#pragma once

// How reports read documents: the lines with their headers in one statement, or a few lines and then their headers.

#include <memory>
#include <unordered_map>

#include "data/keys.h"

namespace sp {

/// What reports need of a header. The rows of one document share it.
struct ReportHeader {
    DocumentKey key;
    Date date;
    std::string customer;
    std::string representative;
    std::string invoice;
    Date invoiceDate;
    bool grossPrices = false;
    std::string currency;
    Decimal rate;
    /// Among the headers read with it, from 0; -1 for the stand-in of a line that has lost its header.
    int place = -1;

    bool stored() const { return place >= 0; }
    /// For rows that belong to no document.
    static const std::shared_ptr<const ReportHeader>& none();
};
using SharedHeader = std::shared_ptr<const ReportHeader>;

/// Headers of documents or of offers, to be found by their lines.
class HeaderMap {
public:
    explicit HeaderMap(const Query& headers);

    /// A line without a header gets a stand-in: its own date, no customer, net prices in złoty.
    const SharedHeader& of(const Row& line);
    int size() const { return static_cast<int>(headers_.size()); }

private:
    std::unordered_map<DocumentKey, SharedHeader> headers_;
    SharedHeader last_ = ReportHeader::none();
};

/// A line holds its keys, name, unit, date, quantities, prices, discounts, rates and cost, and nothing else.
using LineVisitor = std::function<void(const SharedHeader& header, const Row& line)>;

/// What a walk of many lines may be told.
struct WalkOptions {
    /// For work that only sums the lines up: they may come in any order.
    bool anyOrder = false;
    /// For work that needs less than a line and its header hold: these fields alone, beside the line's keys.
    std::vector<AnyField> lineFields;
    std::vector<AnyField> headerFields;
    /// Learns how many lines there are, before the first of them.
    std::function<void(std::int64_t lines)> expect;
};

/// Visits the lines of these headers that meet the condition, under a progress window: in the headers' order when they
/// are sorted, each one's lines in order of entry, and otherwise all in order of entry.
void walkDocuments(const Query& headers, const Condition& lines, std::string_view progressText,
                   const LineVisitor& visit, const WalkOptions& options = {});
/// The same for a few lines, such as those of one item, in their query's order.
void walkLines(const Query& lines, std::string_view progressText, const LineVisitor& visit);

}  // namespace sp
