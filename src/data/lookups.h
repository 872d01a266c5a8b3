#pragma once

// Finding rows by their keys.

#include "data/keys.h"

namespace sp {

/// The symbol chooses between the tables of documents, orders and offers.
const Table& headerTable(const Symbol& symbol);
const Table& lineTable(const Symbol& symbol);

std::optional<Row> findHeader(const DocumentKey& key);
/// For work that cannot go on without it: throws `Failure` when the document is gone.
Row requireHeader(const DocumentKey& key);
/// In order of entry, like the two below.
Query linesOf(const DocumentKey& key);
/// Headers, of all years.
Query correctionsOf(const DocumentKey& key);
Query advancesOf(const DocumentKey& order);

std::optional<Row> findGoods(const GoodsKey& key);
/// Throws `Failure` when the item is gone.
Row requireGoods(const GoodsKey& key);
std::optional<Row> findWarehouse(std::string_view code);
std::optional<Row> findCustomer(std::string_view shortName);

/// The decimals of a quantity in this unit of measure: its own when it controls them, otherwise `IloscIMPP`.
int quantityDecimals(std::string_view unit);

}  // namespace sp
