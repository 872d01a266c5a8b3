#include "data/stocktaking_tables.h"

namespace sp {

const Table remanent::table({
    .name = "REMANENT",
    .fields = {SPICHRZ, INDEX, NAZWA, ILOSC, CENA, DATA, KATEGORIA, WSZYS_M, ILOSC_S, CENA_S, STAWKAVAT, NETTO, VAT},
    .orders = {{"GOODS", {SPICHRZ, INDEX, CENA, STAWKAVAT}}, {"INDEXES", {INDEX}}, {"NAME", {NAZWA}}},
});

const Table arkuszi::table({
    .name = "ARKUSZI",
    .fields = {SPICHRZ, INDEX, NAZWA, ILOSC, CENA, DATA, KATEGORIA, WSZYS_M, ILOSC_S, CENA_S, STAWKAVAT, NETTO, VAT},
    .orders = {{"GOODS", {SPICHRZ, INDEX, CENA, STAWKAVAT}}, {"INDEXES", {INDEX}}, {"NAME", {NAZWA}}},
});

const Table arkuszv::table({
    .name = "ARKUSZV",
    .fields = {SPICHRZ, INDEX, NAZWA, ILOSC, CENA, DATA, KATEGORIA, WSZYS_M, ILOSC_S, CENA_S, STAWKAVAT, NETTO, VAT},
    .orders = {{"GOODS", {SPICHRZ, INDEX, CENA, STAWKAVAT}}, {"INDEXES", {INDEX}}, {"NAME", {NAZWA}}},
});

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
