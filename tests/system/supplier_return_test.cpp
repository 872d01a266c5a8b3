// Goods sent back to the supplier on a correction of their receipt: the weighted price, the stock at a date, the
// slow-moving goods and the purchase statement all take the return off the receipt it came from.

#include "story.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using SupplierReturn = StoryTest;

// Ten boards bought on 10 January at 12,00; three sent back today. Seven stay, worth 84,00 at 12,00, by weighted price
// and by layers alike, with or without preventing negative stock. Among the slow-moving goods the return stands as -3
// (-36,00) in today's bucket and the receipt as 10 (120,00) 61-90 days ago. The purchase statement takes the receipt's
// 10 back and gives 7: 84,00 in all.
TEST_F(SupplierReturn, AReturnIsTakenOffItsReceipt) {
    firm.goods("DESKA").name("Deska sosnowa").price(20).cost(12);
    firm.document("PZ", "BETA").on({2025, 1, 10}).line("DESKA", 10, 12).invoiced("FV/5");

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top();
    documents.press("Korekta");
    window("Wybór roku").press("OK");
    Screen correction = top().type("Powód korekty", "Zwrot wadliwych").press("Rozpocznij");
    correction.press("Koryguj");
    top().type("Zwrot", "3").press("OK");
    EXPECT_EQ(correction.value("Netto"), "-36,00");
    correction.press("Zakończ");
    answerNo("Dokument nie został jeszcze zafakturowany.");
    answerNo("Dokument nie został jeszcze zaksięgowany.");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    documents.close();
    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    EXPECT_EQ(firm.costOf("DESKA"), 12);

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|10,000|120,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|7,000|84,00"));
    EXPECT_THAT(stockOn("18.03.2025", true), ElementsAre("DESKA|7,000|84,00"));

    mainMenu({"Zestawienia", "Towary trudno zbywalne"});
    Screen slow = window("Zestawienie towarów trudno zbywalnych");
    EXPECT_THAT(
        rowsOf(slow.grid(),
               {"Indeks", "Ilość towaru zakupionego do 30 dni temu", "Wartość towaru zakupionego do 30 dni temu",
                "Ilość towaru zakupionego 61-90 dni temu", "Wartość towaru zakupionego 61-90 dni temu"}),
        ElementsAre("DESKA|-3,000|-36,00|10,000|120,00"));
    slow.close();

    mainMenu({"Zestawienia", "Zakupy"});
    top().key(Key::F2);
    EXPECT_THAT(rowsOf(window("Zestawienie zakupów").grid(),
                       {"Symbol dokumentu", "Ilość", "Cena zakupu netto", "Wartość zakupu netto"}),
                ElementsAre("PZ|10,000|12,00|120,00", "KPZ|-10,000|12,00|-120,00", "KPZ|7,000|12,00|84,00",
                            "R A Z E M|7,000|0,00|84,00"));
}

}  // namespace
}  // namespace sp::test
