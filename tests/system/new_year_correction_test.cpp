// A purchase in euro from December whose price the supplier raises in January: the correction lies in the new year but
// keeps the purchase's rate, and the weighted price, the stock at either side of the new year and the purchase
// statement over both years agree.

#include "story.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using NewYearCorrection = StoryTest;

// Ten boards bought on 10 December at 2,50 EUR, at 4,30 zł: 10,75 zł, 107,50 zł. On 5 January, with the euro at 4,20,
// the supplier raises the price to 2,80 EUR; at the purchase's rate that is 1,29 zł a board more: 12,04 zł, 120,40 zł.
TEST_F(NewYearCorrection, ARaiseInJanuaryKeepsDecembersRate) {
    firm.exchangeRate("EUR", {2025, 12, 9}, 4.3_d);
    firm.exchangeRate("EUR", {2026, 1, 2}, 4.2_d);
    firm.goods("DESKA").name("Deska sosnowa").price(20).cost(10.75_d);
    firm.document("PZ", "BETA")
        .on({2025, 12, 10})
        .currency("EUR", 4.3_d)
        .line("DESKA", 10, 2.5_d, {.cost = 10.75_d})
        .invoiced("FV/9");
    setToday(Date(2026, 1, 5));
    ZmianaRokuKsiegowego(2026);

    mainMenu({"Sprzedaż", "Dokumenty korygujące"});
    Screen corrections = top().key(Key::F2);
    // On DBF files the list shows one year's folder; on a server it lists every year.
    Screen chooser = window("Wybierz fakturę, którą chcesz skorygować");
    if (chooser.has("Rok")) chooser.choose("Rok", "2025");
    chooser.screenshot("correction-chooser").grid().select(0).activate();
    Screen correction = top();
    EXPECT_EQ(correction.value("Kurs"), "4,300000");
    correction.type("Powód korekty", "Podwyżka ceny").press("Rozpocznij");
    correction.press("Koryguj");
    top().type("W złotych", "1,29");
    EXPECT_EQ(top().value("Korekta ceny o kwotę"), "0,30");
    top().press("OK");
    correction.press("Zakończ");
    answerNo("Dokument nie został jeszcze zafakturowany.");
    answerNo("Dokument nie został jeszcze zaksięgowany.");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    corrections.close();
    const DocumentKey raise = firm.documents("KPZ").at(0);
    EXPECT_EQ(raise.year, 2026);
    EXPECT_EQ(firm.header(raise)[obrotyd::KURS], 4.3_d);
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
    EXPECT_EQ(firm.costOf("DESKA"), 12.04_d);

    EXPECT_THAT(stockOn("31.12.2025"), ElementsAre("DESKA|10,000|107,50"));
    EXPECT_THAT(stockOn("05.01.2026"), ElementsAre("DESKA|10,000|120,40"));

    mainMenu({"Zestawienia", "Zakupy"});
    top().key(Key::F2);
    Screen purchases = window("Zestawienie zakupów");
    EXPECT_THAT(rowsOf(purchases.grid(), {"Symbol dokumentu", "Data dokumentu", "Ilość", "Cena zakupu netto",
                                          "Cena zakupu netto w walucie", "Wartość zakupu netto"}),
                ElementsAre("PZ|10.12.2025|10,000|10,75|2,50|107,50", "KPZ|05.01.2026|-10,000|10,75|2,50|-107,50",
                            "KPZ|05.01.2026|10,000|12,04|2,80|120,40", "R A Z E M||10,000|0,00|0,00|120,40"));
}

}  // namespace
}  // namespace sp::test
