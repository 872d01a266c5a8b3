/*
 * Defines the tables of document headers, their lines and ready-made invoice remarks. A line
 * repeats the year, symbol, month and number of its header, and those four fields tie the two
 * tables together.
 */
#include "data/document_tables.h"

#include "data/invoice_numbers.h"

namespace sp {

// The FAKT_ fields from FAKT_SERIA to FAKT_WZOR used in the orders are absent from the field list,
// because they are computed by invoiceNumberFields(). SEQUENCE runs numbers through a whole month
// of a series, while THIRD_PART runs them separately for each FAKT_CZLON. CORRECTED starts with
// KNUMER, so ordinary documents gather at 0 and the corrections of one document stand together:
// those of number 15 from month 3 of 2024 share 15, 2024, its symbol and 3.
const Table obrotyd::table({
    .name = "OBROTYD",
    .fields = {ROK,      SYMBOL,    MIESIAC,   NUMER,     DATA_DOK,  NAZWA_SKR,  NAZWA_PEL,  ADRES,     KOD,
               MIASTO,   KRAJ,      NIP,       NIP_KOD,   TYP_FAKT,  NR_ZAM_K,   CENA_BRT,   WALUTA,    KURS,
               TABELA,   TABELA_D,  ZAPLATA,   TERMIN,    WARTOSC_D, ZREALIZ,    PRZED_HAND, DATA_DOST, LFAKT,
               LFAKT_SF, LPARA,     LFISK,     FAKTURA,   DATA_FAKT, FAKTURA_DN, FAKTURA_MP, FAKTURAT,  FAKTURA_D,
               PARAGON,  DATA_PARA, WARTOSC_Z, WARTOSC_F, TRANSPORT, BANK,       KONTO,      SWIFT,     VOK,
               VOK_BANK, VOK_KONTO, VOK_SWIFT, OPIS,      POWOD_K,   STAN,       STAN_R,     SENDMAIL,  SM_INFO,
               KROK,     KSYMBOL,   KMIESIAC,  KNUMER,    PODZWO_T,  PODZWO_F},
    .orders = {{"KEY", {ROK, SYMBOL, MIESIAC, NUMER}, true},
               {"ENTRY", {ROK}},
               {"SYMBOL", {SYMBOL}},
               {"DATE", {DATA_DOK}},
               {"YEAR_DATE", {ROK, DATA_DOK}},
               {"CUSTOMER", {NAZWA_SKR, DATA_DOK}},
               {"YEAR_CUSTOMER", {ROK, NAZWA_SKR}},
               {"INVOICE", {FAKTURA}},
               {"INVOICE_DATE", {DATA_FAKT}},
               {"RECEIPT_DATE", {DATA_PARA}},
               {"INVOICE_NUMBER", {ROK, FAKT_ROK, FAKT_MIES, FAKT_NR}},
               {"SEQUENCE", {FAKT_SERIA, FAKT_ROK, FAKT_MIES, FAKT_NR}},
               {"THIRD_PART", {FAKT_SERIA, FAKT_ROK, FAKT_MIES, FAKT_CZLON, FAKT_NR}},
               {"FORMATS", {FAKT_WZOR}},
               {"CORRECTED", {KNUMER, KROK, KSYMBOL, KMIESIAC}},
               {"POSTING", {STAN}}},
    .computed = invoiceNumberFields(),
    .folderPerYear = ROK,
});

// DATA_DOK is repeated from the header so that the lines can be ordered by date within goods or a
// warehouse without reading headers.
const Table obrotyt::table({
    .name = "OBROTYT",
    .fields = {ROK,      SYMBOL,   MIESIAC, NUMER,    SPICHRZ,   INDEX,     NAZWA,    OPIS,
               JM,       SWW,      ILOSC,   CENA,     RABAT,     STAWKAVAT, DATA_DOK, CENA_ZAK,
               CENA_WAZ, ILOSC_RZ, CENA_RZ, RABAT_RZ, STAWKA_RZ, NAZWA_RZ,  OPIS_RZ},
    .orders = {{"DOCUMENT", {ROK, SYMBOL, MIESIAC, NUMER}},
               {"GOODS", {SPICHRZ, INDEX, DATA_DOK}},
               {"WAREHOUSE_DATE", {SPICHRZ, DATA_DOK}},
               {"DATE", {DATA_DOK}}},
});

const Table fakturao::table({
    .name = "FAKTURAO",
    .fields = {OPIS, OPIS_SKR, DOMYSLNY},
    .orders = {{"TEXT", {OPIS_SKR}}},
});

}  // namespace sp
