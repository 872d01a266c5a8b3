/*
 * Finds headers, lines, goods, warehouses and customers by key. For documents, the symbol in the
 * key first picks the table and the rest of the key then picks the rows. The find functions return
 * nothing for an absent row, while the require functions build on them and throw a message for the
 * user. Functions that can give many rows return a Query, which the caller may narrow further.
 */
#include "data/lookups.h"

#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/goods_tables.h"
#include "data/order_tables.h"
#include "data/settings.h"
#include "platform/values/failure.h"

namespace sp {

const Table& headerTable(const Symbol& symbol) {
    if (symbol.in(symbols::orders)) return zamowd::table;
    // A symbol that is neither an order nor an offer falls through to OBROTYD, even an unknown
    // one.
    return symbol.in(symbols::offers) ? ofertad::table : obrotyd::table;
}

const Table& lineTable(const Symbol& symbol) {
    if (symbol.in(symbols::orders)) return zamowt::table;
    return symbol.in(symbols::offers) ? ofertat::table : obrotyt::table;
}

std::optional<Row> findHeader(const DocumentKey& key) {
    return from(headerTable(key.symbol)).where(key.matches()).first();
}

Row requireHeader(const DocumentKey& key) {
    auto header = findHeader(key);
    if (!header) throw Failure("Nie znaleziono dokumentu " + key.fullNumber() + ".");
    return std::move(*header);
}

Query linesOf(const DocumentKey& key) {
    return from(lineTable(key.symbol)).where(key.matches());
}

Query correctionsOf(const DocumentKey& key) {
    // Corrections are looked for in OBROTYD whatever the symbol of the key.
    return from(obrotyd::table).where(key.matchesAsCorrected());
}

Query advancesOf(const DocumentKey& order) {
    // An advance carries the key of its order in its own key fields; its invoice is matched by
    // matchesAsInvoice.
    return from(zaliczk::table).where(order.matches());
}

std::optional<Row> findGoods(const GoodsKey& key) {
    return from(towar::table).where(key.matches()).first();
}

Row requireGoods(const GoodsKey& key) {
    auto goods = findGoods(key);
    if (!goods) throw Failure("Nie znaleziono towaru \"" + key.index + "\" w spichrzu \"" + key.warehouse + "\".");
    return std::move(*goods);
}

std::optional<Row> findWarehouse(std::string_view code) {
    return from(spichrz::table).where(spichrz::SPICHRZ == std::string(code)).first();
}

std::optional<Row> findCustomer(std::string_view shortName) {
    return from(klient::table).where(klient::NAZWA_SKR == std::string(shortName)).first();
}

int quantityDecimals(std::string_view unit) {
    const auto row = from(jm::table).where(jm::NAZWA == std::string(unit)).first();
    // A unit that is not in the table is treated like one without control. A controlled unit with
    // IMPP 0 gives 0 decimals, not the general setting.
    return row && (*row)[jm::KONTROLA_I] ? (*row)[jm::IMPP] : settings().IloscIMPP;
}

}  // namespace sp
