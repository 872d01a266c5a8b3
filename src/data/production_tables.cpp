/*
 * KEY runs from a product to its substrates, while SUBSTRATE runs the other way, from a substrate
 * to the products that take it.
 */
#include "data/production_tables.h"

namespace sp {

const Table produkt::table({
    .name = "PRODUKT",
    .fields = {PR_SPICHRZ, PR_INDEX, OPIS},
    .orders = {{"KEY", {PR_SPICHRZ, PR_INDEX}, true}, {"DESCRIPTION", {PR_SPICHRZ, OPIS}}},
});

const Table normyp::table({
    .name = "NORMYP",
    .fields = {PR_SPICHRZ, PR_INDEX, SU_SPICHRZ, SU_INDEX, ILOSC},
    .orders = {{"KEY", {PR_SPICHRZ, PR_INDEX, SU_SPICHRZ, SU_INDEX}, true}, {"SUBSTRATE", {SU_SPICHRZ, SU_INDEX}}},
});

}  // namespace sp
