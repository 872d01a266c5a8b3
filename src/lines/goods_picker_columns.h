#pragma once

// What the goods picker can show of an item.

#include "data/keys.h"
#include "platform/ui/grid.h"

namespace sp {

enum class PickerColumn {
    Index,
    Name,
    /// The customer's price at their preferred level, under that level's name.
    SalePrice,
    PurchasePrice,
    WeightedPrice,
    Available,
    Minimum,
    Unit,
    Reserved,
    Ean,
    /// Left out in a firm that pays no VAT.
    Vat,
};

/// The terms of the document, on which the picker shows prices.
struct PickerPrices {
    /// Also whose histories "Obroty" and "Sprzedaż" show.
    std::string customer;
    /// Sale and purchase prices are converted, unless the currency is the home one or the rate 0.
    std::string currency;
    Decimal rate;
    /// Of the VAT rates; empty is today.
    Date date;
    /// Whether sale prices are shown gross; nothing shows them as they are kept.
    std::optional<bool> saleGross;
    bool purchaseGross = false;
    std::string purchaseHeading = "Cena";
};

/// Nothing for a column that this firm does not show.
std::optional<Column<Row>> pickerColumn(PickerColumn which, const PickerPrices& prices);

/// Marks the items that the customer gets dearer or cheaper than others do, at the customer's preferred level, on any
/// storage and whatever the price column shows; empty unless the options want coloured tables and these marks.
std::function<RowColors(const Row&)> individualPriceColors(const std::string& customer);

}  // namespace sp
