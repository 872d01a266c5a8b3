#pragma once

// The current warehouse, as lists of goods select and name it.

#include "data/goods_tables.h"
#include "data/settings.h"
#include "platform/storage/query.h"
#include "platform/values/text.h"

namespace sp {

/// By index.
inline Query goodsOfCurrentWarehouse() {
    return from(towar::table).where(towar::SPICHRZ == settings().cDomyslnySpichrz).orderBy({towar::INDEX});
}

/// "01 Główny".
inline std::string currentWarehouseName() {
    return text::trim(settings().cDomyslnySpichrz) + " " + settings().cDomyslnySpichrzNazwa;
}

/// What follows the first words of a goods picker's title.
inline std::string pickerTitleEnding(bool everything) {
    return " [Spichrz " + currentWarehouseName() + " - " +
           (everything ? "wszystkie pozycje" : "tylko dostępne pozycje") + "]";
}

}  // namespace sp
