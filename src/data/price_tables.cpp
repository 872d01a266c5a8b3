/*
 * KEY starts with the item and so gathers its changes for all buyers; the other orders start with
 * the buyer.
 */
#include "data/price_tables.h"

namespace sp {

const Table cennik::table({
    .name = "CENNIK",
    .fields = {NAZWA_SKR, GRUPA_K, SPICHRZ, INDEX, CENA, TYP, CENA2, TYP2, CENA3, TYP3, CENA4, TYP4},
    .orders = {{"KEY", {SPICHRZ, INDEX, NAZWA_SKR, GRUPA_K}, true},
               {"CUSTOMER", {NAZWA_SKR, SPICHRZ, INDEX}},
               {"GROUP", {GRUPA_K, SPICHRZ, INDEX}}},
});

}  // namespace sp
