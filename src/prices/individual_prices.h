#pragma once

// Individual prices as the price list shows and stores them.

#include "suite/business/prices.h"

namespace sp {

/// Whose price list it is: a customer's, a customer group's or an item's, in that order of precedence.
struct PriceListSubject {
    std::string customer;
    std::string group;
    std::optional<GoodsKey> goods;

    /// The list has a row for each item; otherwise for each customer, if it has an item.
    bool listsGoods() const { return !customer.empty() || !group.empty(); }
    bool listsCustomers() const { return !listsGoods() && goods; }
};

/// What one customer or one group pays for one item.
struct PriceListRow {
    GoodsKey goods;
    std::string name;
    /// Empty in a group's row.
    std::string customer;
    std::string group;
    Decimal stock;
    SalePrices prices;

    /// A row of `CENNIK` exists, and holds these values and `price_change` types.
    bool individual = false;
    SalePrices values;
    std::array<std::string, 4> types;

    /// Selects that row.
    Condition matches() const;
};

/// The items of the current warehouse by index, or all customers by name.
std::vector<PriceListRow> readPriceList(const PriceListSubject& subject);

/// The prices that the row's own changes apply to: for a customer, the item's after those of the customer's group.
SalePrices basePrices(const PriceListRow& row);

/// Stores the row's values and types, or drops them when they change no price. Answers the row as it then stands.
PriceListRow storeIndividualPrice(PriceListRow row);
/// Answers the row with the item's own prices.
PriceListRow removeIndividualPrice(PriceListRow row);

/// "+5,00%", "-12,50", "Absolutna", or "" for no change.
std::string zmianaCeny(std::string_view type, Decimal value);

/// The name of a price level, from 0, followed by "netto" or "brutto" in a firm that pays VAT.
std::string priceLevelCaption(int level, std::string_view separator);

}  // namespace sp
