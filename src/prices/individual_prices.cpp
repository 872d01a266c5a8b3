/*
 * Reads, stores and removes individual prices, and words them for display. A price is built in
 * layers: the item's own, then the change for the customer's group, then the row's own change.
 * Lists load the changes they need in one go and apply them to each item or customer in turn. A
 * single edited row is instead looked up in the table by its key and updated, added or removed.
 */
#include "prices/individual_prices.h"

#include <unordered_map>

#include "data/codes.h"
#include "data/customer_tables.h"
#include "data/lookups.h"
#include "data/price_tables.h"
#include "lines/current_warehouse.h"
#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"

namespace sp {
namespace {

constexpr std::string_view preparing = "Trwa przygotowywanie cennika indywidualnego";

/// Rows of `CENNIK` read in one go, by whatever tells them apart.
template <class Key>
class PriceChanges {
public:
    // The key has to tell apart the rows that the condition lets through; of two with an equal key
    // only the first is kept.
    PriceChanges(const Condition& which, const std::function<Key(const Row&)>& keyOf) {
        for (const Row& change : from(cennik::table).where(which).rows()) changes_.emplace(keyOf(change), change);
    }

    // `individual` stays false, because the change belongs to the customer's group and not to this
    // row.
    void applyAsBase(const Key& key, PriceListRow& row) const {
        if (const auto found = changes_.find(key); found != changes_.end()) {
            row.prices = FunkcjeSpichrzu::uwzglednijCennik(row.prices, found->second);
        }
    }

    // Builds on the prices already in the row, so it has to follow `applyAsBase`. The stored
    // values and types are kept as well, for the editor to show.
    void applyAsOwn(const Key& key, PriceListRow& row) const {
        const auto found = changes_.find(key);
        if (found == changes_.end()) return;
        row.individual = true;
        for (std::size_t level = 0; level < row.values.size(); ++level) {
            row.values[level] = found->second[cennik::values[level]];
            row.types[level] = found->second[cennik::types[level]];
        }
        row.prices = FunkcjeSpichrzu::uwzglednijCennik(row.prices, row.values, row.types);
    }

private:
    std::unordered_map<Key, Row> changes_;
};

// A group's rows are those with an empty customer name; without that test a customer's row bearing
// the same group could match. A customer's row is found by name alone.
Condition ofCustomerOrGroup(const std::string& customer, const std::string& group) {
    return customer.empty() ? cennik::NAZWA_SKR == "" && cennik::GRUPA_K == group : cennik::NAZWA_SKR == customer;
}

std::vector<PriceListRow> pricesOfGoods(const std::string& customer, const std::string& group) {
    // An unknown customer gives a blank row and so no group.
    const std::string inherited = findCustomer(customer).value_or(Row(klient::table))[klient::GRUPA_K];
    // With no group to inherit from, nothing may match; an empty group in the condition would
    // select rows that name neither customer nor group.
    const PriceChanges<GoodsKey> base(inherited.empty() ? Condition::never() : ofCustomerOrGroup("", inherited),
                                      GoodsKey::of);
    const PriceChanges<GoodsKey> own(ofCustomerOrGroup(customer, group), GoodsKey::of);

    using namespace towar;
    const Query items = goodsOfCurrentWarehouse().only({SPICHRZ, INDEX, NAZWA, STAN, CENA, CENA2, CENA3, CENA4});
    OknoPostepu progress(items.count(), preparing);
    std::vector<PriceListRow> rows;
    for (const Row& item : items.rows()) {
        PriceListRow row{
            GoodsKey::of(item), item[NAZWA], customer, group, item[STAN], FunkcjeSpichrzu::cenyTowaru(item)};
        base.applyAsBase(row.goods, row);
        own.applyAsOwn(row.goods, row);
        rows.push_back(std::move(row));
        progress.zrob();
    }
    return rows;
}

std::vector<PriceListRow> pricesOfCustomers(const GoodsKey& goods) {
    const Row item = findGoods(goods).value_or(Row(towar::table));
    // One query covers the changes of all groups for this item, keyed by group. Rows without a
    // group are left out, so a customer without one gets no base change.
    const PriceChanges<std::string> base(goods.matches() && cennik::NAZWA_SKR == "" && cennik::GRUPA_K != "",
                                         [](const Row& change) { return change[cennik::GRUPA_K]; });
    const PriceChanges<std::string> own(goods.matches() && cennik::NAZWA_SKR != "",
                                        [](const Row& change) { return change[cennik::NAZWA_SKR]; });

    const Query customers = from(klient::table).orderBy({klient::NAZWA_SKR}).only({klient::GRUPA_K});
    OknoPostepu progress(customers.count(), preparing);
    std::vector<PriceListRow> rows;
    for (const Row& customer : customers.rows()) {
        PriceListRow row{.goods = goods,
                         .name = item[towar::NAZWA],
                         .customer = customer[klient::NAZWA_SKR],
                         .prices = FunkcjeSpichrzu::cenyTowaru(item)};
        // Group first, customer second: from 100, a group's −10% and then a customer's −10% give
        // 81, as the second applies to 90.
        base.applyAsBase(customer[klient::GRUPA_K], row);
        own.applyAsOwn(row.customer, row);
        rows.push_back(std::move(row));
        progress.zrob();
    }
    return rows;
}

SalePrices rounded(SalePrices prices) {
    for (Decimal& price : prices) price = zaokraglij(price, settings().SpichrzIMPP);
    return prices;
}

// Having no stored row is a normal case and changes nothing.
void removeStored(const PriceListRow& row) {
    if (const auto stored = from(cennik::table).where(row.matches()).first()) remove(*stored);
}

}  // namespace

Condition PriceListRow::matches() const {
    return goods.matches() && ofCustomerOrGroup(customer, group);
}

std::vector<PriceListRow> readPriceList(const PriceListSubject& subject) {
    // A customer takes precedence, and the group is then passed as empty, so the customer's rows
    // carry no group and are stored without one.
    if (subject.listsGoods()) return pricesOfGoods(subject.customer, subject.customer.empty() ? subject.group : "");
    return subject.goods ? pricesOfCustomers(*subject.goods) : std::vector<PriceListRow>();
}

SalePrices basePrices(const PriceListRow& row) {
    return FunkcjeSpichrzu::preferowaneCeny(row.customer, row.goods, true);
}

PriceListRow storeIndividualPrice(PriceListRow row) {
    // An item that no longer exists cannot have an individual price; any row still stored for it
    // is removed below.
    const auto item = findGoods(row.goods);
    const SalePrices base = basePrices(row);
    row.prices = FunkcjeSpichrzu::uwzglednijCennik(base, row.values, row.types);
    // A customer who is to pay the item's own price needs a row too, when their group pays another.
    row.individual = item && (row.prices != rounded(FunkcjeSpichrzu::cenyTowaru(*item)) || row.prices != rounded(base));
    // With the item at 100 and no group change, an absolute price of 100 is dropped. With the
    // group paying 90, the same 100 is kept, because it differs from the base.
    if (!row.individual) {
        removeStored(row);
        return row;
    }

    // Shared by update and insertion, so both write the whole key and every price level.
    const auto write = [&row](Row& stored) {
        row.goods.writeTo(stored);
        stored[cennik::NAZWA_SKR] = row.customer;
        stored[cennik::GRUPA_K] = row.group;
        for (std::size_t level = 0; level < row.values.size(); ++level) {
            stored[cennik::values[level]] = row.values[level];
            stored[cennik::types[level]] = row.types[level];
        }
    };
    // Searching by the same condition that reads the row makes a second save update the first
    // one's row instead of adding another.
    if (const auto stored = from(cennik::table).where(row.matches()).first()) {
        update(*stored, write);
    } else {
        Row added(cennik::table);
        write(added);
        append(std::move(added));
    }
    return row;
}

PriceListRow removeIndividualPrice(PriceListRow row) {
    removeStored(row);
    row.individual = false;
    row.prices = row.values = FunkcjeSpichrzu::cenyTowaru(findGoods(row.goods).value_or(Row(towar::table)));
    row.types = {};
    return row;
}

// Only the plus has to be added, since a negative number brings its own sign; zero counts as
// positive. Percentages have two decimals, amounts as many as the price setting says. An absolute
// price is named without its value.
std::string zmianaCeny(std::string_view type, Decimal value) {
    const std::string plus = value >= 0 ? "+" : "";
    if (type == price_change::percent) return plus + value.fixed(2, ',') + "%";
    if (type == price_change::relative) return plus + value.fixed(settings().SpichrzIMPP, ',');
    return type == price_change::absolute ? "Absolutna" : "";
}

std::string priceLevelCaption(int level, std::string_view separator) {
    const std::string& name = settings().aCenySprzedazy.at(level);
    // Without VAT there is no net or gross to tell apart, so the bare name is enough.
    if (!oFirma().CzyWVAT) return name;
    return name + std::string(separator) + (settings().CenyBrutto ? "brutto" : "netto");
}

}  // namespace sp
