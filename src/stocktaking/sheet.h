#pragma once

// The three kinds of stocktaking sheet, what a sheet was made for, and what it is worth.

#include "data/codes.h"
#include "data/stocktaking_tables.h"
#include "suite/business/document_values.h"

namespace sp {

enum class SheetMode {
    /// The goods are counted, and the differences settled into documents.
    Stocktaking,
    /// Goods, fixed assets and equipment by VAT rate, for the ledger.
    VatList,
    /// A valued list of the goods on hand.
    CountSheet,
};

const Table& sheetTable(SheetMode mode);
std::string sheetName(SheetMode mode);
/// In the order of the row key: warehouse, index, price, VAT code.
Query sheetRows(SheetMode mode);

/// A sheet keeps these in its rows, and nowhere else.
struct SheetParameters {
    Date date;
    /// A `price_basis`; 0 when none is recorded.
    int basis = 0;
    bool allWarehouses = false;
    std::string warehouse;

    /// Those of the sheet that was made last.
    static SheetParameters stored(SheetMode mode);

    /// "Spichrz 01 na dzień 31.12.2025 według cen zakupu"; the name, if given, follows the warehouse's code.
    std::string describe(SheetMode mode, const std::optional<std::string>& warehouseName = {}) const;
};

/// The book quantity at the book price, in whole grosze.
Decimal bookValue(const Row& row);

struct SheetTotals {
    Decimal net;
    Decimal vat;

    void add(const Row& row);
    static SheetTotals of(const Query& rows);
};

/// The rows of a list for VAT summed by their codes, in the order in which the codes first occur.
std::vector<RateAmount> amountsByRate(const Query& rows);

}  // namespace sp
