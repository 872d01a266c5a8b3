/*
 * Drives the turnover statement and the short sales and turnover histories through their windows
 * and compares the grid rows as text. In the turnover views receipts count as plus and issues as
 * minus, and a correction shows as a reversal followed by the new figure. The documents come from
 * the SmallFirmTest fixture, so the expected numbers hold only for its data. Steps within a test
 * depend on each other, because a filter or tick set in one step stays in force for the next.
 */
#include "navigation/goods.h"
#include "reports/turnover_statement.h"
#include "small_firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using Turnover = SmallFirmTest;

TEST_F(Turnover, OfAnItemIsSignedAndSummedByCustomer) {
    act([] { open<ZestawienieObrotow>(ReportSubject{.goods = Item("DESKA")}); });
    auto statement = window("Zestawienie obrotów dla towaru DESKA z spichrzu 01");
    // The last row is the total, 100 - 100 + 90 - 10 + 10 - 8 = 82 pieces, and has no VAT rate.
    EXPECT_EQ(rowsOf(statement, {"Ilość", "Wartość", "Stawka VAT"}),
              (Texts{"100,000|600,00|23%", "-100,000|-600,00|23%", "90,000|540,00|23%", "-10,000|-90,00|23%",
                     "10,000|90,00|23%", "-8,000|-72,00|23%", "82,000|468,00|"}));

    statement.key(Key::F6);
    EXPECT_FALSE(top().enabled("Indeks"));
    top().tick("Rok").screenshot("turnover filter").key(Key::F2);
    statement.key(Key::F8);
    // The year filter drops the first 100 pieces worth 600.00, so BETA keeps -100 + 90 = -10 and
    // the total falls from 82 to -18.
    EXPECT_EQ(rowsOf(top(), {"Nazwa skrócona kontrahenta", "Ilość", "Wartość"}),
              (Texts{"BETA|-10,000|-60,00", "ALFA|-8,000|-72,00", "R A Z E M|-18,000|-132,00"}));
    top().key(Key::F5);
    EXPECT_THAT(readPreview(), testing::HasSubstr("Rok: 2025"));
}

TEST_F(Turnover, APickDropsTheFilterButKeepsItsSign) {
    auto statement = openWindow("ZestawienieObrotow");
    EXPECT_FALSE(statement.enabled("Sumy"));

    statement.key(Key::F2);
    top().grid().select(1).activate();
    EXPECT_EQ(statement.title(), "Zestawienie obrotów dla kontrahenta BETA");
    statement.key(Key::F8);
    EXPECT_EQ(rowsOf(top(), {"Indeks", "Wartość"}), (Texts{"KLEJ|87,50", "DESKA|540,00", "R A Z E M|627,50"}));
    top().press("OK");
    statement.key(Key::F6);
    top().tick("Ilość").choose("Ilość (znak)", "<").key(Key::F2);
    EXPECT_EQ(statement.grid().column("Wartość"), (Texts{"-600,00", "-20,00", "-620,00"}));

    statement.key(Key::F3);
    top().grid().select("Indeks", "KLEJ").activate();
    // Both signs are back after the pick, so the filter no longer applies, although its dialog
    // still proposes the sign chosen before.
    EXPECT_EQ(statement.grid().column("Wartość"), (Texts{"107,50", "-20,00", "87,50"}));
    statement.key(Key::F6);
    EXPECT_EQ(top().value("Ilość (znak)"), "<");
}

TEST_F(Turnover, TheShortHistoryNarrowsToTheCustomerAndRemembersItsTicks) {
    act([] { navigation::showTurnoverHistory(Item("DESKA"), "ALFA"); });
    auto history = window("Zestawienie obrotów dla pozycji DESKA z spichrzu 01");
    EXPECT_EQ(history.grid().position(), 5);

    history.tick("Tylko dla kontrahenta").tick("Uwzględniaj oferty");
    // The last row is an offer, 3 x 19.00 = 57.00, listed because its box is ticked.
    EXPECT_EQ(rowsOf(history, {"Numer faktury/paragonu", "Data faktury/ paragonu", "Ilość", "Wartość"}),
              (Texts{"7/2025|01.03.2025|-10,000|-90,00", "||10,000|90,00", "||-8,000|-72,00", "||3,000|57,00"}));
    history.press("Zamknij");

    act([] { navigation::showTurnoverHistory(Item("DESKA"), "BETA"); });
    // Nothing is ticked here: the narrowing to BETA comes from the ticks made in the previous
    // window.
    EXPECT_EQ(top().grid().column("Wartość"), (Texts{"600,00", "-600,00", "540,00"}));
    top().tick("Tylko dla kontrahenta", false).tick("Uwzględniaj oferty", false);
}

TEST_F(Turnover, TheSalesHistoryKeepsAdvancesApart) {
    act([] { navigation::showSalesHistory({"", "DESKA"}, "ALFA"); });
    auto history = window("Zestawienie sprzedaży dla kontrahenta ALFA");
    history.tick("Uwzględniaj oferty");
    // Profit is quantity times price less cost, 10 x (9 - 6) = 30.00, a markup of 3 / 6 = 50%.
    // Without a cost the markup reads "Brak".
    EXPECT_EQ(rowsOf(history, {"Indeks", "Cena sprzedaży", "Zysk", "Narzut"}),
              (Texts{"DESKA|9,00|30,00|50,00%", "DESKA|9,00|-30,00|50,00%", "DESKA|9,00|24,00|50,00%",
                     "MONTAŻ|9,98|19,96|Brak", "DESKA|19,00||Brak"}));
    history.tick("Uwzględniaj oferty", false).press("Zamknij");

    act([] { navigation::showSalesHistory(Item("ZALICZKA")); });
    EXPECT_FALSE(top().has("Tylko dla kontrahenta"));
    EXPECT_EQ(top().grid().column("Wartość sprzedaży"), (Texts{"50,00", "-50,00", "50,00", "-50,00"}));
}

TEST_F(Turnover, WithoutAnyThereIsOnlyAMessageAndWithOffersOnlyABlankRow) {
    act([] { navigation::showSalesHistory(Item("PIASEK")); });
    expectError("Dla tego towaru lub usługi nie zarejestrowano sprzedaży.");
    act([] { navigation::showTurnoverHistory({"", "DESKA"}); });
    expectError("Dla tej pozycji lub usługi nie zarejestrowano obrotów.");
    EXPECT_EQ(openWindows(), Texts{});

    firm.document("OF").line("PIASEK", 1, 1);
    act([] { navigation::showSalesHistory(Item("PIASEK")); });
    // The offer is enough to open the window, but with offers unticked its quantity of 1 is not
    // shown.
    EXPECT_EQ(rowsOf(top(), {"Ilość", "Narzut"}), Texts{"0,000|Brak"});
}

}  // namespace
}  // namespace sp::test
