/*
 * Defines the firm's own table, a single row without orders, and the settings table, keyed by
 * name.
 */
#include "data/firm_tables.h"

namespace sp {

const Table firma::table({
    .name = "FIRMA",
    .fields = {NAZWASKR, NAZWAPELNA, ULICA, NRDOMU, NRLOKALU, KOD, MIEJSCOWOS, NIP, SPI_KSF},
});

const Table ustawien::table({
    .name = "USTAWIEN",
    .fields = {KLUCZ, WARTOSC},
    .orders = {{"KEY", {KLUCZ}, true}},
});

}  // namespace sp
