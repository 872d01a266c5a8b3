/*
 * Defines the stocktaking tables and two asset tables by listing their fields and sort orders; the
 * three sheets share one declaration and differ only in table name.
 */
#include "data/stocktaking_tables.h"

namespace sp {
namespace {

/// The three sheets keep the same columns and orders.
Table::Declaration sheetOf(std::string_view name) {
    using namespace sheet;
    // GOODS includes price and VAT rate, so rows of one index in one warehouse at 5.00 and 6.00
    // have different keys.
    return {.name = name,
            .fields = {SPICHRZ, INDEX, NAZWA, ILOSC, CENA, DATA, KATEGORIA, WSZYS_M, ILOSC_S, CENA_S, STAWKAVAT, NETTO,
                       VAT},
            .orders = {{"GOODS", {SPICHRZ, INDEX, CENA, STAWKAVAT}}, {"INDEXES", {INDEX}}, {"NAME", {NAZWA}}}};
}

}  // namespace

const Table remanent::table(sheetOf("REMANENT"));

const Table arkuszi::table(sheetOf("ARKUSZI"));

const Table arkuszv::table(sheetOf("ARKUSZV"));

const Table srodki::table({
    .name = "SRODKI",
    .fields = {NR_INWEN, NAZWA, WART_POCZ, DATA_LIK},
    .orders = {{"NUMBER", {NR_INWEN}}, {"NAME", {NAZWA}}},
});

const Table wyposaz::table({
    .name = "WYPOSAZ",
    .fields = {NAZWA, CENA, DATA_LIK},
    .orders = {{"NAME", {NAZWA}}},
});

}  // namespace sp
