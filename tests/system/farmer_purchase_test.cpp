// Apples bought from a farmer on an RR invoice and sold on: the RR takes them into stock at its price, and the weighted
// price, the stock at a date, the slow-moving goods and the sales statement agree with it.

#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using FarmerPurchase = StoryTest;

// 100 kg bought at 2,00 zł: the weighted price is 2,00. 30 kg sold at 3,50: 105,00, at a cost of 60,00, profit 45,00,
// markup 75,00%, margin 42,86%. The 70 kg left are worth 140,00, all bought today. The purchase statement lists PZ
// documents only, so it stays empty.
TEST_F(FarmerPurchase, ApplesFromAFarmerAreStockedAtTheirPrice) {
    firm.goods("JABLKA").name("Jabłka").unit("kg").price(3.5_d).vat(vat_code::reduced);

    mainMenu({"Sprzedaż", "Nowa faktura VAT RR"});
    Screen invoice = top().type("Kontrahent", "BETA").type("Forma płatności", "Przelew 14 dni");
    Screen line = pickLine(invoice, "JABLKA").screenshot("farmer-line");
    line.type("Cena zakupu netto", "2").type("Ilość", "100").press("OK");
    EXPECT_EQ(invoice.value("Netto"), "200,00");
    invoice.screenshot("farmer-invoice").press("Zakończ");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("Faktura nie została jeszcze zaksięgowana.");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    EXPECT_EQ(firm.stockOf("JABLKA"), 100);
    EXPECT_EQ(firm.costOf("JABLKA"), 2);

    Screen sale = newDocument("WZ", "ALFA");
    addLine(sale, "JABLKA", {.quantity = "30"});
    EXPECT_EQ(sale.value("Netto"), "105,00");
    sale.press("Zakończ");
    answerNo("Czy chcesz wystawić fakturę teraz?");
    answerNo("nie został jeszcze zaksięgowany");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf("JABLKA"), 70);
    EXPECT_EQ(firm.costOf("JABLKA"), 2);

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("JABLKA|0,000|0,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("JABLKA|70,000|140,00"));

    mainMenu({"Zestawienia", "Towary trudno zbywalne"});
    Screen slow = window("Zestawienie towarów trudno zbywalnych");
    EXPECT_THAT(rowsOf(slow.grid(), {"Indeks", "Ilość towaru zakupionego do 30 dni temu",
                                     "Wartość towaru zakupionego do 30 dni temu", "Ostatni obrót towarem"}),
                ElementsAre("JABLKA|70,000|140,00|Dzisiaj"));
    slow.close();

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży");
    EXPECT_THAT(
        rowsOf(sales.grid(), {"Symbol dokumentu", "Ilość", "Wartość sprzedaży netto", "Koszt całkowity sprzedaży",
                              "Zysk", "Narzut", "Marża"}),
        ElementsAre("WZ|30,000|105,00|60,00|45,00|75,00%|42,86%", "R A Z E M|30,000|105,00|60,00|45,00|75,00%|42,86%"));
    sales.close();

    mainMenu({"Zestawienia", "Zakupy"});
    top().key(Key::F2);
    EXPECT_THAT(rowsOf(window("Zestawienie zakupów").grid(), {"Symbol dokumentu", "Wartość zakupu netto"}),
                ElementsAre("R A Z E M|0,00"));
}

}  // namespace
}  // namespace sp::test
