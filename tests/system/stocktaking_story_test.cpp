// A stocktaking from the menu to the books: the sheet is prepared by receipt layers, counted and settled; afterwards
// the stock is the count, the PW and RW documents stand in the register and the stock at a date agrees before and
// after.

#include "story.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class StocktakingStory : public StoryTest {
protected:
    static void count(Screen& sheet, int row, std::string_view quantity) {
        sheet.grid().select(row).activate();
        top().type("Stwierdzono", quantity).press("OK");
    }
};

// Ten boards: six of the February receipt at 5,00 and four of the January one at 4,00 (weighted 4,60); six tins of
// glue at 3,00. Counted: three boards of the older layer, all six of the newer, eight tins.
// Settled: RW of one board at 4,00 (4,00 zł) and PW of two tins at 3,00 (6,00 zł). The board leaves at its weighted
// price, 46,00 - 4,60 = 41,40 for 9, still 4,60; the glue comes in at 3,00, 24,00 for 8.
// The documents are dated today. Stock at a date by layers: yesterday 6 × 5 + 4 × 4 = 46,00 and 6 × 3 = 18,00; today 6
// × 5 + 3 × 4 = 42,00 and 2 × 3 + 6 × 3 = 24,00.
TEST_F(StocktakingStory, StockIsTheCountAndTheBooksFollow) {
    firm.goods("DESKA").name("Deska sosnowa").price(20).cost(4.6_d);
    firm.goods("KLEJ").name("Klej stolarski").price(9).cost(3);
    firm.document("PZ", "BETA").on({2025, 1, 10}).line("DESKA", 10, 4).line("KLEJ", 6, 3);
    firm.document("PZ", "BETA").on({2025, 2, 1}).line("DESKA", 6, 5);
    firm.document("WZ").on({2025, 2, 10}).line("DESKA", 6, 20);

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|10,000|46,00", "KLEJ|6,000|18,00"));

    mainMenu({"Spichrz", "Inwentaryzacja", "Przygotowanie i rozliczenie inwentaryzacji"});
    Screen sheet = top().key(Key::F2);
    top().tick("Wszystkie spichrzy", false).screenshot("stocktaking-start").press("OK");
    EXPECT_THAT(rowsOf(sheet.grid(), {"Indeks", "W cenie"}), ElementsAre("DESKA|4,00", "|5,00", "KLEJ|3,00"));
    count(sheet, 0, "3");
    count(sheet, 1, "6");
    count(sheet, 2, "8");
    sheet.screenshot("stocktaking-counted");

    sheet.press("Rozlicz");
    answerYes("Czy chcesz teraz rozliczyć inwentaryzację?");
    // The dialog proposes the last day of the year; the clerk settles today.
    top().screenshot("stocktaking-settle").type("Data", "18.03.2025").press("OK");
    answerNo("Czy chcesz wydrukować wypełniony arkusz spisowy?");
    Screen summary = window("Podsumowanie sporządzenia spisu z natury").screenshot("stocktaking-summary");
    EXPECT_EQ(summary.grid().column("Wartość dokumentu"), (Texts{"6,00", "4,00"}));
    summary.press("OK");

    EXPECT_EQ(firm.stockOf("DESKA"), 9);
    EXPECT_EQ(firm.costOf("DESKA"), 4.6_d);
    EXPECT_EQ(firm.stockOf("KLEJ"), 8);
    EXPECT_EQ(firm.costOf("KLEJ"), 3);

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top().screenshot("stocktaking-register");
    EXPECT_THAT(documents.grid().column("Numer dokumentu"),
                testing::IsSupersetOf({"PW        1/2025", "RW        1/2025"}));
    documents.grid().select("Numer dokumentu", "RW        1/2025");
    EXPECT_THAT(rowsOf(documents.grid(1), {"Indeks", "Ilość"}), ElementsAre("DESKA|1,000"));
    documents.grid().select("Numer dokumentu", "PW        1/2025");
    EXPECT_THAT(rowsOf(documents.grid(1), {"Indeks", "Ilość"}), ElementsAre("KLEJ|2,000"));
    documents.close();

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|10,000|46,00", "KLEJ|6,000|18,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|9,000|42,00", "KLEJ|8,000|24,00"));
}

}  // namespace
}  // namespace sp::test
