/*
 * Measures opening the list of orders and making the requirements plan. The plan and its floor
 * both start from provideOpenOrders, so that they work on the same number of open orders. The
 * floor replaces the window with two joined reads.
 */
#include "harness/bench.h"

namespace sp::bench {
namespace {

constexpr int plannedOrders = 500;

void closeTop() {
    test::top().close();
}

/// Brings the open orders to that number, with copies of the firm's own, due over the coming month.
void provideOpenOrders() {
    using namespace zamowd;
    // Read before anything is changed, newest first. The firm must have at least one order,
    // because the loop below divides by the number of models.
    const std::vector<Row> models = from(table).reversed().page(0, plannedOrders);
    Transaction step;
    // Closes every order that is still open, so that a second call again leaves just the new ones
    // open.
    updateAll(from(table).where(ZREALIZ == false), [](Row& order) { order[ZREALIZ] = true; });
    for (int i = 0; i < plannedOrders; ++i) {
        // Fewer models are used in turn: with 120 of them, order 120 copies model 0 again.
        Row order = models[i % models.size()];
        // The lines must be read before the new key overwrites the model's own in the order.
        std::vector<Row> lines = linesOf(DocumentKey::of(order)).all();
        // Asked anew in each pass, after the order before it has been appended, so that the
        // numbers do not collide.
        const DocumentKey key{RokKsiegowy() + 1, order[SYMBOL], 0, from(table).nextFree(NUMER)};
        key.writeTo(order);
        order[DATA_DOK] = pierwszyDzienRoku(key.year);
        // Order 0 is due today, order 29 in 29 days, and order 30 today again.
        order[TERMIN] = today() + i % 30;
        order[ZREALIZ] = order[ZAREZERW] = false;
        append(order);
        for (Row& line : lines) key.writeTo(line);
        appendAll(lines);
    }
    step.commit();
}

const Work openOrders("open_orders", [](Run& run) { run.measure([] { test::openWindow("PlanZamowien"); }, closeTop); });

const Work requirementsPlan(
    "requirements_plan",
    [](Run& run) {
        provideOpenOrders();
        test::Screen options = test::openWindow("PlanZapotrzebowania");
        run.measure([&] { options.press("Utwórz"); },
                    [&] {
                        // Leaves the finished plan for a new options window, and points `options`
                        // at it for the next press.
                        test::top().press("Nowy");
                        options = test::top();
                    });
    },
    [](Run& run, Floor& floor) {
        provideOpenOrders();
        run.measure([&] {
            floor.run(R"(SELECT d."ROK", d."SYMBOL", d."MIESIAC", d."NUMER", d."TERMIN", d."NAZWA_SKR", t."SPICHRZ",
                                t."INDEX", t."ILOSC", g."NAZWA", g."JM", g."STAN", g."TOWAR"
                         FROM "ZAMOWD" d CROSS JOIN "ZAMOWT" t CROSS JOIN "TOWAR" g
                         WHERE d."ZREALIZ" = $1 AND t."ROK" = d."ROK" AND t."SYMBOL" = d."SYMBOL"
                           AND t."MIESIAC" = d."MIESIAC" AND t."NUMER" = d."NUMER"
                           AND g."SPICHRZ" = t."SPICHRZ" AND g."INDEX" = t."INDEX"
                         ORDER BY d."TERMIN", d."ID", t."ID")",
                      {0});
            floor.run(R"(SELECT n.*, g."NAZWA", g."JM", g."STAN", g."TOWAR" FROM "NORMYP" n CROSS JOIN "TOWAR" g
                         WHERE g."SPICHRZ" = n."SU_SPICHRZ" AND g."INDEX" = n."SU_INDEX")");
        });
    });

}  // namespace
}  // namespace sp::bench
