/*
 * Defines the tables of warehouses, units, goods and TOWARS. Goods point to a warehouse by code
 * and to a unit by name, and TOWARS points to goods by warehouse and index.
 */
#include "data/goods_tables.h"

#include "platform/storage/row.h"
#include "platform/values/text.h"

namespace sp {

namespace {

// Zero-padding makes text order follow numeric order: 7 comes before 12, where plain text would
// put 12 first. A blank index, or one with any other character such as 12A, gives an empty string.
Value numericIndex(const Row& goods) {
    const std::string index = text::trim(goods[towar::INDEX]);
    return !index.empty() && text::allDigits(index) ? text::padLeft(index, width::index, '0') : std::string();
}

}  // namespace

const Table spichrz::table({
    .name = "SPICHRZ",
    .fields = {SPICHRZ, OPIS, TYP, MARZA, JM, SCHEMATKS},
    .orders = {{"KEY", {SPICHRZ}, true}, {"DESCRIPTION", {OPIS}}},
});

const Table jm::table({
    .name = "JM",
    .fields = {NAZWA, KONTROLA_I, IMPP},
    .orders = {{"KEY", {NAZWA}, true}},
});

// INDEX_NR in the NUMBER order is computed by numericIndex, so it is not among the fields.
const Table towar::table({
    .name = "TOWAR",
    .fields = {SPICHRZ,  INDEX,    NAZWA, OPIS_T, JM,      SWW,   TOWAR, STAWKAVAT, CENA, CENA2, CENA3,    CENA4,
               CENA_ZAK, CENA_WAZ, MARZA, STAN,   REZERWA, MINIM, LIMIT, WAGA,      OPIS, EAN13, SCHEMATKS},
    .orders = {{"KEY", {SPICHRZ, INDEX}, true},
               {"NAME", {SPICHRZ, NAZWA}},
               {"NUMBER", {SPICHRZ, INDEX_NR}},
               {"KIND", {SPICHRZ, TOWAR, INDEX}},
               {"ENTRY", {SPICHRZ}},
               {"ALL_INDEXES", {INDEX}},
               {"ALL_NAMES", {NAZWA}},
               {"BARCODE", {EAN13}},
               {"UNIT", {JM}}},
    .computed = {{INDEX_NR, numericIndex}},
});

const Table towars::table({
    .name = "TOWARS",
    .fields = {FUNKCJA, TOWAR, SPICHRZ, INDEX},
    .orders = {{"KEY", {FUNKCJA}, true}, {"GOODS", {SPICHRZ, INDEX}}},
});

}  // namespace sp
