/*
 * Defines the tables of currencies and exchange rates; a rate is keyed by currency and table date
 * together.
 */
#include "data/currency_tables.h"

namespace sp {

const Table waluty::table({
    .name = "WALUTY",
    .fields = {WALUTA, NAZWA},
    .orders = {{"KEY", {WALUTA}, true}},
});

const Table kursy::table({
    .name = "KURSY",
    .fields = {WALUTA, TABELA_D, TABELA, KURS},
    .orders = {{"KEY", {WALUTA, TABELA_D}, true}, {"DATE", {TABELA_D}}},
});

}  // namespace sp
