/*
 * Defines the ledger, settlement, cash, transfer, note and fiscal tables, each from its name, its
 * fields and, for all but the transfers, its indexes. The qualified name of each table opens its
 * namespace to the initializer, so a bare NETTO or DATA means the field of that table. The fields
 * are constexpr and therefore ready before any of these tables is built.
 */
#include "data/ledger_tables.h"

namespace sp {

const Table ksiega::table({"KSIEGA",
                           {NUMER_DOK, DOKUMENT, DATA,   DATA_FAKT, DATA_VAT, DATA_KS, NAZWA_SKR, NAZWA_PEL, ADRES,
                            KOD,       MIASTO,   KRAJ,   NIP,       NIP_KOD,  KONTO,   REJESTR,   TYP_FAKT,  KOLUMNA,
                            NETTO,     VAT,      BRUTTO, WALUTA,    KURS,     TABELA,  TABELA_D,  OPIS,      NOTATKI},
                           {{"NUMER_DOK", {NUMER_DOK}}, {"DOKUMENT", {DOKUMENT}}, {"NAZWA_SKR", {NAZWA_SKR}}}});

// An entry has a row here for each VAT rate, and the index on WPIS gathers them.
const Table ksiegav::table({"KSIEGAV", {WPIS, STAWKAVAT, NETTO, VAT}, {{"WPIS", {WPIS}}}});

// WPIS leads from a ledger entry to its settlement; a settlement on its own has 0 there.
const Table rozrach::table(
    {"ROZRACH",
     {NUMER_DOK, DOKUMENT, DATA, NAZWA_SKR, KONTO, REJESTR, BRUTTO, WALUTA, ZAPLACONO, ZAPLATA, TERMIN, WPIS, OPIS,
      NOTATKI},
     {{"NUMER_DOK", {NUMER_DOK}}, {"DOKUMENT", {DOKUMENT}}, {"NAZWA_SKR", {NAZWA_SKR}}, {"WPIS", {WPIS}}}});

// Year, symbol and number make the key together, so a KP and a KW of one year can both be number
// 1.
const Table kasa::table({"KASA",
                         {ROK, SYMBOL, NUMER, DATA, NAZWA_SKR, NUMER_DOK, KWOTA, OPIS},
                         {{"NUMER", {ROK, SYMBOL, NUMER}, true}}});

const Table przelewy::table({"PRZELEWY",
                             {DATA, ZLEC, ZLEC_KONTO, ODB, ODB_KONTO, KWOTA, TYTULEM, PODZIELONA, VAT, NIP}});

const Table noty::table({"NOTY",
                         {ROK, NUMER, DATA, NAZWA_SKR, KOREKTA, FAKTURA, DATA_FAKT, DATA_DOK, BYLO, POWINNO},
                         {{"NUMER", {ROK, NUMER}, true}}});

const Table fiskal::table({"FISKAL", {NUMER, PARAGON, DATA, DOKUMENT, BRUTTO, TRESC}, {{"NUMER", {NUMER}, true}}});

}  // namespace sp
