#pragma once

// The amounts of a posting: net and VAT for each rate, in złoty.

#include "suite/business/document_values.h"

namespace sp {

using PostingAmounts = std::vector<RateAmount>;

/// How a document's VAT is worked out.
struct VatBasis {
    static VatBasis of(const Row& header);

    Date date;
    bool grossPrices = false;
    /// A margin invoice never posts a negative VAT.
    bool marginScheme = false;
};

/// The VAT is worked out in the document's currency, and both amounts are then converted.
PostingAmounts obliczVat(const Row& header, const ValuesByRate& values);
/// Plain addition, rate by rate.
PostingAmounts addAmounts(PostingAmounts sum, const PostingAmounts& more);
/// Adds, then works the VAT out again from the sums.
PostingAmounts polaczKwoty(const PostingAmounts& first, const PostingAmounts& second, const VatBasis& basis);
NetAndGross sumaZKwot(const PostingAmounts& amounts);

/// The values of a sale with its deducted advances given back as not subject to VAT: an advance was taxed when it was
/// paid, but becomes revenue only now.
ValuesByRate withAdvancesAsRevenue(const Row& header, const std::vector<Row>& lines, const GoodsKey& advanceItem);

}  // namespace sp
