#pragma once

// Settling a stocktaking: what was counted becomes documents, and through them the stock.

#include "data/keys.h"

namespace sp {

enum class SettlementForm {
    /// A PW for the surpluses and an RW for the shortages.
    Differences,
    /// One BO that sets the stock of every item on the sheet.
    OpeningBalance,
};

struct SettlementLine {
    GoodsKey goods;
    Decimal price;
    Decimal quantity;
};

struct StocktakingOutcome {
    struct Document {
        DocumentKey key;
        Decimal net;
    };

    /// In the order written.
    std::vector<Document> documents;
    /// The lines that moved no stock: there was too little of it, or the item is gone.
    std::vector<SettlementLine> refused;
};

/// Writes the documents of the accounting year, their lines in the order of these rows, and empties the sheet, all in
/// one step. Other workstations are shut out of the warehouses meanwhile; throws `LockRefused` when one is in.
StocktakingOutcome settleStocktaking(const Query& rows, SettlementForm form, Date date);

}  // namespace sp
