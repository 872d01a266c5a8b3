#include "goods/special_goods.h"
#include "harness/bench.h"
#include "navigation/goods.h"

namespace sp::bench {
namespace {

void closeTop() {
    test::top().close();
}

/// Without it the statement would ask a question.
void provideAdvanceItem() {
    if (PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka, false)) return;
    test::act([] { PlanTowarowSpecjalnych::pobierz(PlanTowarowSpecjalnych::zaliczka); });
    test::answerYes("Nie został określony indeks");
    test::expectNotice("Utworzono nową pozycję");
}

/// The year's sold lines with their headers, through the headers' dates; `more` narrows the lines.
void readSales(Floor& floor, const std::string& more, std::vector<Floor::Argument> arguments = {}) {
    arguments.insert(arguments.begin(), {pierwszyDzienRoku(RokKsiegowy()), ostatniDzienRoku(RokKsiegowy())});
    floor.run(R"(SELECT d."SYMBOL", d."DATA_DOK", d."NAZWA_SKR", d."PRZED_HAND", d."FAKTURA", d."DATA_FAKT",
                        d."CENA_BRT", d."WALUTA", d."KURS", t."SPICHRZ", t."INDEX", t."NAZWA", t."JM", t."ILOSC",
                        t."CENA", t."RABAT", t."STAWKAVAT", t."CENA_WAZ", t."ILOSC_RZ", t."CENA_RZ", t."RABAT_RZ",
                        t."STAWKA_RZ"
                 FROM "OBROTYD" d CROSS JOIN "OBROTYT" t
                 WHERE t."ROK" = d."ROK" AND t."SYMBOL" = d."SYMBOL" AND t."MIESIAC" = d."MIESIAC"
                   AND t."NUMER" = d."NUMER" AND d."DATA_DOK" BETWEEN $1 AND $2
                   AND )" +
                  floor.unindexed(R"(d."SYMBOL")") + R"( IN ('WZ', 'FA', 'KWZ', 'KFA') )" + more,
              arguments);
}

const Work salesStatement(
    "sales_statement",
    [](Run& run) {
        provideAdvanceItem();
        run.measure([] { test::openWindow("RaportSprzedazy").tick("Od").tick("Do").key(Key::F2); }, closeTop);
    },
    [](Run& run, Floor& floor) { run.measure([&] { readSales(floor, R"(ORDER BY d."DATA_DOK", d."ID", t."ID")"); }); });

const Work abc(
    "abc", [](Run& run) { run.measure([] { test::openWindow("RaportABC"); }, closeTop); },
    [](Run& run, Floor& floor) {
        run.measure([&] { readSales(floor, R"(AND t."SPICHRZ" = $3)", {settings().cDomyslnySpichrz}); });
    });

const Work slowMoving(
    "slow_moving", [](Run& run) { run.measure([] { test::openWindow("RaportTerminarzaTowarow"); }, closeTop); },
    [](Run& run, Floor& floor) {
        const std::string receipts = R"("SYMBOL" IN ('PZ', 'KPZ', 'BO', 'PW', 'MM+', 'PR', 'RR', 'KRR'))";
        const std::string warehouse = settings().cDomyslnySpichrz;
        const Date day = today();
        // Through the order of the warehouse's lines by date, as the program reads them: the few after the day, and
        // the others newest first.
        run.measure([&] {
            floor.run(R"(SELECT "SYMBOL", "INDEX", "ILOSC" FROM "OBROTYT" WHERE "SPICHRZ" = $1 AND "DATA_DOK" > $2)",
                      {warehouse, day});
            floor.run(R"(SELECT "INDEX", "NAZWA", "LIMIT", "STAN" FROM "TOWAR"
                         WHERE "SPICHRZ" = $1 AND "TOWAR" = 1 AND "STAN" > 0 ORDER BY "INDEX")",
                      {warehouse});
            floor.run(R"(SELECT "ROK", "SYMBOL", "MIESIAC", "NUMER", "DATA_DOK", "CENA_BRT", "WALUTA", "KURS"
                         FROM "OBROTYD" WHERE )" +
                      receipts);
            // Newest first, as the stock is matched with the latest receipts.
            floor.run(R"(SELECT "ROK", "SYMBOL", "MIESIAC", "NUMER", "INDEX", "DATA_DOK", "ILOSC", "ILOSC_RZ",
                                "CENA_RZ", "RABAT_RZ", "STAWKAVAT"
                         FROM "OBROTYT" WHERE "SPICHRZ" = $1 AND "DATA_DOK" <= $2 AND ("DATA_DOK" > $3 OR )" +
                          receipts + R"() ORDER BY "DATA_DOK" DESC, "ID" DESC)",
                      {warehouse, day, day - 366});
        });
    });

/// The sold item with the history nearest to fifty lines among a sample, so that both firms show about as many.
GoodsKey typicalItem() {
    using namespace obrotyt;
    std::map<std::int64_t, GoodsKey> byDistance;
    for (const Row& sold : from(table).where(SYMBOL == "WZ").reversed().page(0, 100)) {
        const GoodsKey goods = GoodsKey::of(sold);
        byDistance[std::abs(from(table).where(goods.matches()).count() - 50)] = goods;
    }
    return byDistance.begin()->second;
}

const Work itemHistory("item_history", [](Run& run) {
    const GoodsKey goods = typicalItem();
    run.measure([&] { test::act([&] { navigation::showTurnoverHistory(goods); }); }, closeTop);
});

}  // namespace
}  // namespace sp::bench
