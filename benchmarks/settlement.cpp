#include "data/ledger_tables.h"
#include "harness/bench.h"
#include "posting/posting_rules.h"

namespace sp::bench {
namespace {

using namespace obrotyd;

constexpr int batchSize = 1000;

/// The year's newest sales, as the only documents that wait to be posted.
class Batch {
public:
    Batch() {
        changeFirm([](CompanySettings& own) { own.ksiegowanieAutomatyczne = true; });
        PostingRules::store({{"WZ", {}, {700, 201}}});

        const Query invoiced = from(table).where(FAKTURA != "");
        updateAll(invoiced.where(STAN == posting_state::notPosted),
                  [](Row& header) { header[STAN] = posting_state::posted; });
        headers = invoiced.where(ROK == RokKsiegowy() && SYMBOL == "WZ" && STAN == posting_state::posted)
                      .reversed()
                      .page(0, batchSize);
        for (const Table* ledger : {&ksiega::table, &ksiegav::table, &rozrach::table}) {
            const std::optional<Row> last = from(*ledger).last();
            records.push_back(last ? from(*ledger).after(*last) : from(*ledger));
        }
        undo();
    }

    void undo() const {
        Transaction step;
        for (const Row& header : headers) update(header, [](Row& row) { row[STAN] = posting_state::notPosted; });
        for (const Query& written : records) removeAll(written);
        step.commit();
    }

    std::vector<Row> headers;
    /// What the batch adds to each table of the ledger.
    std::vector<Query> records;
};

void postAll() {
    test::openWindow("PlanKsiegowania").press("Wszystko");
    test::answerYes("Czy chcesz zaksięgować wszystkie dokumenty");
    test::window("Podsumowanie księgowania").press("OK");
    test::top().close();
}

const Work post1000(
    "post_1000",
    [](Run& run) {
        const Batch batch;
        run.measure(postAll, [&] { batch.undo(); });
    },
    [](Run& run, Floor& floor) {
        const Batch batch;
        postAll();
        std::vector<Row> records;
        for (const Query& written : batch.records) std::ranges::copy(written.all(), std::back_inserter(records));
        batch.undo();

        const std::string byKey = R"( WHERE "ROK" = $1 AND "SYMBOL" = $2 AND "MIESIAC" = $3 AND "NUMER" = $4)";
        const std::size_t count = batch.headers.size();
        run.measureOnce([&] {
            std::size_t inserted = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const DocumentKey key = DocumentKey::of(batch.headers[i]);
                const std::vector<Floor::Argument> parts{key.year, key.symbol.text(), key.month, key.number};
                floor.run(R"(SELECT * FROM "OBROTYD")" + byKey, parts);
                floor.run(R"(SELECT * FROM "OBROTYT")" + byKey, parts);
                floor.transaction([&] {
                    floor.run(R"(UPDATE "OBROTYD" SET "STAN" = 1)" + byKey, parts);
                    // Each commit takes an equal share of the records.
                    while (inserted < records.size() * (i + 1) / count) floor.insert(records[inserted++]);
                });
            }
        });
    });

}  // namespace
}  // namespace sp::bench
