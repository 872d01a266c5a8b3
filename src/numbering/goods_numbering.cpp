/*
 * Both searches read a warehouse's goods in the order of `INDEX_NR` and rely on that being the
 * order of their values. One stops at the first gap, the other goes straight to the last row.
 */
#include "numbering/goods_numbering.h"

#include "data/goods_tables.h"
#include "platform/storage/storage.h"
#include "platform/values/text.h"

namespace sp::NumeracjaTowarow {
namespace {

Query numericIndexes(const std::string& warehouse) {
    return from(towar::table)
        .where(towar::SPICHRZ == warehouse && towar::INDEX_NR > std::string())
        .orderBy({towar::INDEX_NR})
        .only({towar::INDEX, towar::INDEX_NR});
}

Decimal valueOf(const Row& goods) {
    return Decimal::parse(goods[towar::INDEX_NR]).value();
}

std::string asIndex(Decimal number) {
    std::string index = number.toString();
    if (text::length(index) > width::index) throw Failure("Nie ma już kolejnego wolnego indeksu w tym spichrzu.");
    return index;
}

}  // namespace

std::string pierwszyWolny(const std::string& warehouse) {
    const bool onServer = xdlIsSqlTable();
    std::optional<Decimal> free;
    if (!onServer) free = 1;
    for (const Row& goods : numericIndexes(warehouse).rows()) {
        // On DBF "007" leaves "7" free.
        if (!onServer && text::trim(goods[towar::INDEX]).starts_with('0')) continue;
        const Decimal used = valueOf(goods);
        // With 1, 2 and 5 in use, `free` is 3 when 5 arrives, so 3 is the answer. On a server
        // `free` is empty until the first row: 5, 6 and 9 give 7.
        if (free && used > *free) break;
        free = used + 1;
    }
    return asIndex(free.value_or(1));
}

std::string kolejnyWolny(const std::string& warehouse) {
    const auto highest = numericIndexes(warehouse).last();
    // A warehouse without such indexes starts at 1.
    return asIndex(highest ? valueOf(*highest) + 1 : 1);
}

}  // namespace sp::NumeracjaTowarow
