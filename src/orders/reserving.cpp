/*
 * Adds an order's quantities to the reserved totals of its goods or takes them off. The
 * constructor sums, locks and changes the rows in memory; `store` writes them. Since the change is
 * a difference, running one direction twice would count the order twice.
 */
#include "orders/reserving.h"

#include <map>

#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/order_tables.h"
#include "platform/ui/dialogs.h"

namespace sp {

bool holdsReservation(const Row& order) {
    return order[zamowd::ZAREZERW] && !order[zamowd::ZREALIZ];
}

ReservationChange::ReservationChange(LockedRow& order, Direction direction) : order_(order), direction_(direction) {
    // In the order of their keys, so that two workstations never wait for each other.
    std::map<GoodsKey, Decimal> ordered;
    // Lines of the same item become one sum and one lock: 3 and 2 add or take off 5.
    for (const Row& row : linesOf(DocumentKey::of(order)).rows()) ordered[GoodsKey::of(row)] += row[zamowt::ILOSC];

    const bool reserves = direction == Direction::Reserve;
    OknoPostepu progress(std::ssize(ordered), reserves ? "Trwa rezerwowanie towarów zamówienia"
                                                       : "Trwa usuwanie rezerwowacji towarów zamówienia");
    for (const auto& [goods, quantity] : ordered) {
        if (const std::optional<Row> item = findGoods(goods)) {
            goods_.push_back(lock(*item));
            goods_.back()[towar::REZERWA] += reserves ? quantity : -quantity;
        }
        // Counted for skipped goods too, so the progress reaches its end.
        progress.zrob();
    }
}

void ReservationChange::store() {
    Transaction step;
    for (LockedRow& item : goods_) item.save();
    order_[zamowd::ZAREZERW] = direction_ == Direction::Reserve;
    order_.save();
    step.commit();
}

}  // namespace sp
