/*
 * Lays out the ledger accounts, the posting schemes and the records for export, each with the
 * orders in which its rows can be searched.
 */
#include "data/posting_tables.h"

namespace sp {

// Both orders begin with the year, so account 201 of 2023 and account 201 of 2024 are separate
// rows and a listing stays within one year.
const Table konta::table({
    .name = "KONTA",
    .fields = {ROK, KONTO, NAZWA, TYP_FAKT},
    .orders = {{"KEY", {ROK, KONTO}, true}, {"NAME", {ROK, NAZWA}}},
});

const Table schematks::table({
    .name = "SCHEMATKS",
    .fields = {KOD, NAZWA, DANE_XML},
    .orders = {{"KEY", {KOD}, true}, {"NAME", {NAZWA}}},
});

// No order is flagged as a key.
const Table eksport::table({
    .name = "EKSPORT",
    .fields = {SYMBOL,   NUMER_DOK, NAZWA_SKR, NAZWA_PEL, ADRES,   MIEJSCOWOS, KOD,      KRAJ,     NIP,       NIP_KOD,
               DATA_DOK, DATA_FAKT, DATA_DOST, L_FAKT,    LPARA,   LFISK,      CENA_BRT, FAKTURA,  WARTOSC_Z, FORMA_Z,
               TERMIN_Z, TYP_FAKT,  NOTATKI,   UWAGI,     WALUTA,  KURS,       TABELA,   TABELA_D, NETTO,     BRUTTO,
               VAT,      NETTO0,    NETTOZWOL, NETTO_NP,  NETTO22, VAT22,      NETTO12,  VAT12,    NETTO07,   VAT07,
               NETTO03,  VAT03,     NETTO81,   VAT81,     NETTO82, VAT82,      NETTO83,  VAT83,    NETTO84,   VAT84},
    .orders = {{"NUMBER", {NUMER_DOK}}, {"CUSTOMER", {NAZWA_SKR}}, {"DATE", {DATA_DOK}}},
});

}  // namespace sp
