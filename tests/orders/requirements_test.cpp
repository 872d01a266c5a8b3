/*
 * Sets up goods, norms, orders and deliveries through the firm fixture, runs the requirements
 * planner on them and compares its rows with expected text. Most tests go through plan(), which
 * reads the planning data afresh on each call and flattens every row to one string. Where the
 * wording of the reason matters they call planRequirements themselves, and where the screens
 * matter they read the grid of the opened window. Due dates are offsets from today(), so they
 * decide which order is served first, not the sequence of the calls.
 */
#include "orders/requirements.h"

#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

class Requirements : public FirmTest {
protected:
    // A negative dueInDays gives a document that is already overdue.
    DocumentBuilder order(int dueInDays, const std::string& customer = "ALFA") {
        return firm.document("ZO", customer).due(today() + dueInDays);
    }
    DocumentBuilder delivery(int dueInDays) { return firm.document("ZD", "BETA").due(today() + dueInDays); }

    /// Each row as "index source quantity".
    static Texts plan(const PlanningOptions& options = {}) {
        Texts rows;
        for (const Requirement& row : planRequirements(readPlanningData(), options)) {
            // Indexed by the numeric value of the row's source, so the texts must stand in the
            // order of the enumerators.
            const Texts sources{"stock", "make", "buy"};
            rows.push_back(row.goods.index + " " + sources[static_cast<int>(row.source)] + " " +
                           row.quantity.toString());
        }
        return rows;
    }
};

TEST_F(Requirements, EarlierOrdersTakeTheStockAndOnlyDeliveriesDueByThenCount) {
    firm.goods("DESKA").stock(10);
    const DocumentKey last = order(9).line("DESKA", 10, 1);
    order(2).line("DESKA", 8, 1).reserved();
    const DocumentKey supply = delivery(5).line("DESKA", 3, 1).line("DESKA", 2, 1);
    delivery(10).line("DESKA", 100, 1);
    order(1).line("DESKA", 10, 1).realised();

    // The order of day 2 takes 8 of the 10 in stock. The one of day 9 gets the 2 left and the 3 +
    // 2 delivered on day 5, so 7 are covered and 3 are bought. The delivery of day 10 comes too
    // late, and the realised order asks for nothing.
    EXPECT_EQ(plan(), (Texts{"DESKA stock 8", "DESKA stock 7", "DESKA buy 3"}));
    EXPECT_EQ(plan({.lDaty = false}), (Texts{"DESKA stock 15", "DESKA buy 3"}));
    // Planning a single order still lets the earlier one take its share first: 2 come from stock
    // here, not 10.
    const std::vector<Requirement> rows = planRequirements(readPlanningData(), {.only = last});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].requiredBy, "7,000 szt. z 10 [2,000 z stanu spichrzowego, 5,000 z zamówienia " +
                                      supply.fullNumber() + "] do zamówienia " + last.fullNumber());
    EXPECT_EQ(rows[1].requiredBy, "3,000 szt. do zamówienia " + last.fullNumber());
}

TEST_F(Requirements, AnOverdueOrderGetsNothingFromTodaysStock) {
    firm.goods("DESKA").stock(10);
    delivery(-3).line("DESKA", 1, 1);
    order(-1).line("DESKA", 4, 1);

    // What lies in stock today cannot serve a date that has passed. Only the delivery due before
    // the order counts, which covers 1 of the 4.
    EXPECT_EQ(plan(), (Texts{"DESKA stock 1", "DESKA buy 3"}));
}

TEST_F(Requirements, OnlyWhatStockDoesNotCoverIsExplodedToAnyDepth) {
    firm.goods("DESKA").stock(1);
    firm.service("MONTAZ");
    firm.goods("BLAT").madeOf("DESKA", 2.5_d);
    firm.goods("STOL").stock(1).madeOf("BLAT", 1).madeOf("MONTAZ", 1);
    const DocumentKey key = order(1).line("STOL", 3, 1).line("MONTAZ", 1, 1).line("BLAT", 0, 1);

    // One of the 3 STOL is in stock, so 2 are made. They need 2 BLAT, and those 2 x 2.5 = 5 DESKA,
    // of which 1 is in stock and 4 are bought. The service and the line with quantity 0 give no
    // rows.
    EXPECT_EQ(plan(), (Texts{"BLAT make 2", "DESKA stock 1", "DESKA buy 4", "STOL stock 1", "STOL make 2"}));
    EXPECT_EQ(planRequirements(readPlanningData(), {})[2].requiredBy,
              "4,000 szt. do produkcji 2,000 jm. BLAT do produkcji 2,000 jm. STOL do zamówienia " + key.fullNumber());
}

TEST_F(Requirements, ThreeOrdersShareStockAndADeliveryThroughATwoLevelNorm) {
    firm.goods("DESKA").stock(3);
    firm.goods("NOGA").stock(6);
    firm.goods("BLAT").madeOf("DESKA", 2.5_d);
    firm.goods("STOL").stock(1).madeOf("BLAT", 1).madeOf("NOGA", 4);
    order(1).line("STOL", 2, 1);
    const DocumentKey supply = delivery(2).line("DESKA", 5, 1);
    const DocumentKey second = order(3, "BETA").line("STOL", 1, 1).line("DESKA", 2, 1);
    order(5).line("BLAT", 1, 1);

    // DESKA through the three dates: the first order uses 2.5 of 3 and leaves 0.5. The delivery
    // raises that to 5.5, the second order needs 2.5 + 2 = 4.5 and leaves 1, and the third needs
    // 2.5, so 1.5 is bought.
    EXPECT_EQ(plan(), (Texts{"BLAT make 1", "DESKA stock 2.5", "NOGA stock 4", "STOL stock 1", "STOL make 1",
                             "BLAT make 1", "DESKA stock 4.5", "NOGA stock 2", "NOGA buy 2", "STOL make 1",
                             "BLAT make 1", "DESKA stock 1", "DESKA buy 1.5"}));
    // Without dates and customers the same needs merge: 3 BLAT take 7.5 DESKA, and with the 2
    // ordered directly that makes 9.5, which is 3 + 5 from stock and delivery and 1.5 bought.
    EXPECT_EQ(plan({.lDaty = false, .lKontrahenci = false}),
              (Texts{"BLAT make 3", "DESKA stock 8", "DESKA buy 1.5", "NOGA stock 6", "NOGA buy 2", "STOL stock 1",
                     "STOL make 2"}));

    openWindow("PlanZapotrzebowania").press("Utwórz");
    GridProbe list = window("Zapotrzebowanie").grid();
    // Row 6 is the 4.5 DESKA of the second order. Its reason lists both uses, and stock is spent
    // before the delivery.
    EXPECT_EQ(list.cell(6, "Wymagany przez"),
              "2,500 szt. z 2,5 [0,500 z stanu spichrzowego, 2,000 z zamówienia " + supply.fullNumber() +
                  "] do produkcji 1,000 jm. BLAT do produkcji 1,000 jm. STOL do zamówienia " + second.fullNumber() +
                  ", 2,000 szt. z 2 [2,000 z zamówienia " + supply.fullNumber() + "] do zamówienia " +
                  second.fullNumber());
    EXPECT_EQ(list.cell(6, "Źródło"), "Stan spichrzowy");
    EXPECT_EQ(list.cell(8, "Ilość"), "2,000");
}

TEST_F(Requirements, AnItemNeededToProduceItselfIsBought) {
    firm.goods("MAKA");
    firm.goods("ZAKWAS").madeOf("MAKA", 2);
    firm.goods("MAKA").madeOf("ZAKWAS", 0.5_d);
    order(1).line("ZAKWAS", 4, 1);

    // 4 ZAKWAS need 8 MAKA, which need 4 ZAKWAS again. The second time the item turns up in its
    // own chain it is bought, which ends the descent.
    EXPECT_EQ(plan(), (Texts{"MAKA make 8", "ZAKWAS make 4", "ZAKWAS buy 4"}));
}

TEST_F(Requirements, NegativeStockIsNoOrdersNeed) {
    firm.goods("DESKA").stock(-5);
    order(1).line("DESKA", 2, 1);
    delivery(2).line("DESKA", 6, 1);
    order(3).line("DESKA", 3, 1);

    // The shortage of 5 is not charged to the first order, which buys just its own 2. It does
    // reduce the delivery: 6 - 5 leaves 1 for the later order.
    EXPECT_EQ(plan(), (Texts{"DESKA buy 2", "DESKA stock 1", "DESKA buy 2"}));
}

TEST_F(Requirements, TheWindowGroupsAsChosenAndPrints) {
    order(1, "BETA").line("DESKA", 2, 1);
    order(1).line("DESKA", 3, 1);
    openWindow("PlanZapotrzebowania").press("Utwórz");
    Screen list = window("Zapotrzebowanie");
    EXPECT_EQ(list.grid().column("Kontrahent"), (Texts{"ALFA", "BETA"}));

    list.key(Key::F2);
    window("Wybierz parametry").tick("Uwzględniaj kontrahentów", false).press("Utwórz");
    // With the customers merged, the 2 and the 3 due on the same day become one row of 5.
    EXPECT_EQ(list.grid().column("Ilość"), Texts{"5,000"});
    EXPECT_THAT(list.grid().headings(), testing::Not(testing::Contains("Kontrahent")));
    list.key(Key::F5);
    EXPECT_THAT(readPreview("zapotrzebowanie"), testing::HasSubstr("Zakup"));
}

TEST_F(Requirements, TheRegisterPlansOneOpenCustomerOrder) {
    order(1).line("DESKA", 2, 1);
    order(1).line("GWOZDZ", 3, 1).realised();
    order(1).line("LATA", 3, 1);
    delivery(1).line("DESKA", 1, 1);
    Screen list = openWindow("PlanZamowien").press("Zapotrzeb.");
    // No row has been selected yet, and the one the register opens on is refused as not being a ZO
    // order.
    expectError("jedynie dla zamówienia ZO");
    list.grid().select(1);
    list.press("Zapotrzeb.");
    expectError("To zamówienie jest już zrealizowane");
    list.grid().select(0);
    list.press("Zapotrzeb.");

    // LATA is open and due on the same day, but belongs to another order and must stay out of this
    // plan.
    EXPECT_EQ(window("Zapotrzebowanie").grid().column("Indeks"), Texts{"DESKA"});
}

}  // namespace
}  // namespace sp::test
