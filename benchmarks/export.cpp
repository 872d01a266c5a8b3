/*
 * Times the export of one month's documents to a file, from staging them in the register to the
 * notice that the export is done. The floor lets the program stage the month once, keeps those
 * rows in memory, and then repeats the reads, inserts and deletion with bare statements.
 */
#include "data/posting_tables.h"
#include "harness/bench.h"
#include "platform/files/temporary_folder.h"
#include "platform/values/text.h"

namespace sp::bench {
namespace {

Date monthStart() {
    return {RokKsiegowy(), 11, 1};
}

/// Stages the month through the register, which stays open.
test::Screen prepareMonth() {
    test::Screen list = test::openWindow("PlanEksportowaniaDokumentowSpichrzowych").press("Nowy");
    test::top().type("Od", monthStart().toString()).type("Do", ostatniDzienMiesiaca(monthStart()).toString());
    test::top().press("Utwórz");
    // The box about problems during staging may or may not appear, so it is expected only when the
    // screen shows it.
    if (text::contains(test::describeScreen(), "Podczas eksportowania")) test::expectError("Podczas eksportowania");
    return list;
}

const Work exportMonth(
    "export_month",
    [](Run& run) {
        const TemporaryFolder folder;
        const auto path = folder.path() / (oFirma().formatEksportu == export_format::epp ? "a.epp" : "a.ini");
        run.measure(
            [&] {
                prepareMonth().press("Zapisz");
                test::chooseFile(path.string());
                test::expectNotice("Zakończono eksportowanie danych");
            },
            [&] {
                test::top().close();
                // Each repeat then writes a new file instead of meeting the one from before.
                std::filesystem::remove(path);
            });
    },
    [](Run& run, Floor& floor) {
        prepareMonth().close();
        // The staged rows are copied before the table is emptied, since the floor inserts these
        // same rows in each repeat.
        const std::vector<Row> staged = from(eksport::table).all();
        removeAll(from(eksport::table));
        const Date first = monthStart();
        const Date last = ostatniDzienMiesiaca(first);
        run.measure([&] {
            floor.run(R"(SELECT * FROM "OBROTYD" WHERE "DATA_DOK" BETWEEN $1 AND $2 ORDER BY "DATA_DOK", "ID")",
                      {first, last});
            // SQLite does not reorder a CROSS JOIN, so it goes through the month's headers first
            // and looks up the lines of each.
            floor.run(R"(SELECT t.* FROM "OBROTYD" d CROSS JOIN "OBROTYT" t
                         WHERE d."DATA_DOK" BETWEEN $1 AND $2 AND t."ROK" = d."ROK" AND t."SYMBOL" = d."SYMBOL"
                           AND t."MIESIAC" = d."MIESIAC" AND t."NUMER" = d."NUMER"
                         ORDER BY d."DATA_DOK", d."ID", t."ID")",
                      {first, last});
            // The program stages each document in a step of its own.
            for (const Row& row : staged) floor.transaction([&] { floor.insert(row); });
            floor.run(R"(SELECT * FROM "EKSPORT" ORDER BY "ID")");
            // Leaves the table empty for the next repeat, which is why this measurement has no
            // undo step.
            floor.run(R"(DELETE FROM "EKSPORT")");
        });
    });

}  // namespace
}  // namespace sp::bench
