/*
 * Defines the tables of customers and customer groups, linked by the group code GRUPA_K.
 */
#include "data/customer_tables.h"

namespace sp {

// The short name alone is the key. The full name, tax number, town and group only give further
// orders to read the customers in.
const Table klient::table({
    .name = "KLIENT",
    .fields = {NAZWA_SKR, NAZWA_PEL,  ADRES,    KOD,       MIASTO,    KRAJ,    NIP,      NIP_KOD,    TELEFON,
               EMAIL,     OSOBA_FAKT, GRUPA_K,  RABAT,     PREF_CENA, BLOKADA, INCYDENT, PRZED_HAND, WALUTA,
               ZAPLATA,   TRANSPORT,  KONTO_KS, LTYP_FAKT, TYP_FAKT,  P_KONTO, BANK,     KONTO,      UWAGI},
    .orders = {{"KEY", {NAZWA_SKR}, true},
               {"NAME", {NAZWA_PEL}},
               {"TAX_NUMBER", {NIP}},
               {"TOWN", {MIASTO}},
               {"GROUP", {GRUPA_K}}},
});

const Table klientg::table({
    .name = "KLIENTG",
    .fields = {GRUPA_K, OPIS},
    .orders = {{"KEY", {GRUPA_K}, true}},
});

}  // namespace sp
