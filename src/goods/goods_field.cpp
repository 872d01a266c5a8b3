/*
 * Looks up goods and services by index within one warehouse, handing a copy of the same prepared
 * query to each lookup.
 */
#include "goods/goods_field.h"

#include "data/goods_tables.h"
#include "data/settings.h"

namespace sp {

PoleTowaru::PoleTowaru()
    : PolePrzegladarki({
          .title = "Towary",
          .rows = [rows = from(towar::table).where(towar::SPICHRZ == settings().cDomyslnySpichrz)] { return rows; },
          .key = towar::INDEX,
          .columns = {{"Indeks", width::index, towar::INDEX}},
      }) {}

}  // namespace sp
