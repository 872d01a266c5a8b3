/*
 * Checks how a counted stocktaking sheet is settled. Each row's difference between recorded and
 * counted quantity goes to a PW when there is more and to an RW when there is less; an opening
 * balance puts the counts on a BO instead. The tests count on the sheet, settle it with a date,
 * then compare documents, stock and average cost. Others cover refused lines, failures and locks
 * held by another workstation.
 */
#include "data/sections.h"
#include "sheets.h"
#include "stocktaking/sheet_window.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::HasSubstr;

class Settling : public SheetTest {
protected:
    // Accepts the proposed date and declines the printout, so a test that needs another date or
    // the preview has to go through these steps itself.
    static void settle(Screen& sheet) {
        sheet.press("Rozlicz");
        answerYes("Czy chcesz teraz rozliczyć inwentaryzację?");
        top().press("OK");
        answerNo("Czy chcesz wydrukować wypełniony arkusz spisowy?");
    }

    Texts linesOfOnly(const Symbol& symbol) {
        Texts lines;
        for (const Row& row : firm.lines(firm.documents(symbol).at(0))) {
            lines.push_back(row[line::INDEX] + " " + row[line::ILOSC].toString() + " at " + row[line::CENA].toString());
        }
        return lines;
    }
};

TEST_F(Settling, StockEqualsTheCount) {
    changeOptions([](Options& options) { options.SpichrzPozwalajZmieniacCenyWCzasieInwentaryzacji = true; });
    changeSettings([](Settings& settings) { settings.PreferowanaNumeracja = 1; });
    changeFirm([](CompanySettings& settings) { settings.cKontrahentBrak = ""; });
    Screen sheet = newStocktaking();
    count(sheet, 0, "1");
    count(sheet, 1, "8");
    count(sheet, 2, "4", "6");
    // The count equals the recorded 3, but the price changes from 2 to 2,5. Such a row is issued
    // in full at the old price and received again at the new one, so LATA appears on both
    // documents.
    count(sheet, 3, "3", "2,5");

    sheet.press("Rozlicz");
    answerYes("Czy chcesz teraz rozliczyć");
    top().type("Data", "01.01.2026").press("OK");
    expectError("rozliczyć w dacie 01.01.2026. Zmień datę najpóźniej na 31.12.2025.");
    top().type("Data", "18.03.2025").press("OK");
    answerYes("Czy chcesz wydrukować");
    readPreview();

    EXPECT_EQ(linesOfOnly("PW"), (Texts{"DESKA 2 at 5", "KLEJ 4 at 6", "LATA 3 at 2.5"}));
    EXPECT_EQ(linesOfOnly("RW"), (Texts{"DESKA 3 at 4", "LATA 3 at 2"}));
    // Ten boards less 3 from the first row plus 2 on the second make 9.
    EXPECT_EQ(firm.stockOf("DESKA"), 9);
    EXPECT_EQ(firm.stockOf("KLEJ"), 4);
    EXPECT_EQ(firm.stockOf("LATA"), 3);
    const Row header = firm.header({2025, "PW", 3, 1});
    // The PW is worth 2 * 5 + 4 * 6 + 3 * 2.5 = 41.5, and the RW 3 * 4 + 3 * 2 = 18.
    EXPECT_EQ(header[obrotyd::WARTOSC_F], 41.5_d);
    EXPECT_EQ(header[obrotyd::STAN], posting_state::notSubject);
    EXPECT_TRUE(findCustomer(oFirma().cKontrahentBrak));
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_FALSE(from(remanent::table).exists());

    Screen summary = window("Podsumowanie sporządzenia spisu z natury");
    EXPECT_EQ(summary.grid().column("Wartość dokumentu"), (Texts{"41,50", "18,00"}));
    summary.press("Drukuj RW");
    EXPECT_THAT(readPreview(), HasSubstr("LATA"));
}

TEST_F(Settling, ASheetOfAnEarlierDayCountedByHandAndByScannerSettlesItsDifferences) {
    firm.document("PZ").on({2025, 3, 1}).line("DESKA", 5, 6);
    firm.goods("DESKA").cost(5.2_d);
    ASSERT_EQ(firm.stockOf("DESKA"), 15);

    // On 15 February the ten boards are the six bought at 5 and four of the ten at 4; March's five are not there.
    Screen sheet = openWindow("PlanRemanentu").key(Key::F2);
    top().type("Na dzień", "15.02.2025").tick("Wszystkie spichrzy", false).press("OK");
    EXPECT_EQ(sheet.grid().column("Stan"), (Texts{"4,000", "6,000", "0,000", "3,000"}));
    EXPECT_EQ(sheet.grid().column("W cenie"), (Texts{"4,00", "5,00", "0,00", "2,00"}));

    count(sheet, 1, "5");
    // A scan adds to what the row already shows: one DESKA scan lifts the first row from 4 to 5,
    // and the two scans for KLEJ add 1,25 each.
    sheet.scan("5901234123457").scan("2912345012502").scan("2912345012502");
    sheet.grid().select(2).activate();
    top().type("W cenie", "3").press("OK");
    EXPECT_EQ(sheet.grid().column("Stwierdzono"), (Texts{"5,000", "5,000", "2,500", "3,000"}));
    EXPECT_EQ(sheet.grid().column("Różnica"), (Texts{"1,000", "-1,000", "2,500", ""}));

    settle(sheet);

    // LATA was not counted and its difference is blank, so it gets no line.
    EXPECT_EQ(linesOfOnly("PW"), (Texts{"DESKA 1 at 4", "KLEJ 2.5 at 3"}));
    EXPECT_EQ(linesOfOnly("RW"), (Texts{"DESKA 1 at 5"}));
    // The count of that day and March's five. The board at 4 joins 15 at 5,20: 82,00 / 16 = 5,13; the one that leaves
    // goes at that price and leaves it as it is.
    EXPECT_EQ(firm.stockOf("DESKA"), 15);
    EXPECT_EQ(firm.costOf("DESKA"), 5.13_d);
    EXPECT_EQ(firm.stockOf("KLEJ"), 2.5_d);
    EXPECT_EQ(firm.costOf("KLEJ"), 3);
    EXPECT_EQ(window("Podsumowanie sporządzenia spisu z natury").grid().column("Wartość dokumentu"),
              (Texts{"11,50", "5,00"}));
}

TEST_F(Settling, LinesThatMovedNoStockAreNamed) {
    firm.goods("LATA").reserved(2);
    Screen sheet = newStocktaking();
    count(sheet, 0, "3");
    count(sheet, 2, "1");
    count(sheet, 3, "1");
    remove(firm.goodsRow("KLEJ"));

    settle(sheet);

    // KLEJ no longer exists among the goods. LATA has 3 with 2 reserved, so only 1 is free and the
    // 2 to be issued are refused.
    expectError("KLEJ z spichrzu 01, ilość 1\nLATA z spichrzu 01, ilość 2");
    // The refused LATA line stays on the RW with quantity 0. The PW would have held KLEJ alone, so
    // none is left.
    EXPECT_EQ(linesOfOnly("RW"), (Texts{"DESKA 1 at 4", "LATA 0 at 2"}));
    EXPECT_TRUE(firm.documents("PW").empty());
    EXPECT_FALSE(top().enabled("Drukuj PW"));
}

TEST_F(Settling, ALongListOfRefusalsIsFolded) {
    // Each of the 40 items has its single piece reserved, so zeroing the sheet is refused for all
    // of them and the message grows too long to show in full.
    for (int i = 10; i < 50; ++i) firm.goods("Z" + std::to_string(i)).stock(1).reserved(1);
    Screen sheet = newStocktaking().press("Wyzeruj");
    answerYes("Czy chcesz wyzerować");

    settle(sheet);

    EXPECT_THAT(expectError("Z10 z spichrzu 01"), testing::EndsWith("…"));
}

TEST_F(Settling, AFailureLeavesTheSheetAndTheStock) {
    // The RW already numbered 99999 makes the settlement fail when it needs an RW for LATA. The PW
    // for the surplus boards must then be missing too, since both are written together or not at
    // all.
    firm.document("RW").number(99999).line({"02", "BAL"}, 1, 99);
    Screen sheet = newStocktaking();
    count(sheet, 0, "9");
    count(sheet, 3, "0");

    settle(sheet);

    expectError("");
    EXPECT_TRUE(firm.documents("PW").empty());
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
    EXPECT_EQ(sheet.grid().cell(0, "Stwierdzono"), "9,000");
}

TEST_F(Settling, AnOpeningBalanceSetsEachItemToAllItsRows) {
    Screen sheet = newStocktaking();
    count(sheet, 1, "1");
    count(sheet, 3, "0");
    sheet.close();

    act([] { open<PlanRemanentu>()->PodajDate(SettlementForm::OpeningBalance); });
    answerYes("Czy chcesz teraz rozliczyć");
    top().press("OK");

    EXPECT_EQ(linesOfOnly("BO").size(), 4);
    // DESKA has two rows, 4 at 4 and 1 at 5. The second must add to the first and not replace it:
    // 5 boards worth 21, or 4.2 each. Rows counted as 0 also get a line, which makes four.
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    EXPECT_EQ(firm.costOf("DESKA"), 4.2_d);
    EXPECT_EQ(firm.stockOf("LATA"), 0);
    EXPECT_EQ(top().buttons(), (Texts{"OK", "Drukuj BO"}));
}

// A lock for each of thousands of items would be more than a server has.
TEST_F(Settling, LocksWarehousesAndNoSingleItems) {
    Screen sheet = newStocktaking();
    count(sheet, 3, "1");
    // The seller holds DESKA while the sheet changes only LATA, and the settlement is still
    // refused: a lock taken with lockStock on one item keeps it out of the whole warehouse.
    auto seller = OtherWorkstation::staying(firm.storage(), [] {
        const GoodsLock held = lockStock({"01", "DESKA"});
        OtherWorkstation::stay();
    });
    settle(sheet);
    expectError("Zmiana stanów spichrzu");
    seller.kill();

    // Holding just the row and the section of LATA does not stop the settlement, which proves that
    // it asks for neither. The same sheet can be settled again because the refusal left it open.
    const auto row = OtherWorkstation::holding(firm.storage(), firm.goodsRow("LATA"));
    const auto section = OtherWorkstation::holding(firm.storage(), stockSection({"01", "LATA"}));
    settle(sheet);
    EXPECT_EQ(firm.stockOf("LATA"), 1);
}

}  // namespace
}  // namespace sp::test
