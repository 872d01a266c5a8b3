#include "data/order_tables.h"

namespace sp {

const Table zamowd::table({
    .name = "ZAMOWD",
    .fields = {ROK,    SYMBOL,   MIESIAC, NUMER,   DATA_DOK,  NAZWA_SKR, NAZWA_PEL, ADRES,   KOD,
               MIASTO, KRAJ,     NIP,     NIP_KOD, TYP_FAKT,  NR_ZAM_K,  CENA_BRT,  WALUTA,  KURS,
               TABELA, TABELA_D, ZAPLATA, TERMIN,  WARTOSC_D, ZREALIZ,   UWAGI,     ZAREZERW},
    .orders = {{"KEY", {ROK, SYMBOL, MIESIAC, NUMER}, true},
               {"DATE", {DATA_DOK}},
               {"CUSTOMER", {NAZWA_SKR}},
               {"TERM", {TERMIN}},
               {"OPEN", {ZREALIZ, TERMIN}},
               {"SYMBOL", {SYMBOL}}},
});

const Table zamowt::table({
    .name = "ZAMOWT",
    .fields = {ROK, SYMBOL, MIESIAC, NUMER, SPICHRZ, INDEX, NAZWA, OPIS, JM, SWW, ILOSC, CENA, RABAT, STAWKAVAT},
    .orders = {{"DOCUMENT", {ROK, SYMBOL, MIESIAC, NUMER}}, {"GOODS", {SPICHRZ, INDEX}}},
});

const Table zaliczk::table({
    .name = "ZALICZK",
    .fields = {ROK, SYMBOL, MIESIAC, NUMER, DATA_ZAL, ZALICZKA, STAWKAVAT, STAWKAVATM, ZAPLATA, UWAGI, FZ_ROK,
               FZ_SYMBOL, FZ_MIESIAC, FZ_NUMER},
    .orders = {{"DOCUMENT", {ROK, SYMBOL, MIESIAC, NUMER}},
               {"INVOICE", {FZ_ROK, FZ_SYMBOL, FZ_MIESIAC, FZ_NUMER}},
               {"DATE", {DATA_ZAL}}},
});

const Table ofertad::table({
    .name = "OFERTAD",
    .fields = {ROK,    SYMBOL,   MIESIAC, NUMER,   DATA_DOK,  NAZWA_SKR, NAZWA_PEL, ADRES,  KOD,
               MIASTO, KRAJ,     NIP,     NIP_KOD, TYP_FAKT,  NR_ZAM_K,  CENA_BRT,  WALUTA, KURS,
               TABELA, TABELA_D, ZAPLATA, TERMIN,  WARTOSC_D, ZREALIZ,   UWAGI},
    .orders = {{"KEY", {ROK, SYMBOL, MIESIAC, NUMER}, true},
               {"DATE", {DATA_DOK}},
               {"CUSTOMER", {NAZWA_SKR}},
               {"TERM", {TERMIN}},
               {"OPEN", {ZREALIZ, TERMIN}},
               {"SYMBOL", {SYMBOL}}},
});

const Table ofertat::table({
    .name = "OFERTAT",
    .fields = {ROK, SYMBOL, MIESIAC, NUMER, SPICHRZ, INDEX, NAZWA, OPIS, JM, SWW, ILOSC, CENA, RABAT, STAWKAVAT},
    .orders = {{"DOCUMENT", {ROK, SYMBOL, MIESIAC, NUMER}}, {"GOODS", {SPICHRZ, INDEX}}},
});

}  // namespace sp
