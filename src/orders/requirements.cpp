#include "orders/requirements.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "data/production_tables.h"
#include "data/settings.h"
#include "platform/storage/join.h"
#include "platform/values/text.h"
#include "suite/business/document_texts.h"

namespace sp {
namespace {

using Source = Requirement::Source;
using OpenOrder = PlanningData::OpenOrder;

void appendPiece(std::string& list, std::string_view piece) {
    if (!list.empty()) list += ", ";
    list += piece;
}

/// What there is of one item, and what will come, by date.
class Supplies {
public:
    explicit Supplies(Decimal stock) : entries_{{today(), stock, "stanu spichrzowego"}} {}

    void dodajDostawe(Date date, Decimal quantity, const std::string& origin) {
        const auto same = std::ranges::find(entries_, origin, &Entry::origin);
        if (same != entries_.end()) {
            same->quantity += quantity;
        } else {
            entries_.insert(std::ranges::upper_bound(entries_, date, {}, &Entry::date), {date, quantity, origin});
        }
    }

    /// A shortage of stock eats into the deliveries, but is no order's need.
    Decimal dostepnyStan(Date date) const {
        Decimal sum;
        for (const Entry& entry : entries_) {
            if (entry.date <= date) sum += entry.quantity;
        }
        return std::max(sum, Decimal(0));
    }

    /// Takes the earliest first, and answers how much came from where, with quantities of so many decimals.
    std::string zdejmijZeStanu(Decimal quantity, Date date, int decimals) {
        std::string origins;
        for (Entry& entry : entries_) {
            if (quantity.isZero() || entry.date > date) break;
            if (entry.quantity <= 0) continue;
            const Decimal taken = std::min(entry.quantity, quantity);
            entry.quantity -= taken;
            quantity -= taken;
            appendPiece(origins, taken.fixed(decimals, ',') + " z " + entry.origin);
        }
        return origins;
    }

private:
    struct Entry {
        Date date;
        Decimal quantity;
        std::string origin;
    };

    std::vector<Entry> entries_;
};

bool comesBefore(const Requirement& a, const Requirement& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.customer != b.customer) return text::compare(a.customer, b.customer) < 0;
    if (a.goods.warehouse != b.goods.warehouse) return text::compare(a.goods.warehouse, b.goods.warehouse) < 0;
    if (a.goods.index != b.goods.index) return text::compare(a.goods.index, b.goods.index) < 0;
    return a.source < b.source;
}

/// What the plan knows of one item, found once for the run.
struct Item {
    /// Null for what gets no row.
    const PlanningData::Goods* goods;
    /// Null for what is not produced.
    const std::vector<PlanningData::Quantity>* norm;
    Supplies supplies;
};

class Planner {
public:
    Planner(const PlanningData& data, const PlanningOptions& options) : data_(data), options_(options) {}

    std::vector<Requirement> run() && {
        for (const OpenOrder& order : data_.orders) {
            const std::string name = "zamówienia " + FunkcjeSpichrzu::numerZamowienia(order.key);
            for (const auto& [goods, quantity] : order.lines) {
                if (order.key.symbol == "ZO") zglosZapotrzebowanie(order, goods, quantity, name);
                if (order.key.symbol == "ZD") wezTowar(goods).supplies.dodajDostawe(order.due, quantity, name);
            }
        }
        std::ranges::sort(rows_, comesBefore);
        return std::move(rows_);
    }

private:
    /// The items stay where they are while others are added.
    Item& wezTowar(const GoodsKey& goods) {
        if (const auto known = items_.find(goods); known != items_.end()) return known->second;
        const auto row = data_.goods.find(goods);
        const auto norm = data_.norms.find(goods);
        const PlanningData::Goods* found = row == data_.goods.end() ? nullptr : &row->second;
        return items_
            .emplace(goods, Item{found, norm == data_.norms.end() ? nullptr : &norm->second,
                                 Supplies(found ? found->stock : Decimal(0))})
            .first->second;
    }

    void zglosZapotrzebowanie(const OpenOrder& order, const GoodsKey& goods, Decimal need, const std::string& purpose) {
        Item& item = wezTowar(goods);
        const Decimal taken = std::min(need, item.supplies.dostepnyStan(order.due));
        if (!taken.isZero()) {
            const std::string origins = item.supplies.zdejmijZeStanu(taken, order.due, quantityDecimals_);
            dodajZapotrzebowanie(order, goods, item, taken, Source::Stock,
                                 "z " + need.toString(',') + " [" + origins + "] do " + purpose);
        }
        const Decimal rest = need - taken;
        if (rest <= 0) return;
        const Source source = explode(order, goods, item, rest, purpose) ? Source::Production : Source::Purchase;
        dodajZapotrzebowanie(order, goods, item, rest, source, "do " + purpose);
    }

    /// False for an item without a norm, and for one that is needed to produce itself.
    bool explode(const OpenOrder& order, const GoodsKey& product, const Item& item, Decimal quantity,
                 const std::string& purpose) {
        if (!item.norm || std::ranges::count(beingProduced_, &item) > 0) return false;

        const std::string production = "produkcji " + quantity.fixed(productionDecimals_, ',') + " jm. " +
                                       text::trim(product.index) + " do " + purpose;
        beingProduced_.push_back(&item);
        for (const auto& [substrate, perUnit] : *item.norm) {
            zglosZapotrzebowanie(order, substrate, perUnit * quantity, production);
        }
        beingProduced_.pop_back();
        return true;
    }

    void dodajZapotrzebowanie(const OpenOrder& order, const GoodsKey& goods, const Item& item, Decimal quantity,
                              Source source, const std::string& description) {
        if (!item.goods || (options_.only && order.key != *options_.only)) return;

        const Date date = options_.lDaty ? order.due : Date();
        const std::string customer = options_.lKontrahenci ? order.customer : "";
        const auto [place, isNew] = places_.try_emplace({item.goods, source, date, customer}, rows_.size());
        if (isNew) rows_.push_back({date, customer, goods, source, item.goods->name, item.goods->unit});

        Requirement& row = rows_[place->second];
        row.quantity += quantity;
        appendPiece(row.requiredBy,
                    quantity.fixed(requirementDecimals_, ',') + " " + text::trim(row.unit) + " " + description);
    }

    const PlanningData& data_;
    const PlanningOptions& options_;
    // The settings cannot change while the plan is worked out.
    const int quantityDecimals_ = settings().IloscIMPP;
    const int productionDecimals_ = settings().ProdukcjaIMPP;
    const int requirementDecimals_ = requirementDecimals();
    std::unordered_map<GoodsKey, Item> items_;
    std::vector<const Item*> beingProduced_;
    std::vector<Requirement> rows_;
    /// Where in `rows_` each group is.
    std::map<std::tuple<const PlanningData::Goods*, Source, Date, std::string>, std::size_t> places_;
};

/// The lines of the open orders with their headers, in one statement: the orders by their dates, ties and the lines
/// of each in order of entry. An order without lines asks nothing, and is left out.
std::vector<OpenOrder> readOrders() {
    using namespace header;
    const Query headers = from(zamowd::table)
                              .where(zamowd::ZREALIZ == false)
                              .orderBy({TERMIN})
                              .only({ROK, SYMBOL, MIESIAC, NUMER, NAZWA_SKR});
    const Query lines =
        from(zamowt::table).only({ROK, SYMBOL, MIESIAC, NUMER, line::SPICHRZ, line::INDEX, line::ILOSC});
    std::vector<OpenOrder> orders;
    RowId current = 0;
    for (const auto& [row, order] : Join(lines, headers, byDocumentKey()).rows()) {
        if (std::exchange(current, order.id()) != order.id()) {
            orders.push_back({DocumentKey::of(order), order[TERMIN], order[NAZWA_SKR]});
        }
        orders.back().lines.push_back({GoodsKey::of(row), row[line::ILOSC]});
    }
    return orders;
}

/// The items that the plan can be asked for: those of the lines, and the substrates of those that are produced, to any
/// depth; by warehouse, each once.
std::map<std::string, std::vector<std::string>> neededGoods(const PlanningData& data) {
    std::set<GoodsKey> needed;
    std::vector<const GoodsKey*> exploded;
    const auto add = [&](const GoodsKey& goods) {
        if (const auto [place, isNew] = needed.insert(goods); isNew) exploded.push_back(&*place);
    };
    for (const OpenOrder& order : data.orders) {
        for (const PlanningData::Quantity& line : order.lines) add(line.goods);
    }
    while (!exploded.empty()) {
        const auto norm = data.norms.find(*exploded.back());
        exploded.pop_back();
        if (norm == data.norms.end()) continue;
        for (const PlanningData::Quantity& substrate : norm->second) add(substrate.goods);
    }
    std::map<std::string, std::vector<std::string>> byWarehouse;
    for (const GoodsKey& goods : needed) byWarehouse[goods.warehouse].push_back(goods.index);
    return byWarehouse;
}

/// The whole stock, reservations included: the reserving orders are walked too, and take their share in turn.
void readGoods(PlanningData& data) {
    using namespace towar;
    for (const auto& [warehouse, indexes] : neededGoods(data)) {
        const Query goods = from(table).where(SPICHRZ == warehouse && oneOf(INDEX, indexes) && TOWAR == true);
        // In one statement: paging would look for every item again for each page.
        for (const Row& row : goods.only({SPICHRZ, INDEX, NAZWA, JM, STAN}).all()) {
            data.goods.try_emplace(GoodsKey::of(row), row[NAZWA], row[JM], row[STAN]);
        }
    }
}

}  // namespace

PlanningData readPlanningData() {
    const Query norms =
        from(normyp::table).where(linkedTo(from(produkt::table), {normyp::PR_SPICHRZ, normyp::PR_INDEX}));

    PlanningData data{.orders = readOrders()};
    for (const Row& row : norms.rows()) {
        data.norms[GoodsKey::productOf(row)].push_back({GoodsKey::substrateOf(row), row[normyp::ILOSC]});
    }
    readGoods(data);
    return data;
}

std::vector<Requirement> planRequirements(const PlanningData& data, const PlanningOptions& options) {
    return Planner(data, options).run();
}

int requirementDecimals() {
    return std::max(settings().IloscIMPP, settings().ProdukcjaIMPP);
}

}  // namespace sp
