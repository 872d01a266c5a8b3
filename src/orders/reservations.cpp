/*
 * Finds the order lines that hold one item in reserve and shows them in a modal grid. The data is
 * read once, in `init`, before any control is built, because an empty result ends the dialog
 * there. Two queries are joined in memory by document key.
 */
#include "orders/reservations.h"

#include <map>

#include "data/order_tables.h"
#include "data/settings.h"
#include "navigation/goods.h"
#include "platform/values/text.h"

namespace sp {

Rezerwacja::Rezerwacja(GoodsKey goods)
    : OknoModalne("Rezerwacje towaru " + text::trim(goods.index) + " z spichrzu " + text::trim(goods.warehouse),
                  {390, 500}),
      goods_(std::move(goods)) {}

std::vector<Rezerwacja::Reserved> Rezerwacja::readReservations() const {
    const Query reserving = from(zamowd::table).where(zamowd::ZREALIZ == false && zamowd::ZAREZERW == true);
    const Query lines = from(zamowt::table).where(goods_.matches() && zamowt::ILOSC != 0);

    std::map<DocumentKey, std::string> customers;
    for (const Row& order : reserving.where(linkedTo(lines, byDocumentKey())).rows())
        customers[DocumentKey::of(order)] = text::trim(order[zamowd::NAZWA_SKR]);

    std::vector<Reserved> found;
    // `operator[]` gives an empty name if the first read did not return the line's order, as when
    // that order began to reserve between the two reads.
    for (const Row& line : lines.where(linkedTo(reserving, byDocumentKey())).rows())
        found.push_back({customers[DocumentKey::of(line)], line[zamowt::ILOSC]});
    return found;
}

bool Rezerwacja::init() {
    std::vector<Reserved> reservations = readReservations();
    if (reservations.empty()) return false;

    // The width grows with the decimals: 3 of them make the column 15 wide.
    const int decimals = settings().IloscIMPP;
    przegladarka_.setColumns({
        {"Kontrahent", 20, &Reserved::customer},
        {"Ilość", 12 + decimals, &Reserved::quantity, {.decimals = decimals}},
    });
    przegladarka_.setRows(std::move(reservations));
    form().place(przegladarka_, {10, 45, 370, 445});
    addButtons({{"OK", Icon::Ok, Key::Escape, [this] { destroy(); }}});
    return true;
}

void navigation::showReservations(const GoodsKey& goods) {
    open<Rezerwacja>(goods);
}

}  // namespace sp
