/*
 * Builds the template and subscription tables from the field constants of their header, with
 * orders that find a template's lines by its name or by their goods.
 */
#include "data/template_tables.h"

namespace sp {

const Table szablonf::table({
    .name = "SZABLONF",
    .fields = {NAZWA_SZ, CENA_BRT, TYP_FAKT, UWAGI},
    .orders = {{"KEY", {NAZWA_SZ}, true}},
});

const Table szablont::table({
    .name = "SZABLONT",
    .fields = {NAZWA_SZ, SPICHRZ, INDEX, NAZWA, JM, STAWKAVAT, ILOSC, CENA, RABAT},
    .orders = {{"TEMPLATE", {NAZWA_SZ}}, {"GOODS", {SPICHRZ, INDEX}}},
});

const Table abonr::table({
    .name = "ABONR",
    .fields = {NUMER, UWAGI},
    .orders = {{"KEY", {NUMER}, true}},
});

}  // namespace sp
