#pragma once

// The lines of a production document. Each product's line is followed at once by a line for each substrate of its
// norm. Their `ILOSC_RZ` is a factor that never changes: 1 for the product, and for a substrate minus what one unit of
// the product takes. A substrate's quantity is negative. Prices are fixed when the product is inserted.

#include "data/keys.h"

namespace sp {

bool isProductLine(const Row& line);
bool isSubstrateLine(const Row& line);

/// One product of a document, as stored.
struct ProductLines {
    Row product;
    std::vector<Row> substrates;

    /// The product first.
    std::vector<Row> all() const;
};

/// In order of entry.
std::vector<ProductLines> productsOf(const DocumentKey& document);
/// Read afresh, by the product's own line. Throws `Failure` when that has been deleted.
ProductLines readProduct(const Row& productLine);

/// The product and its substrates: the items whose stock sections an insertion takes.
std::vector<GoodsKey> itemsOfNorm(const GoodsKey& product);

/// Appends the product at its cost and its substrates at their prices, all with the quantity 0, and answers the
/// product's line. A substrate that has left the goods register is passed over.
Row insertProduct(const Row& header, const GoodsKey& product);

/// The substrate that runs out first, and how much of the product it is enough for.
struct Shortage {
    GoodsKey substrate;
    Decimal possible;
};

/// Nothing when the substrates suffice to bring the product to this quantity.
std::optional<Shortage> findShortage(const ProductLines& lines, Decimal quantity);

/// Brings the product to this quantity and its substrates along with it, moving their stock unchecked; at 0 the lines
/// are deleted. All of it happens, or it throws `Failure` and none does.
void setProducedQuantity(const ProductLines& lines, Decimal quantity);

/// Deletes the lines of a product that has no quantity, and so has moved no stock. Any other is left alone.
void discardIfUnproduced(const Row& productLine);

}  // namespace sp
