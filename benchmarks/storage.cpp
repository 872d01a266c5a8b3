#include <fmt/format.h>

#include "harness/bench.h"

namespace sp::bench {
namespace {

/// Spread over all the years, so that a search does not find its pages warm.
std::vector<DocumentKey> sampleDocuments() {
    constexpr int samples = 400;
    const RowId last = from(obrotyd::table).last()->id();
    std::vector<DocumentKey> keys;
    for (int i = 1; i <= samples; ++i) {
        if (const auto header = from(obrotyd::table).withId(last * i / samples).first()) {
            keys.push_back(DocumentKey::of(*header));
        }
    }
    return keys;
}

const Work openStorage("open_storage", [](Run& run) {
    run.closeFirm();
    run.measure([&] { run.openFirm(); }, [&] { run.closeFirm(); });
});

const Work findByKey(
    "find_by_key",
    [](Run& run) {
        const auto keys = sampleDocuments();
        std::size_t next = 0;
        run.measure([&] { requireHeader(keys[next++ % keys.size()]); });
    },
    [](Run& run, Floor& floor) {
        const auto keys = sampleDocuments();
        std::size_t next = 0;
        run.measure([&] {
            const DocumentKey& key = keys[next++ % keys.size()];
            floor.run(
                R"(SELECT * FROM "OBROTYD" WHERE "ROK" = $1 AND "SYMBOL" = $2 AND "MIESIAC" = $3 AND "NUMER" = $4)",
                {key.year, key.symbol.text(), key.month, key.number});
        });
    });

const Work scanYear(
    "scan_year",
    [](Run& run) {
        const int year = RokKsiegowy() - 1;
        const Query lines =
            from(obrotyt::table).where(between(obrotyt::DATA_DOK, pierwszyDzienRoku(year), ostatniDzienRoku(year)));
        run.measure([&] {
            Decimal quantity;
            for (const Row& line : lines.rows()) quantity += line[obrotyt::ILOSC];
        });
    },
    [](Run& run, Floor& floor) {
        const int year = RokKsiegowy() - 1;
        // In order of entry without a sort: the year's lines lie between the first and the last record number that the
        // order of dates gives. The plus keeps the server from finding those by walking the record numbers themselves,
        // as the program does.
        const std::string lines = fmt::format(
            R"(SELECT * FROM "OBROTYT" WHERE "ID" BETWEEN (SELECT min(+"ID") FROM "OBROTYT" WHERE {0})
                                                     AND (SELECT max(+"ID") FROM "OBROTYT" WHERE {0})
                                           AND {0} ORDER BY "ID")",
            R"("DATA_DOK" BETWEEN $1 AND $2)");
        run.measure([&] { floor.walk(lines, {pierwszyDzienRoku(year), ostatniDzienRoku(year)}); });
    });

/// Under a number that no document has, so that the documents stay as they are for the other rows.
Row spareLine() {
    Row line(obrotyt::table);
    line.copyCommon(from(obrotyt::table).last().value());
    line[obrotyt::SYMBOL] = "PW";
    line[obrotyt::NUMER] = 99999;
    return line;
}

const Work commitLine(
    "commit_line",
    [](Run& run) {
        const Row line = spareLine();
        const Row goods = requireGoods(GoodsKey::of(line));
        run.measure([&] {
            Transaction step;
            append(line);
            update(goods, [](Row& item) { item[towar::STAN] += 1; });
            step.commit();
        });
        removeAll(linesOf(DocumentKey::of(line)));
        update(goods, [&](Row& item) { item[towar::STAN] = goods[towar::STAN]; });
    },
    [](Run& run, Floor& floor) {
        const Row line = spareLine();
        const Row goods = requireGoods(GoodsKey::of(line));
        const std::string setStock = R"(UPDATE "TOWAR" SET "STAN" = $1 WHERE "ID" = $2)";
        Decimal stock = goods[towar::STAN];
        run.measure([&] {
            floor.transaction([&] {
                floor.insert(line);
                floor.run(R"(SELECT * FROM "TOWAR" WHERE "ID" = $1)", {goods.id()});
                floor.run(setStock, {{towar::STAN, stock += 1}, goods.id()});
            });
        });
        floor.run(R"(DELETE FROM "OBROTYT" WHERE "ROK" = $1 AND "SYMBOL" = 'PW' AND "NUMER" = 99999)",
                  {line[obrotyt::ROK]});
        floor.run(setStock, {{towar::STAN, goods[towar::STAN]}, goods.id()});
    });

}  // namespace
}  // namespace sp::bench
