#include "data/stocktaking_tables.h"
#include "harness/bench.h"

namespace sp::bench {
namespace {

Date halfAYearBack() {
    return today() - 183;
}

/// What any valuation must read: the goods, what moved after the day, and the receipts up to it, newest first, with the
/// terms of those whose headers have any: a correction's, or a purchase's in gross or foreign prices.
void readStock(Floor& floor, Date day) {
    floor.run(R"(SELECT "SPICHRZ", "INDEX", "NAZWA", "SWW", "EAN13", "JM", "STAWKAVAT", "CENA", "CENA_ZAK", "CENA_WAZ",
                        "MINIM", "MARZA", "STAN" FROM "TOWAR" WHERE "TOWAR" = 1)");
    floor.run(R"(SELECT "SYMBOL", "SPICHRZ", "INDEX", "ILOSC" FROM "OBROTYT" WHERE "DATA_DOK" > $1)", {day});
    floor.run(R"(SELECT "ROK", "SYMBOL", "MIESIAC", "NUMER", "DATA_DOK", "CENA_BRT", "WALUTA", "KURS", "KROK",
                        "KSYMBOL", "KMIESIAC", "KNUMER" FROM "OBROTYD"
                 WHERE "SYMBOL" IN ('KPZ', 'KRR') OR "SYMBOL" = 'PZ' AND ("CENA_BRT" = 1 OR "KURS" <> 0))");
    floor.run(R"(SELECT "ROK", "SYMBOL", "MIESIAC", "NUMER", "SPICHRZ", "INDEX", "ILOSC", "ILOSC_RZ", "CENA", "CENA_RZ",
                        "RABAT", "RABAT_RZ", "STAWKAVAT", "STAWKA_RZ"
                 FROM "OBROTYT"
                 WHERE "DATA_DOK" <= $1 AND "SYMBOL" IN ('PZ', 'KPZ', 'BO', 'PW', 'MM+', 'PR', 'RR', 'KRR')
                 ORDER BY "DATA_DOK" DESC, "ID" DESC)",
              {day});
}

const Work stockAtDate(
    "stock_at_date",
    [](Run& run) {
        run.measure(
            [] { test::openWindow("PlanStanowSpichrzowych").type("Na dzień", halfAYearBack().toString()).press("OK"); },
            [] { test::top().close(); });
    },
    [](Run& run, Floor& floor) { run.measure([&] { readStock(floor, halfAYearBack()); }); });

void prepare(test::Screen& sheet) {
    sheet.key(Key::F2);
    test::top().press("OK");
}

const Work prepareStocktaking(
    "prepare_stocktaking",
    [](Run& run) {
        test::Screen sheet = test::openWindow("PlanRemanentu");
        run.measure([&] { prepare(sheet); });
        sheet.close();
    },
    [](Run& run, Floor& floor) {
        // The sheet that the work itself has left.
        const std::vector<Row> rows = from(remanent::table).all();
        run.measure([&] {
            readStock(floor, today());
            floor.transaction([&] {
                floor.run(R"(DELETE FROM "REMANENT")");
                floor.insert(rows);
            });
        });
    });

}  // namespace
}  // namespace sp::bench
