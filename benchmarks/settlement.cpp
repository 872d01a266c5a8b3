/*
 * Measures posting a batch of up to a thousand sales documents. Batch arranges that only its own
 * documents wait, and can take a posting back. The row posts them through the window. For the
 * floor, Written posts the batch once in the same way, records what changed, undoes it, and the
 * floor then writes those same records with plain statements. Both kinds of undoing rely on the
 * ends of the ledger tables as they were before posting.
 */
#include <fmt/format.h>

#include "data/ledger_tables.h"
#include "harness/bench.h"
#include "posting/posting_rules.h"

namespace sp::bench {
namespace {

using namespace obrotyd;

constexpr int batchSize = 1000;
/// The tables to which posting adds records.
const std::array<const Table*, 3> ledgers = {&ksiega::table, &ksiegav::table, &rozrach::table};

/// The year's newest sales, as the only documents that wait to be posted.
class Batch {
public:
    Batch() {
        changeFirm([](CompanySettings& own) { own.ksiegowanieAutomatyczne = true; });
        PostingRules::store({{"WZ", {}, {700, 201}}});

        const Query invoiced = from(table).where(FAKTURA != "");
        // Marks every waiting document with an invoice number as posted, so that nothing outside
        // the batch is left for the posting to pick up.
        updateAll(invoiced.where(STAN == posting_state::notPosted),
                  [](Row& header) { header[STAN] = posting_state::posted; });
        headers = invoiced.where(ROK == RokKsiegowy() && SYMBOL == "WZ" && STAN == posting_state::posted)
                      .reversed()
                      .page(0, batchSize);
        for (const Table* ledger : ledgers) {
            const std::optional<Row> last = from(*ledger).last();
            // Made before any posting, the query later finds whatever was added behind the present
            // last record. For an empty table it covers the whole table.
            records.push_back(last ? from(*ledger).after(*last) : from(*ledger));
        }
        // The ledgers have nothing new yet, so this call serves to set the chosen headers to not
        // posted.
        undo();
    }

    void undo() const {
        Transaction step;
        for (const Row& header : headers) update(header, [](Row& row) { row[STAN] = posting_state::notPosted; });
        for (const Query& written : records) removeAll(written);
        step.commit();
    }

    std::vector<Row> headers;
    /// What the batch adds to each of the `ledgers`.
    std::vector<Query> records;
};

// The steps follow the windows as they appear: the question, the summary, then the posting window
// itself. Written uses the same steps to learn what they write.
void postAll() {
    test::openWindow("PlanKsiegowania").press("Wszystko");
    test::answerYes("Czy chcesz zaksięgować wszystkie dokumenty");
    test::window("Podsumowanie księgowania").press("OK");
    test::top().close();
}

/// What the program writes for each document of the batch, in the order in which it posts them.
class Written {
public:
    struct Document {
        Row header;
        /// For each table of the ledger.
        std::vector<std::vector<Row>> records;
    };

    // Collects the records while they exist, undoes the posting, and then compares the headers
    // with their earlier state.
    explicit Written(const Batch& batch) {
        postAll();

        std::map<std::string, std::size_t> byNumber;
        std::map<RowId, std::size_t> byEntry;
        for (const Row& entry : batch.records[0].all()) {
            // The first entry with a new number takes the next free place: the third distinct
            // number gets place 2. Later entries with that number find the same place, so
            // documents keep the order of their first entries.
            const auto [place, fresh] = byNumber.try_emplace(entry[ksiega::DOKUMENT], documents.size());
            if (fresh)
                documents.push_back({requireHeader(documentNamed(batch, entry[ksiega::DOKUMENT])), {{}, {}, {}}});
            documents[place->second].records[0].push_back(entry);
            byEntry.emplace(entry.id(), place->second);
        }
        // These rows name their entry by record id and not their document, hence the second map.
        // An id outside the batch's entries makes at() throw.
        for (const Row& amounts : batch.records[1].all())
            documents.at(byEntry.at(amounts[ksiegav::WPIS])).records[1].push_back(amounts);
        for (const Row& settlement : batch.records[2].all())
            documents.at(byNumber.at(settlement[rozrach::DOKUMENT])).records[2].push_back(settlement);
        // Must come after the three reads above, as it deletes what they read, and before the loop
        // below, which needs the headers unposted.
        batch.undo();

        for (std::size_t i = 0; i < documents.size(); ++i) {
            const Row before = requireHeader(DocumentKey::of(documents[i].header));
            for (const AnyField& field : documents[i].header.differences(before)) {
                // Each field is listed once, though different documents may change different
                // fields.
                if (std::ranges::find(headerFields, field.name, &AnyField::name) == headerFields.end())
                    headerFields.push_back(field);
            }
            headersBefore.push_back(before);
        }
        for (const Table* ledger : ledgers) {
            const std::optional<Row> last = from(*ledger).last();
            // Zero stands for an empty table, so that the later DELETE takes every positive id.
            // With a last id of 4200 it takes 4201 and up.
            lastBefore.push_back(last ? last->id() : 0);
        }
    }

    /// Outside the storage's own work, as the program's undoing is.
    void undo(Floor& floor) const {
        floor.transaction([&] {
            floor.update(headersBefore, headerFields);
            for (std::size_t i = 0; i < ledgers.size(); ++i)
                floor.run(fmt::format(R"(DELETE FROM "{}" WHERE "ID" > $1)", ledgers[i]->name()), {lastBefore[i]});
        });
    }

    std::vector<Document> documents;
    /// The fields of a header that posting changes.
    std::vector<AnyField> headerFields;

private:
    static DocumentKey documentNamed(const Batch& batch, const std::string& number) {
        for (const Row& header : batch.headers) {
            if (DocumentKey::of(header).fullNumber() == number) return DocumentKey::of(header);
        }
        throw std::runtime_error("No document of the batch is " + number);
    }

    // In step with `documents`, one for each.
    std::vector<Row> headersBefore;
    // In step with `ledgers`, one for each table.
    std::vector<RowId> lastBefore;
};

const Work post1000(
    "post_1000",
    [](Run& run) {
        const Batch batch;
        run.measure(postAll, [&] { batch.undo(); });
    },
    [](Run& run, Floor& floor) {
        const Batch batch;
        // Posts the batch once through the window and takes it back, so the floor starts from the
        // same waiting documents as the row.
        const Written written(batch);
        const auto waiting = [](std::string_view alias) {
            // The alias goes before each column: "d." gives d."ROK", and an empty one leaves the
            // plain name. $1 and $2 follow the order of `inBatch`.
            return fmt::format(R"({0}"ROK" = $1 AND {0}"STAN" = $2 AND {0}"FAKTURA" <> '')", alias);
        };
        const std::vector<Floor::Argument> inBatch = {RokKsiegowy(), posting_state::notPosted};
        const auto post = [&] {
            floor.run(R"(SELECT * FROM "OBROTYD" WHERE )" + waiting("") + R"( ORDER BY "ID")", inBatch);
            floor.run(R"(SELECT t.* FROM "OBROTYD" d CROSS JOIN "OBROTYT" t WHERE )" + waiting("d.") +
                          R"( AND t."ROK" = d."ROK" AND t."SYMBOL" = d."SYMBOL" AND t."MIESIAC" = d."MIESIAC"
                              AND t."NUMER" = d."NUMER"
                          ORDER BY d."ID", t."ID")",
                      inBatch);
            floor.run(R"(SELECT * FROM "KLIENT" WHERE "NAZWA_SKR" IN (SELECT "NAZWA_SKR" FROM "OBROTYD" WHERE )" +
                          waiting("") + ")",
                      inBatch);
            for (const Written::Document& document : written.documents) {
                // Each document has a transaction of its own, so a thousand documents make a
                // thousand commits.
                floor.transaction([&] {
                    floor.update(std::span(&document.header, 1), written.headerFields);
                    for (const std::vector<Row>& records : document.records) floor.insert(records);
                });
            }
        };
        run.measure(post, [&] { written.undo(floor); });
    });

}  // namespace
}  // namespace sp::bench
