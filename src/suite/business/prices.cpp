/*
 * Finds the price of an item for a customer by starting from the item's four prices and applying
 * up to two price-list rows. `CustomerPrices` holds what is needed from the customer's row, and
 * the free functions build one for a single question. `cenaSprzedazy` and `cenaZakupu` then bring
 * the price to the net or gross basis that the caller wants.
 */
#include "suite/business/prices.h"

#include <algorithm>

#include "data/customer_tables.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/price_tables.h"
#include "data/settings.h"
#include "suite/business/vat.h"

namespace sp {
namespace {

int validLevel(int level) {
    return std::clamp(level, 1, 4);
}

Decimal onBasis(Decimal price, bool isGross, bool wantedGross, int vatCode, Date date) {
    // When the price is already on the wanted basis, the VAT code and date play no part and it is
    // only rounded.
    if (isGross == wantedGross) return zaokraglij(price, settings().SpichrzIMPP);
    return wantedGross ? FunkcjeSpichrzu::cenaBrutto(price, vatCode, date)
                       : FunkcjeSpichrzu::cenaNetto(price, vatCode, date);
}

}  // namespace

CustomerPrices::CustomerPrices(std::string_view customer) : customer_(customer) {
    if (const auto row = findCustomer(customer)) {
        group_ = (*row)[klient::GRUPA_K];
        // The stored preference counts from 0 and levels count from 1, so 0 means level 1 and 3
        // means level 4. Anything outside is drawn to the nearest level, which keeps the array
        // index in `at` within bounds.
        level_ = validLevel((*row)[klient::PREF_CENA] + 1);
    }
}

SalePrices CustomerPrices::all(const Row& goods, bool skipOwn) const {
    SalePrices prices = FunkcjeSpichrzu::cenyTowaru(goods);
    const auto apply = [&](const std::string& customer, const std::string& group) {
        const auto row =
            from(cennik::table)
                .where(GoodsKey::of(goods).matches() && cennik::NAZWA_SKR == customer && cennik::GRUPA_K == group)
                .first();
        if (row) prices = FunkcjeSpichrzu::uwzglednijCennik(prices, *row);
    };
    // The order matters, because the second row works on the result of the first. From 100, a
    // group change of -10 percent and then the customer's +5 relative give 95; the other way round
    // they would give 94.50.
    if (!group_.empty()) apply("", group_);
    if (!customer_.empty() && !skipOwn) apply(customer_, "");
    return prices;
}

Decimal CustomerPrices::at(const Row& goods, std::optional<int> level) const {
    // Level 2 is element 1. A level out of range is clamped, not refused: 0 reads as 1 and 9 as 4.
    return all(goods)[validLevel(level.value_or(level_)) - 1];
}

namespace FunkcjeSpichrzu {

SalePrices cenyTowaru(const Row& goods) {
    return {goods[towar::CENA], goods[towar::CENA2], goods[towar::CENA3], goods[towar::CENA4]};
}

Decimal uwzglednijCennik(Decimal base, Decimal value, std::string_view type) {
    // A type that matches none of the three leaves the base price as it is, apart from rounding.
    // With a base of 80 and a value of 5, absolute gives 5, relative 85 and percent 84.
    Decimal price = base;
    if (type == price_change::absolute) price = value;
    if (type == price_change::relative) price = base + value;
    if (type == price_change::percent) price = base * (100 + value) / 100;
    return zaokraglij(price, settings().SpichrzIMPP);
}

SalePrices uwzglednijCennik(const SalePrices& base, const SalePrices& values, const std::array<std::string, 4>& types) {
    SalePrices prices;
    for (std::size_t i = 0; i < prices.size(); ++i) prices[i] = uwzglednijCennik(base[i], values[i], types[i]);
    return prices;
}

SalePrices uwzglednijCennik(const SalePrices& base, const Row& individualPrice) {
    SalePrices prices;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        // Each level has its own value and type, so one row may fix the first price and change the
        // second by a percentage.
        prices[i] = uwzglednijCennik(base[i], individualPrice[cennik::values[i]], individualPrice[cennik::types[i]]);
    }
    return prices;
}

Decimal preferowanaCena(std::string_view customer, std::optional<int> level, const GoodsKey& goods) {
    const auto item = findGoods(goods);
    return item ? preferowanaCenaCached(customer, level, *item) : 0;
}

Decimal preferowanaCenaCached(std::string_view customer, std::optional<int> level, const Row& goods) {
    // Only the item is spared a second reading; the customer is looked up on every call. In a loop
    // over items, keep one `CustomerPrices` instead.
    return CustomerPrices(customer).at(goods, level);
}

SalePrices preferowaneCeny(std::string_view customer, const GoodsKey& goods, bool skipOwn) {
    const auto item = findGoods(goods);
    return item ? CustomerPrices(customer).all(*item, skipOwn) : SalePrices();
}

Decimal cenaSprzedazy(std::string_view customer, const Row& goods, int vatCode, bool gross, Date date) {
    // `CenyBrutto` tells on which basis sale prices are kept, and so whether a conversion is
    // needed.
    return onBasis(CustomerPrices(customer).at(goods), settings().CenyBrutto, gross, vatCode, date);
}

Decimal cenaSprzedazy(std::string_view customer, const GoodsKey& goods, int vatCode, bool gross, Date date) {
    const auto item = findGoods(goods);
    return item ? cenaSprzedazy(customer, *item, vatCode, gross, date) : 0;
}

Decimal cenaZakupu(const Row& goods, int vatCode, bool gross, Date date) {
    // Purchase prices are taken as net whatever `CenyBrutto` says, hence the fixed `false`.
    return onBasis(goods[towar::CENA_ZAK], false, gross, vatCode, date);
}

Decimal cenaZakupu(const GoodsKey& goods, int vatCode, bool gross, Date date) {
    const auto item = findGoods(goods);
    return item ? cenaZakupu(*item, vatCode, gross, date) : 0;
}

}  // namespace FunkcjeSpichrzu
}  // namespace sp
