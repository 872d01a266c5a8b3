#pragma once

#include "data/symbol.h"

namespace sp {

/// Names a document, an order or an offer.
struct DocumentKey {
    int year = 0;
    Symbol symbol;
    /// 0 when numbered by the year.
    int month = 0;
    int number = 0;

    /// The key in a header, a line or an advance.
    static DocumentKey of(const Row& row);
    /// The document that a header of `OBROTYD` corrects; nothing when it is no correction.
    static std::optional<DocumentKey> correctedBy(const Row& header);
    /// The invoice named in an advance, whether or not it still exists.
    static std::optional<DocumentKey> invoiceOf(const Row& advance);

    void writeTo(Row& row) const;
    void writeAsCorrected(Row& correction) const;
    void writeAsInvoice(Row& advance) const;

    /// Selects this document's header, lines or advances.
    Condition matches() const;
    Condition matchesAsCorrected() const;
    Condition matchesAsInvoice() const;

    /// "WZ        7/2025" or "WZ     7/03/2025".
    std::string fullNumber() const;

    friend bool operator==(const DocumentKey&, const DocumentKey&) = default;
    friend std::strong_ordering operator<=>(const DocumentKey&, const DocumentKey&) = default;
};

/// Names a goods item or a service. Trailing blanks are dropped, as the storage drops them.
struct GoodsKey {
    GoodsKey() = default;
    GoodsKey(std::string_view warehouse, std::string_view index);

    std::string warehouse;
    std::string index;

    /// The key in any row with `SPICHRZ` and `INDEX`.
    static GoodsKey of(const Row& row);
    /// The keys in a row of a production norm.
    static GoodsKey productOf(const Row& row);
    static GoodsKey substrateOf(const Row& row);

    void writeTo(Row& row) const;
    void writeAsProduct(Row& row) const;
    void writeAsSubstrate(Row& row) const;

    Condition matches() const;
    Condition matchesAsProduct() const;
    Condition matchesAsSubstrate() const;

    friend bool operator==(const GoodsKey&, const GoodsKey&) = default;
    /// For containers; lists that users read sort by `text::compare`.
    friend std::strong_ordering operator<=>(const GoodsKey&, const GoodsKey&) = default;
};

/// For `linkedTo`: ties lines to their headers, and rows to their goods.
std::vector<Link> byDocumentKey();
std::vector<Link> byGoodsKey();

std::ostream& operator<<(std::ostream& out, const DocumentKey& key);
std::ostream& operator<<(std::ostream& out, const GoodsKey& key);

}  // namespace sp

template <>
struct std::hash<sp::DocumentKey> {
    std::size_t operator()(const sp::DocumentKey& key) const noexcept;
};

template <>
struct std::hash<sp::GoodsKey> {
    std::size_t operator()(const sp::GoodsKey& key) const noexcept;
};
