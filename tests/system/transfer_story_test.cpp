// Goods moved between warehouses: the MM- issues them at their cost, the MM+ takes them in at the same cost, and the
// stock at a date and the stocktaking of each warehouse follow.

#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class TransferStory : public StoryTest {
protected:
    static void useWarehouse(std::string_view code) {
        mainMenu({"Program", "Zmień spichrz"});
        window("Zmiana domyślnego spichrzu").grid().select("Spichrz", code).activate();
    }
};

// Ten boards bought on 10 January, six at 12,00 and four at 13,25: 125,00, a weighted price of 12,50. Four of them go
// to the yard at that cost, 50,00, and two of those are sold there at 20,00.
// Warehouse 01 keeps 6 worth 75,00 (still 12,50); by receipt layers the newest receipt covers 4 (53,00) and the
// older one 2 (24,00): 77,00 today, 125,00 yesterday. The yard takes the 4 in at 12,50 (50,00) and keeps 2 after the
// sale: 25,00 today, nothing yesterday. A stocktaking of both warehouses lists those layers.
TEST_F(TransferStory, TheSecondWarehouseHoldsWhatTheFirstSentAtItsCost) {
    firm.warehouse("02").name("Plac");
    firm.goods("DESKA").name("Deska sosnowa").price(20).cost(12.5_d);
    firm.document("PZ", "BETA").on({2025, 1, 10}).line("DESKA", 6, 12).line("DESKA", 4, 13.25_d);

    Screen issue = newDocument("MM-", "BETA");
    Screen line = pickLine(issue, "DESKA").screenshot("transfer-line");
    EXPECT_EQ(line.value("Cena sprzedaży netto"), "12,50");
    line.type("Ilość", "4").press("OK");
    EXPECT_EQ(issue.value("Netto"), "50,00");
    issue.press("Zakończ");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf("DESKA"), 6);
    EXPECT_EQ(firm.costOf("DESKA"), 12.5_d);

    mainMenu({"Spichrz", "Przesunięcia międzyspichrzowe"});
    Screen transfers = top();
    transfers.press("Utwórz MM+");
    Screen receipt = window("Przesunięcie międzyspichrzowe").type("Kontrahent", "BETA").type("Do spichrzu", "02");
    receipt.screenshot("transfer-in").key(Key::F2);
    EXPECT_EQ(firm.stockOf({"02", "DESKA"}), 4);
    EXPECT_EQ(firm.costOf({"02", "DESKA"}), 12.5_d);
    transfers.close();

    useWarehouse("02");
    Screen sale = newDocument("WZ", "ALFA");
    addLine(sale, "DESKA", {.quantity = "2", .price = "20"});
    sale.press("Zakończ");
    answerNo("Czy chcesz wystawić fakturę teraz?");
    answerNo("nie został jeszcze zaksięgowany");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf({"02", "DESKA"}), 2);
    EXPECT_EQ(firm.stockOf("DESKA"), 6);

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|0,000|0,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|2,000|25,00"));
    useWarehouse("01");
    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|10,000|125,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|6,000|77,00"));

    mainMenu({"Zestawienia", "Stany we wszystkich spichrzach"});
    EXPECT_THAT(rowsOf(top().grid(), {"Nazwa", "Stan", "Ilość spichrzów w których znajduje się towar"}),
                ElementsAre("Deska sosnowa|8,000|2"));
    top().close();

    mainMenu({"Spichrz", "Inwentaryzacja", "Przygotowanie i rozliczenie inwentaryzacji"});
    Screen sheet = top().key(Key::F2);
    top().tick("Wszystkie spichrzy").press("OK");
    sheet.screenshot("transfer-stocktaking");
    EXPECT_THAT(rowsOf(sheet.grid(), {"Spi", "Indeks", "Stan", "W cenie"}),
                ElementsAre("01|DESKA|2,000|12,00", "||4,000|13,25", "02|DESKA|2,000|12,50"));
}

}  // namespace
}  // namespace sp::test
