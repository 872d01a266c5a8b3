#pragma once

// What a customer pays for an item: in złoty, before any discount, gross when `CenyBrutto` is on. Levels are 1 to 4.
// An item that does not exist costs 0.

#include <array>

#include "data/keys.h"

namespace sp {

using SalePrices = std::array<Decimal, 4>;

/// The prices of one customer, who is looked up once: for grids and other walks over many items.
class CustomerPrices {
public:
    /// An empty or unknown name gets the items' own prices.
    explicit CustomerPrices(std::string_view customer);

    int preferredLevel() const { return level_; }
    /// The item's prices changed by the group's price list and then, unless skipped, by the customer's own.
    SalePrices all(const Row& goods, bool skipOwn = false) const;
    Decimal at(const Row& goods, std::optional<int> level = {}) const;

private:
    std::string customer_;
    std::string group_;
    int level_ = 1;
};

namespace FunkcjeSpichrzu {

/// The item's own four prices.
SalePrices cenyTowaru(const Row& goods);

/// One level, changed by a value of a `price_change` type.
Decimal uwzglednijCennik(Decimal base, Decimal value, std::string_view type);
SalePrices uwzglednijCennik(const SalePrices& base, const SalePrices& values, const std::array<std::string, 4>& types);
/// By a row of `CENNIK`.
SalePrices uwzglednijCennik(const SalePrices& base, const Row& individualPrice);

/// Without a level, at the customer's preferred one.
Decimal preferowanaCena(std::string_view customer, std::optional<int> level, const GoodsKey& goods);
/// For an item already read.
Decimal preferowanaCenaCached(std::string_view customer, std::optional<int> level, const Row& goods);
SalePrices preferowaneCeny(std::string_view customer, const GoodsKey& goods, bool skipOwn = false);

/// These two answer net or gross as asked.
Decimal cenaSprzedazy(std::string_view customer, const Row& goods, int vatCode, bool gross, Date date = {});
Decimal cenaSprzedazy(std::string_view customer, const GoodsKey& goods, int vatCode, bool gross, Date date = {});
/// The last purchase price, whoever the supplier.
Decimal cenaZakupu(const Row& goods, int vatCode, bool gross, Date date = {});
Decimal cenaZakupu(const GoodsKey& goods, int vatCode, bool gross, Date date = {});

}  // namespace FunkcjeSpichrzu
}  // namespace sp
