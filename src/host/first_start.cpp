/*
 * Seeds a storage whose warehouse, unit and goods tables are all empty, and separately matches the
 * warehouse remembered by the workstation to one that the storage holds. The seeding runs in a
 * network section and a transaction, and returns at once when it finds a row in one of those
 * tables.
 */
#include "host/first_start.h"

#include "data/codes.h"
#include "data/goods_tables.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "platform/storage/storage.h"
#include "suite/registers/dictionaries.h"

namespace sp {
namespace {

// A single row in one of the three tables is enough to make the firm count as not new.
bool isNewFirm() {
    return !from(spichrz::table).exists() && !from(jm::table).exists() && !from(towar::table).exists();
}

void addUnit(const char* name, bool wholeOnly) {
    Row unit(jm::table);
    unit[jm::NAZWA] = name;
    unit[jm::KONTROLA_I] = wholeOnly;
    append(unit);
}

}  // namespace

void setUpNewFirm() {
    if (!isNewFirm()) return;
    const Lock section = SekcjaSieciowa::wejdz("Zakładanie firmy");
    // Declared after the lock, so it is destroyed before the lock is released; the early return
    // below leaves it uncommitted.
    Transaction transaction;
    // Another workstation may have started at the same moment.
    if (!isNewFirm()) return;

    for (const char* name : {"szt.", "kpl.", "opak."}) addUnit(name, true);
    for (const char* name : {"kg", "t", "l", "m", "m2", "m3", "godz.", "usł."}) addUnit(name, false);

    Row warehouse(spichrz::table);
    warehouse[spichrz::SPICHRZ] = "GŁ";
    warehouse[spichrz::OPIS] = "Spichrz główny";
    warehouse[spichrz::TYP] = warehouse_kind::goodsAndServices;
    warehouse[spichrz::JM] = "szt.";
    append(warehouse);

    seedPaymentAndTransportForms();
    transaction.commit();
}

void settleDefaultWarehouse() {
    auto found = findWarehouse(settings().cDomyslnySpichrz);
    if (!found) found = from(spichrz::table).first();
    // With no warehouse at all, the fields of an empty row replace the remembered ones.
    const Row warehouse = found.value_or(Row(spichrz::table));
    changeSettings([&](Settings& values) {
        values.cDomyslnySpichrz = warehouse[spichrz::SPICHRZ];
        values.cDomyslnySpichrzNazwa = warehouse[spichrz::OPIS];
        values.nDomyslnySpichrzTyp = warehouse[spichrz::TYP];
    });
}

}  // namespace sp
