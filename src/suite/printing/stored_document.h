#pragma once

#include "suite/business/document_values.h"

namespace sp::printing {

/// Who a document is from or to.
struct Party {
    std::string name;
    std::string street;
    std::string town;
    std::string country;
    std::string taxNumber;

    static Party firm();
    /// In one line.
    std::string address() const;
};

/// A line as it is printed; a correction's line is printed twice, as it was and as it is.
struct Line {
    /// From 1.
    int position = 0;
    GoodsKey goods;
    std::string name;
    std::string description;
    std::string classification;
    std::string unit;
    Decimal quantity;
    Decimal price;
    Decimal discount;
    Decimal discountedPrice;
    int vatCode = 0;
    /// Net or gross, as the document's prices are.
    Decimal value;

    bool operator==(const Line&) const = default;
};

/// A document, order or offer as read for printing. Its figures are the business base's, and so the header's.
struct StoredDocument {
    /// Throws `Failure` when it is gone.
    explicit StoredDocument(const DocumentKey& key);

    /// The header has an invoice or receipt that the firm issued.
    bool invoiced() const;
    /// "WZ 7/2025".
    std::string number() const;
    bool grossPrices() const;
    /// Empty for the złoty.
    std::string foreignCurrency() const;
    /// "12,50 zł", "12,50 EUR".
    std::string money(Decimal amount) const;
    /// Converted rate by rate.
    DocumentTotals totalsInZloty() const;
    /// "23%", "zw".
    std::string rateText(int vatCode) const;
    RateAmount amountsOf(const Line& line) const;
    Party customer() const;

    DocumentKey key;
    Row header;
    std::vector<Line> lines;
    /// Of a correction: each line before it.
    std::vector<Line> linesBefore;
    /// Of a production document, with their signs turned; `lines` are then the products.
    std::vector<Line> substrates;
    /// For a correction, the differences.
    DocumentTotals totals;
};

/// "WZ 7/2025".
std::string shortNumber(const DocumentKey& key);

}  // namespace sp::printing
