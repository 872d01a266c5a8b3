/*
 * Describes the tables of orders, their advances and offers to the storage layer. Orders and
 * offers share their layouts: one helper builds a header declaration and another a line
 * declaration, and a table only supplies its name and any extra header fields. Lines and advances
 * repeat the document key of their header, and their DOCUMENT order finds them by it.
 */
#include "data/order_tables.h"

namespace sp {
namespace {

/// Orders and offers keep their headers alike: the customer and the terms, then what the table adds.
Table::Declaration headers(std::string_view name, std::initializer_list<AnyField> more) {
    using namespace header;
    // A field added here appears in both orders and offers.
    std::vector<AnyField> fields = {ROK,    SYMBOL, MIESIAC, NUMER,    DATA_DOK, NAZWA_SKR, NAZWA_PEL, ADRES,
                                    KOD,    MIASTO, KRAJ,    NIP,      NIP_KOD,  TYP_FAKT,  NR_ZAM_K,  CENA_BRT,
                                    WALUTA, KURS,   TABELA,  TABELA_D, ZAPLATA,  TERMIN,    WARTOSC_D, ZREALIZ};
    // A table's own fields come last, so they don't shift the shared ones.
    fields.insert(fields.end(), more);
    return {.name = name,
            .fields = std::move(fields),
            .orders = {{"KEY", {ROK, SYMBOL, MIESIAC, NUMER}, true},
                       {"DATE", {DATA_DOK}},
                       {"CUSTOMER", {NAZWA_SKR}},
                       {"TERM", {TERMIN}},
                       {"OPEN", {ZREALIZ, TERMIN}},
                       {"SYMBOL", {SYMBOL}}}};
}

/// The lines of an order or an offer.
Table::Declaration lines(std::string_view name) {
    using namespace line;
    // Neither order carries the flag that KEY has in the headers, as several lines share one
    // document key.
    return {
        .name = name,
        .fields = {ROK, SYMBOL, MIESIAC, NUMER, SPICHRZ, INDEX, NAZWA, OPIS, JM, SWW, ILOSC, CENA, RABAT, STAWKAVAT},
        .orders = {{"DOCUMENT", {ROK, SYMBOL, MIESIAC, NUMER}}, {"GOODS", {SPICHRZ, INDEX}}}};
}

}  // namespace

const Table zamowd::table(headers("ZAMOWD", {UWAGI, ZAREZERW}));

const Table zamowt::table(lines("ZAMOWT"));

// INVOICE leads back from an advance invoice to the advances it covers.
const Table zaliczk::table({
    .name = "ZALICZK",
    .fields = {ROK, SYMBOL, MIESIAC, NUMER, DATA_ZAL, ZALICZKA, STAWKAVAT, STAWKAVATM, ZAPLATA, UWAGI, FZ_ROK,
               FZ_SYMBOL, FZ_MIESIAC, FZ_NUMER},
    .orders = {{"DOCUMENT", {ROK, SYMBOL, MIESIAC, NUMER}},
               {"INVOICE", {FZ_ROK, FZ_SYMBOL, FZ_MIESIAC, FZ_NUMER}},
               {"DATE", {DATA_ZAL}}},
});

const Table ofertad::table(headers("OFERTAD", {UWAGI}));

const Table ofertat::table(lines("OFERTAT"));

}  // namespace sp
