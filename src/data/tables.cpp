/*
 * Gathers pointers to the table definitions into two lists, one for opening storage and one for
 * the tables divided by year. Each call builds a new vector, which the caller owns, while the
 * tables themselves are global objects that outlive it.
 */
#include "data/tables.h"

#include "data/currency_tables.h"
#include "data/customer_tables.h"
#include "data/document_tables.h"
#include "data/firm_tables.h"
#include "data/goods_tables.h"
#include "data/ledger_tables.h"
#include "data/order_tables.h"
#include "data/posting_tables.h"
#include "data/price_tables.h"
#include "data/production_tables.h"
#include "data/register_tables.h"
#include "data/stocktaking_tables.h"
#include "data/template_tables.h"

namespace sp {

// Nothing registers itself: a new table has to be added to this list by hand, or whoever goes by
// the list will not see it.
std::vector<const Table*> allTables() {
    return {
        &firma::table,    &ustawien::table,  &klient::table,  &klientg::table,  &waluty::table,   &kursy::table,
        &spichrz::table,  &jm::table,        &towar::table,   &towars::table,   &cennik::table,   &produkt::table,
        &normyp::table,   &obrotyd::table,   &obrotyt::table, &fakturao::table, &zamowd::table,   &zamowt::table,
        &zaliczk::table,  &ofertad::table,   &ofertat::table, &szablonf::table, &szablont::table, &abonr::table,
        &konta::table,    &schematks::table, &eksport::table, &remanent::table, &arkuszi::table,  &arkuszv::table,
        &srodki::table,   &wyposaz::table,   &klients::table, &przedst::table,  &formyzap::table, &formytr::table,
        &kontab::table,   &zalaczn::table,   &ksiega::table,  &ksiegav::table,  &rozrach::table,  &kasa::table,
        &przelewy::table, &noty::table,      &fiskal::table,
    };
}

// A subset of `allTables`. The line tables `obrotyt`, `zamowt` and `ofertat` are left out, so code
// that walks this list meets the headers only.
std::vector<const Table*> yearlyTables() {
    return {&obrotyd::table, &zamowd::table, &ofertad::table, &zaliczk::table};
}

}  // namespace sp
