/*
 * Checks how a line is generated on a document and how its quantity then moves the stock.
 * WstawTowar writes a priced line that moves nothing yet; TransakcjaTowaru takes that line,
 * applies a quantity and reports an outcome. The kind of document decides the price, whether stock
 * is touched and in which direction. The last test runs two workstations against the same goods,
 * where lock and transaction must work together.
 */
#include "stock/stock_transaction.h"

#include "data/template_tables.h"
#include "entry/line_insertion.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using Outcome = TransakcjaTowaru::Outcome;
using EmptyLine = TransakcjaTowaru::EmptyLine;

class GeneratedLines : public FirmTest {
protected:
    // The three prices differ on purpose, so a result shows its source: 20 is the sale price, 3
    // the average cost and 4 the purchase price.
    GeneratedLines() { firm.goods(board).stock(10).price(20).cost(3).set(towar::CENA_ZAK, 4); }

    Row insert(const DocumentKey& key, Decimal discount = 0) {
        WstawTowar insertion(key);
        insertion.rabat = discount;
        return insertion.wstawOrThrow(board);
    }
    // The settings callback runs after the quantity is set and just before the line is applied, so
    // it can also override the quantity.
    static Outcome move(const Row& line, Decimal quantity, const std::function<void(TransakcjaTowaru&)>& set = {}) {
        TransakcjaTowaru transaction(line);
        transaction.ilosc = quantity;
        if (set) set(transaction);
        return transaction.wykonaj();
    }

    const Item board = "DESKA";
};

TEST_F(GeneratedLines, ArePricedByTheKindOfDocument) {
    const std::tuple<const char*, Decimal, Decimal> cases[] = {{"WZ", 20, 3}, {"FP", 20, 3}, {"PZ", 4, 0},
                                                               {"FW", 4, 0},  {"RW", 3, 0},  {"MM+", 3, 0}};
    for (const auto& [symbol, price, cost] : cases) {
        SCOPED_TRACE(symbol);
        const Row line = insert(firm.document(symbol), 12.345_d);
        EXPECT_EQ(line[obrotyt::CENA], price);
        EXPECT_EQ(line[obrotyt::CENA_WAZ], cost);
        EXPECT_EQ(line[obrotyt::RABAT_RZ], 12.35_d);
        EXPECT_EQ(line[obrotyt::STAWKA_RZ], vat_code::standard);
    }
    // On a gross document the net 20 becomes 20 * 1.23 = 24.6.
    EXPECT_EQ(insert(firm.document("WZ").gross())[line::CENA], 24.6_d);
    EXPECT_EQ(insert(firm.document("ZD"))[zamowt::CENA], 4);
    EXPECT_EQ(insert(firm.document("OF"))[ofertat::CENA], 20);
    EXPECT_EQ(insert(firm.correction(firm.document("WZ")), 10)[obrotyt::RABAT_RZ], 0);

    WstawTowar foreign(firm.document("PZ").currency("EUR", 5));
    foreign.waluta = "EUR";
    foreign.kurs = 5;
    const Row line = foreign.wstawOrThrow(board);
    // The price is converted to the document's currency, 4 / 5 = 0.8, while the cost stays in
    // zloty.
    EXPECT_EQ(line[obrotyt::CENA], 0.8_d);
    EXPECT_EQ(line[obrotyt::CENA_WAZ], 4);
}

TEST_F(GeneratedLines, AreRefusedWithAReason) {
    WstawTowar invoice(firm.document("FZ"));
    invoice.rabat = 10;
    EXPECT_FALSE(invoice.wstaw(Item("BRAK")));
    // A missing item is only recorded as a refusal, whereas goods on an FZ, which takes services
    // alone, also raise a message.
    EXPECT_EQ(invoice.refusal(), WstawTowar::Refusal::GoodsMissing);
    act([&] { EXPECT_FALSE(invoice.wstaw(board)); });
    expectError("można dodać tylko pozycje o typie \"Usługa\".");
    EXPECT_EQ(invoice.wstawOrThrow(firm.service("CIĘCIE"))[line::RABAT], 0);

    EXPECT_THROW(insert({2025, "WZ", 0, 77}), Failure);
    WstawTowar issue(firm.document("WZ"));
    issue.ilosc = 1;
    EXPECT_THROW(issue.wstawOrThrow(board), Failure);
}

TEST_F(GeneratedLines, GoIntoTemplates) {
    // The template header has to exist first; without it the call returns no row.
    EXPECT_FALSE(WstawTowar::wstawDoSzablonu("Czynsz", board));
    Row header(szablonf::table);
    header[szablonf::NAZWA_SZ] = "Czynsz";
    append(header);
    EXPECT_EQ(WstawTowar::wstawDoSzablonu("Czynsz", board).value()[szablont::CENA], 20);
}

TEST_F(GeneratedLines, TakeReservedGoodsOnlyTogetherWithTheReservation) {
    firm.goods(board).reserved(8);
    const Row line = insert(firm.document("WZ"));
    // Of 10 in stock 8 are reserved, so only 2 are free and 3 are refused. With zmienRezerwacje
    // the sale uses up the reservation too: stock falls to 7 and reserved to 5.
    act([&] { EXPECT_EQ(move(line, 3, [](auto& t) { t.pokazKomunikaty = true; }), Outcome::NoStock); });
    expectError("Na stanie jest niewystarczająca ilość towaru.");
    EXPECT_EQ(firm.stockOf(board), 10);

    EXPECT_EQ(move(line, 3, [](auto& t) { t.zmienRezerwacje = true; }), Outcome::Applied);
    EXPECT_EQ(firm.stockOf(board), 7);
    EXPECT_EQ(firm.reservedOf(board), 5);
    EXPECT_EQ(reread(line).value()[obrotyt::CENA_RZ], 20);
    EXPECT_EQ(reread(line).value()[obrotyt::CENA_WAZ], 3);

    // Applying 0 to a line that had moved stock returns its 3 boards and deletes the line.
    EXPECT_EQ(move(line, 0), Outcome::Applied);
    EXPECT_FALSE(reread(line));
    EXPECT_EQ(firm.stockOf(board), 10);
}

TEST_F(GeneratedLines, AreReceivedHoweverMuchIsReserved) {
    firm.goods(board).reserved(50);
    EXPECT_EQ(move(insert(firm.document("PZ"), 10), 10, [](auto& t) { t.cenaZakupu = 5; }), Outcome::Applied);
    EXPECT_EQ(firm.stockOf(board), 20);
    // The receipt counts at its discounted price: (10 * 3 + 10 * 4.5) / 20 = 3.75. The purchase
    // price kept on the goods is the undiscounted 5.
    EXPECT_EQ(firm.costOf(board), 3.75_d);
    EXPECT_EQ(firm.goodsRow(board)[towar::CENA_ZAK], 5);
    // A negative quantity on a PR takes goods out, so here the reservation does block it.
    EXPECT_EQ(move(insert(firm.document("PR")), -1), Outcome::NoStock);
}

TEST_F(GeneratedLines, InAForeignCurrencyAreValuedAndMarkedUpInZloty) {
    changeSettings([](Settings& all) { all.SystemMarz = true; });
    firm.goods(board).stock(0).set(towar::MARZA, 50);
    const Row line = insert(firm.document("PZ").gross().currency("EUR", 4), 10);
    move(line, 2, [](auto& t) {
        t.cenaZakupu = 30.75_d;
        t.cenaZakupuWWalucie = true;
    });
    EXPECT_EQ(reread(line).value()[obrotyt::CENA], 30.75_d);
    // 30.75 EUR at a rate of 4 is 123 zloty, and the 10 percent discount brings the average to
    // 110.7. The goods' own prices are net: 123 / 1.23 = 100, and a markup of 50 percent makes
    // 150.
    EXPECT_EQ(reread(line).value()[obrotyt::CENA_WAZ], 123);
    EXPECT_EQ(firm.costOf(board), 110.7_d);
    EXPECT_EQ(firm.goodsRow(board)[towar::CENA], 150);
    EXPECT_EQ(firm.goodsRow(board)[towar::CENA_ZAK], 100);
}

TEST_F(GeneratedLines, OfAnOpeningBalanceSetTheStock) {
    move(insert(firm.document("BO")), 7, [](auto& t) { t.cenaZakupu = 6; });
    // The opening balance replaces the earlier 10 at 3; it neither adds to them nor averages with
    // them.
    EXPECT_EQ(firm.stockOf(board), 7);
    EXPECT_EQ(firm.costOf(board), 6);
}

TEST_F(GeneratedLines, OfProductionKeepTheirFactorAndAreWrittenWithoutAQuantity) {
    const Row line = WstawTowar(firm.document("PR")).wstawOrThrow(board, -2);
    // No quantity is set here, so only the price is written and the line stays, unlike a sale
    // moved to 0.
    TransakcjaTowaru pricing(line);
    pricing.cenaZakupu = 3.5_d;
    pricing.wykonajOrThrow();
    EXPECT_EQ(reread(line).value()[obrotyt::CENA], 3.5_d);

    move(line, -4, [](auto& t) { t.cenaZakupu = 3; });
    // The factor given at insertion stays at -2, although the movement itself was -4.
    EXPECT_EQ(reread(line).value()[obrotyt::ILOSC_RZ], -2);
    EXPECT_EQ(firm.stockOf(board), 6);
}

TEST_F(GeneratedLines, ThatCannotBeAppliedSaySoAndMoveNothing) {
    const Row forced = insert(firm.document("RW"));
    // With force, a line that cannot be applied is removed, not left behind without a quantity.
    EXPECT_EQ(move(forced, 11, [](auto& t) { t.force = true; }), Outcome::NoStock);
    EXPECT_FALSE(reread(forced));
    EXPECT_EQ(move(insert(firm.correction(firm.document("WZ"))), 1), Outcome::Correction);
    // An FP is accepted for 99 boards because it does not touch the stock.
    EXPECT_EQ(move(insert(firm.document("FP")), 99), Outcome::Applied);
    EXPECT_EQ(firm.stockOf(board), 10);

    const Row line = insert(firm.document("WZ"));
    auto other = OtherWorkstation::holding(firm.storage(), stockSection(board));
    EXPECT_THROW(move(line, 1), LockRefused);
    // The lock has to go first, otherwise the next move would be refused for it before the missing
    // goods are noticed.
    other.kill();
    remove(firm.goodsRow(board));
    EXPECT_EQ(move(line, 1), Outcome::GoodsMissing);
}

TEST_F(GeneratedLines, OfTwoWorkstationsNeitherOversellNorLoseAChange) {
    firm.goods(board).stock(45);
    const DocumentKey documents[] = {firm.document("WZ"), firm.document("WZ")};
    const auto sell = [&](const DocumentKey& key) {
        for (int tried = 0; tried < 30;) {
            // The lock is declared before the transaction, so it is released after it, and the
            // other workstation cannot read the stock in between. A failed attempt to lock is not
            // counted as a try.
            const auto section = tryLockStock(board);
            if (!section) continue;
            Transaction step;
            // Without a commit the inserted line disappears with the refused movement. The 60
            // tries for 45 boards must therefore leave exactly 45 lines.
            if (move(insert(key), 1) == Outcome::Applied) step.commit();
            ++tried;
        }
    };
    OtherWorkstation first(firm.storage(), [&] { sell(documents[0]); });
    OtherWorkstation second(firm.storage(), [&] { sell(documents[1]); });
    EXPECT_EQ(first.finish(), "");
    EXPECT_EQ(second.finish(), "");

    EXPECT_EQ(firm.stockOf(board), 0);
    EXPECT_EQ(from(obrotyt::table).count(), 45);
    EXPECT_EQ(from(obrotyt::table).sum(obrotyt::ILOSC), 45);
}

}  // namespace
}  // namespace sp::test
