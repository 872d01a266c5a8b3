/*
 * Measures giving out the next document and invoice numbers, and repricing a whole warehouse. The
 * repricing row goes through the program's own ustalMarze, while its floor writes the same two
 * fields with plain statements. Both remember the goods first and restore them after the
 * measurement.
 */
#include "numbering/numbering.h"

#include "core/markup.h"
#include "harness/bench.h"

namespace sp::bench {
namespace {

const Work nextDocument("next_document_number", [](Run& run) { run.measure([] { nextDocumentKey("WZ", today()); }); });

const Work nextInvoice("next_invoice_number", [](Run& run) { run.measure([] { nextInvoiceNumber("FA", today()); }); });

Query currentGoods() {
    return from(towar::table).where(towar::SPICHRZ == settings().cDomyslnySpichrz);
}

// Each repeat has another markup, so that every row is written. The prices are put back for the other rows.
const Work repriceWarehouse(
    "reprice_warehouse",
    [](Run& run) {
        std::map<RowId, Row> before;
        // Kept by record id, so that the restoring below finds each item's old row whatever order
        // the query gives.
        for (const Row& item : currentGoods().rows()) before.emplace(item.id(), item);
        Decimal markup = 100;
        // The first repeat uses 101, the next 102, and so on.
        test::act([&] { run.measure([&] { ustalMarze(settings().cDomyslnySpichrz, markup += 1); }); });
        updateAll(currentGoods(), [&](Row& item) { item.copy(before.at(item.id()), {towar::MARZA, towar::CENA}); });
    },
    [](Run& run, Floor& floor) {
        const std::vector<Row> before = currentGoods().all();
        std::vector<Row> goods = before;
        Decimal markup = 100;
        run.measure([&] {
            markup += 1;
            // Both fields get the same number, as the floor needs changed values and not a true
            // price.
            for (Row& item : goods) item[towar::MARZA] = item[towar::CENA] = markup;
            floor.transaction([&] {
                floor.run(R"(SELECT * FROM "TOWAR" WHERE "SPICHRZ" = $1)", {settings().cDomyslnySpichrz});
                floor.update(goods, {towar::MARZA, towar::CENA});
            });
        });
        floor.transaction([&] { floor.update(before, {towar::MARZA, towar::CENA}); });
    });

}  // namespace
}  // namespace sp::bench
