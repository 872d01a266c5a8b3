/*
 * Times the realisation of a hundred-line ZO order into a WZ issue, once through the dialog and
 * once as bare statements. LargeOrder writes the order to the firm and holds the keys of both
 * documents, together with the goods as they were first read. Between repeats the issue is deleted
 * so that the same order can be realised again, and withdraw() at the end takes the order out and
 * restores the goods.
 */
#include "conversion/realisation.h"
#include "harness/bench.h"
#include "numbering/numbering.h"
#include "platform/values/text.h"

namespace sp::bench {
namespace {

constexpr int lineCount = 100;

/// An order for one unit each of a hundred items, which it puts in stock. `withdraw` leaves the firm as it was.
class LargeOrder {
public:
    LargeOrder() {
        // Goods with a reservation are passed over, and a firm with fewer than a hundred others
        // fails here, before anything has been written.
        const Query unreserved = from(towar::table).where(towar::TOWAR == true && towar::REZERWA <= 0);
        goods = unreserved.page(0, lineCount);
        if (goods.size() < lineCount) throw Failure("Za mało towarów.");

        Row header(zamowd::table);
        key.writeTo(header);
        header[header::NAZWA_SKR] = from(klient::table).first().value()[klient::NAZWA_SKR];
        header[header::DATA_DOK] = today();
        append(header);
        for (const Row& item : goods) {
            Row line(zamowt::table);
            line.copyCommon(item);
            key.writeTo(line);
            line[line::ILOSC] = 1;
            append(line);
        }
        reopen();
    }

    LargeOrder(const LargeOrder&) = delete;

    // Brings the order back to the state before realisation in one transaction: no issue, 50 of
    // each item in stock, and the header not marked as realised. The constructor uses it too, when
    // there is no issue to erase yet.
    void reopen() const {
        Transaction step;
        erase(issue);
        for (const Row& item : goods) update(item, [](Row& stored) { stored[towar::STAN] = 50; });
        update(requireHeader(key), [](Row& header) { header[header::ZREALIZ] = false; });
        step.commit();
    }

    // Does not erase the issue, so the undo step of the measurement must have run last. The copies
    // in goods were read before the stock was set to 50 and are not changed afterwards, so they
    // still hold the old stock and CENA_WAZ.
    void withdraw() const {
        erase(key);
        for (const Row& item : goods)
            update(item, [&](Row& stored) { stored.copy(item, {towar::STAN, towar::CENA_WAZ}); });
    }

    const DocumentKey key = nextDocumentKey("ZO", today());
    // Taken before the issue exists: reopen() finds the issue only if the realisation gives it
    // this very key.
    const DocumentKey issue = nextDocumentKey("WZ", today());
    std::vector<Row> goods;

private:
    static void erase(const DocumentKey& document) {
        removeAll(linesOf(document));
        removeAll(from(headerTable(document.symbol)).where(document.matches()));
    }
};

// From "OK" in the dialog until the question about the invoice.
const Work realise(
    "realise_100",
    [](Run& run) {
        const LargeOrder order;
        const auto openDialog = [&] {
            test::act([&] { Realizuj::realizuj(order.key, RokKsiegowy()); });
            test::answerYes("zrealizować");
        };
        // The first dialog is opened here and later ones by the undo step, so one is still open
        // after the last repeat and is closed below.
        openDialog();
        run.measure([] { test::top().press("OK"); },
                    [&] {
                        test::answerNo("zafakturować");
                        test::answerNo("otworzyć");
                        order.reopen();
                        openDialog();
                    });
        test::top().close();
        order.withdraw();
    },
    [](Run& run, Floor& floor) {
        const LargeOrder order;
        const std::vector<Floor::Argument> orderKey = {order.key.year, "ZO", order.key.month, order.key.number};
        const std::vector<Floor::Argument> issueKey = {order.issue.year, "WZ", order.issue.month, order.issue.number};
        const std::string byKey = R"( WHERE "ROK" = $1 AND "SYMBOL" = $2 AND "MIESIAC" = $3 AND "NUMER" = $4)";
        Row header(obrotyd::table);
        order.issue.writeTo(header);
        std::vector<Row> lines;
        for (const Row& ordered : linesOf(order.key).rows()) {
            // The copied fields include the order's key, so the issue's key has to be written
            // after them.
            lines.emplace_back(obrotyt::table).copyCommon(ordered);
            order.issue.writeTo(lines.back());
        }

        std::vector<std::string> ids;
        for (const Row& item : order.goods) ids.push_back(std::to_string(item.id()));
        // The raw string ends with the open bracket of IN, which the last piece closes: ids 3 and
        // 5 give IN (3, 5).
        const std::string goods = R"(SELECT * FROM "TOWAR" WHERE "ID" IN ()" + text::join(ids, ", ") + ")";
        std::vector<Row> issued = order.goods;

        Decimal stock = 50;
        run.measure(
            [&] {
                // The first pass writes 51, the next 52, so that no repeat writes back the stock
                // already stored.
                stock += 1;
                for (Row& item : issued) item[towar::STAN] = stock;
                floor.transaction([&] {
                    floor.run(R"(SELECT * FROM "ZAMOWT")" + byKey, orderKey);
                    floor.run(goods);
                    floor.insert(header);
                    floor.insert(lines);
                    floor.update(issued, {towar::STAN});
                    // Sets the column to itself: the row is written, yet the undo step has nothing
                    // to restore in it.
                    floor.run(R"(UPDATE "ZAMOWD" SET "ZREALIZ" = "ZREALIZ")" + byKey, orderKey);
                });
            },
            [&] {
                floor.run(R"(DELETE FROM "OBROTYT")" + byKey, issueKey);
                floor.run(R"(DELETE FROM "OBROTYD")" + byKey, issueKey);
            });
        order.withdraw();
    });

}  // namespace
}  // namespace sp::bench
