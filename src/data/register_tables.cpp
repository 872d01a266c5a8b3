/*
 * Defines the small registers, which are looked up by a single field, except for attachments.
 */
#include "data/register_tables.h"

namespace sp {

const Table klients::table({"KLIENTS", {FUNKCJA, NAZWA_SKR}, {{"FUNKCJA", {FUNKCJA}, true}}});

const Table przedst::table({"PRZEDST", {PRZED_HAND, NAZWA}, {{"PRZED_HAND", {PRZED_HAND}, true}}});

const Table formyzap::table({"FORMYZAP", {ZAPLATA, DNI, CALOSC, RESZTA, DOKUMENT}, {{"ZAPLATA", {ZAPLATA}, true}}});

const Table formytr::table({"FORMYTR", {TRANSPORT, DNI}, {{"TRANSPORT", {TRANSPORT}, true}}});

const Table kontab::table({"KONTAB", {KONTO, BANK, SWIFT, DOMYSLNE, DOMYSL_VAT}, {{"KONTO", {KONTO}, true}}});

// The order isn't flagged as a key, unlike those above, so a record can have several attachments.
const Table zalaczn::table({"ZALACZN", {KATEGORIA, IDENT, NAZWA, PLIK, DATA}, {{"IDENT", {KATEGORIA, IDENT}}}});

}  // namespace sp
