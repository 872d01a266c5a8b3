#include "orders/requirements.h"

#include <algorithm>
#include <map>

#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "data/production_tables.h"
#include "data/settings.h"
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

    /// Takes the earliest first, and answers how much came from where.
    std::string zdejmijZeStanu(Decimal quantity, Date date) {
        std::string origins;
        for (Entry& entry : entries_) {
            if (quantity.isZero() || entry.date > date) break;
            if (entry.quantity <= 0) continue;
            const Decimal taken = std::min(entry.quantity, quantity);
            entry.quantity -= taken;
            quantity -= taken;
            appendPiece(origins, taken.fixed(settings().IloscIMPP, ',') + " z " + entry.origin);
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

class Planner {
public:
    Planner(const PlanningData& data, const PlanningOptions& options) : data_(data), options_(options) {}

    std::vector<Requirement> run() && {
        for (const OpenOrder& order : data_.orders) {
            const std::string name = "zamówienia " + FunkcjeSpichrzu::numerZamowienia(order.key);
            for (const auto& [goods, quantity] : order.lines) {
                if (order.key.symbol == "ZO") zglosZapotrzebowanie(order, goods, quantity, name);
                if (order.key.symbol == "ZD") wezTowar(goods).dodajDostawe(order.due, quantity, name);
            }
        }
        std::ranges::sort(rows_, comesBefore);
        return std::move(rows_);
    }

private:
    Supplies& wezTowar(const GoodsKey& goods) {
        if (const auto known = supplies_.find(goods); known != supplies_.end()) return known->second;
        const auto item = data_.goods.find(goods);
        return supplies_.emplace(goods, item == data_.goods.end() ? Decimal(0) : item->second.stock).first->second;
    }

    void zglosZapotrzebowanie(const OpenOrder& order, const GoodsKey& goods, Decimal need, const std::string& purpose) {
        Supplies& supplies = wezTowar(goods);
        const Decimal taken = std::min(need, supplies.dostepnyStan(order.due));
        if (!taken.isZero()) {
            const std::string origins = supplies.zdejmijZeStanu(taken, order.due);
            dodajZapotrzebowanie(order, goods, taken, Source::Stock,
                                 "z " + need.toString(',') + " [" + origins + "] do " + purpose);
        }
        const Decimal rest = need - taken;
        if (rest <= 0) return;
        const Source source = explode(order, goods, rest, purpose) ? Source::Production : Source::Purchase;
        dodajZapotrzebowanie(order, goods, rest, source, "do " + purpose);
    }

    /// False for an item without a norm, and for one that is needed to produce itself.
    bool explode(const OpenOrder& order, const GoodsKey& product, Decimal quantity, const std::string& purpose) {
        const auto norm = data_.norms.find(product);
        if (norm == data_.norms.end() || std::ranges::count(beingProduced_, product) > 0) return false;

        const std::string production = "produkcji " + quantity.fixed(settings().ProdukcjaIMPP, ',') + " jm. " +
                                       text::trim(product.index) + " do " + purpose;
        beingProduced_.push_back(product);
        for (const auto& [substrate, perUnit] : norm->second) {
            zglosZapotrzebowanie(order, substrate, perUnit * quantity, production);
        }
        beingProduced_.pop_back();
        return true;
    }

    void dodajZapotrzebowanie(const OpenOrder& order, const GoodsKey& goods, Decimal quantity, Source source,
                              const std::string& description) {
        const auto item = data_.goods.find(goods);
        if (item == data_.goods.end() || (options_.only && order.key != *options_.only)) return;

        const Date date = options_.lDaty ? order.due : Date();
        const std::string customer = options_.lKontrahenci ? order.customer : "";
        const auto [place, isNew] = places_.try_emplace({date, customer, &item->second, source}, rows_.size());
        if (isNew) rows_.push_back({date, customer, goods, source, item->second.name, item->second.unit});

        Requirement& row = rows_[place->second];
        row.quantity += quantity;
        appendPiece(row.requiredBy,
                    quantity.fixed(requirementDecimals(), ',') + " " + text::trim(row.unit) + " " + description);
    }

    const PlanningData& data_;
    const PlanningOptions& options_;
    std::unordered_map<GoodsKey, Supplies> supplies_;
    std::vector<GoodsKey> beingProduced_;
    std::vector<Requirement> rows_;
    /// Where in `rows_` each group is.
    std::map<std::tuple<Date, std::string, const PlanningData::Goods*, Source>, std::size_t> places_;
};

std::vector<OpenOrder> readOrders(const Query& headers, const Query& lines) {
    using namespace header;
    std::vector<OpenOrder> orders;
    std::unordered_map<DocumentKey, std::size_t> places;
    for (const Row& row : headers.orderBy({TERMIN}).only({ROK, SYMBOL, MIESIAC, NUMER, NAZWA_SKR}).rows()) {
        places.emplace(DocumentKey::of(row), orders.size());
        orders.push_back({DocumentKey::of(row), row[TERMIN], row[NAZWA_SKR]});
    }
    for (const Row& row : lines.only({ROK, SYMBOL, MIESIAC, NUMER, line::SPICHRZ, line::INDEX, line::ILOSC}).rows()) {
        // An order entered between the two reads waits for the next plan.
        const auto place = places.find(DocumentKey::of(row));
        if (place != places.end()) orders[place->second].lines.push_back({GoodsKey::of(row), row[line::ILOSC]});
    }
    return orders;
}

/// The whole stock, reservations included: the reserving orders are walked too, and take their share in turn.
void readGoods(const Condition& wanted, PlanningData& data) {
    using namespace towar;
    // In one statement: paging would look for every item again for each page.
    for (const Row& row : from(table).where(wanted && TOWAR == true).only({SPICHRZ, INDEX, NAZWA, JM, STAN}).all()) {
        data.goods.try_emplace(GoodsKey::of(row), row[NAZWA], row[JM], row[STAN]);
    }
}

}  // namespace

PlanningData readPlanningData() {
    const Query headers = from(zamowd::table).where(zamowd::ZREALIZ == false);
    const Query lines = from(zamowt::table).where(linkedTo(headers, byDocumentKey()));
    const Query norms =
        from(normyp::table).where(linkedTo(from(produkt::table), {normyp::PR_SPICHRZ, normyp::PR_INDEX}));

    PlanningData data{.orders = readOrders(headers, lines)};
    for (const Row& row : norms.rows()) {
        data.norms[GoodsKey::productOf(row)].push_back({GoodsKey::substrateOf(row), row[normyp::ILOSC]});
    }
    // The goods of the lines already read, rather than of the open orders' lines found again.
    std::map<std::string, std::vector<std::string>> ordered;
    for (const OpenOrder& order : data.orders) {
        for (const PlanningData::Quantity& line : order.lines)
            ordered[line.goods.warehouse].push_back(line.goods.index);
    }
    for (auto& [warehouse, indexes] : ordered) {
        std::ranges::sort(indexes);
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        readGoods(towar::SPICHRZ == warehouse && oneOf(towar::INDEX, indexes), data);
    }
    readGoods(linkedTo(from(normyp::table), {{towar::SPICHRZ, normyp::SU_SPICHRZ}, {towar::INDEX, normyp::SU_INDEX}}),
              data);
    return data;
}

std::vector<Requirement> planRequirements(const PlanningData& data, const PlanningOptions& options) {
    return Planner(data, options).run();
}

int requirementDecimals() {
    return std::max(settings().IloscIMPP, settings().ProdukcjaIMPP);
}

}  // namespace sp
