// A purchase in euro whose price the supplier raises afterwards: the weighted price, the stock at a date with its value
// and the purchase statement must all tell the same story in złoty, to the grosz.

#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using ForeignPurchase = StoryTest;

// Five boards from January at 9,00 zł; ten bought today at 2,50 EUR (rate 4,30 of the day before, so 10,75 zł); eight
// sold; then the supplier raises the price to 2,80 EUR (12,04 zł), 1,29 zł more on each of the ten.
//
// Weighted price: (45,00 + 107,50) / 15 = 10,17; eight leave at 10,17, leaving 7 worth 71,19; the correction adds
// 10 × 1,29 = 12,90 to it: 84,09 / 7 = 12,01.
// Stock at a date, by receipt layers: yesterday 5 × 9,00 = 45,00; today 7 of the newest receipt, 7 × 10,75 = 75,25,
// raised by its correction on those 7, 7 × 1,29 = 9,03: 84,28.
// Purchase statement: 5 × 9,00 = 45,00 (gross 5 × 11,07 = 55,35); 10 × 10,75 = 107,50 (gross 3,08 EUR = 13,24 zł,
// 132,40), taken back by the correction and given again at 12,04: 120,40 (gross 3,44 EUR = 14,79 zł, 147,90).
TEST_F(ForeignPurchase, APriceRaisedInEuroIsValuedInZlotyEverywhere) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    firm.goods("DESKA").name("Deska sosnowa").price(20).cost(9);
    firm.document("PZ", "BETA").on({2025, 1, 10}).line("DESKA", 5, 9).invoiced("FV/01");

    mainMenu({"Spichrz", "Nowy dokument spichrzowy"});
    Screen receipt = top().choose("Symbol", "PZ").type("Kontrahent", "BETA").type("Waluta", "EUR");
    Screen line = pickLine(receipt, "DESKA");
    line.type("Cena zakupu netto", "2,50").type("Ilość", "10").screenshot("foreign-receipt-line");
    EXPECT_EQ(line.value("W złotych"), "10,75");
    line.press("OK");
    receipt.screenshot("foreign-receipt");
    receipt.press("Zakończ");
    answerYes("Czy chcesz wystawić fakturę teraz?");
    window("Fakturowanie dokumentu PZ").type("Numer faktury", "FV/77").type("Forma płatności", "Przelew 14 dni");
    top().press("OK");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("nie został jeszcze zaksięgowany");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf("DESKA"), 15);
    EXPECT_EQ(firm.costOf("DESKA"), 10.17_d);

    mainMenu({"Spichrz", "Nowy dokument spichrzowy"});
    Screen sale = top().choose("Symbol", "WZ").type("Kontrahent", "ALFA");
    addLine(sale, "DESKA", {.quantity = "8"});
    sale.press("Zakończ");
    answerNo("Czy chcesz wystawić fakturę teraz?");
    answerNo("nie został jeszcze zaksięgowany");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    EXPECT_EQ(firm.costOf("DESKA"), 10.17_d);

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top();
    documents.grid().select("Numer dokumentu", "PZ        2/2025");
    documents.press("Korekta");
    window("Wybór roku").press("OK");
    Screen correction = top().type("Powód korekty", "Podwyżka ceny").press("Rozpocznij");
    correction.press("Koryguj");
    Screen raise = top().screenshot("foreign-correction-line");
    raise.type("W złotych", "1,29");
    EXPECT_EQ(raise.value("Korekta ceny o kwotę"), "0,30");
    raise.press("OK");
    correction.screenshot("foreign-correction");
    correction.press("Zakończ");
    for (std::optional<Box> box = boxOnTop(); box; box = boxOnTop()) answerNo("");
    for (int tries = 0; tries < 3 && !openWindows().empty() && top().title() != documents.title(); ++tries) {
        top().close();
    }
    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    EXPECT_EQ(firm.costOf("DESKA"), 12.01_d);

    EXPECT_EQ(stockOn("17.03.2025"), Texts{"DESKA|5,000|45,00"});
    EXPECT_EQ(stockOn("18.03.2025"), Texts{"DESKA|7,000|84,28"});

    // The stocktaking sheet splits the same stock by the same layers: the 7 boards of the euro receipt move to its
    // corrected price.
    mainMenu({"Spichrz", "Inwentaryzacja", "Przygotowanie i rozliczenie inwentaryzacji"});
    Screen sheet = top().key(Key::F2);
    top().tick("Wszystkie spichrzy", false).press("OK");
    sheet.screenshot("foreign-stocktaking");
    EXPECT_THAT(rowsOf(sheet.grid(), {"Indeks", "Stan", "W cenie"}), ElementsAre("DESKA|0,000|10,75", "|7,000|12,04"));
    sheet.close();

    mainMenu({"Zestawienia", "Zakupy"});
    top().key(Key::F2);
    Screen purchases = window("Zestawienie zakupów").screenshot("foreign-purchases");
    EXPECT_THAT(
        rowsOf(purchases.grid(), {"Symbol dokumentu", "Ilość", "Cena zakupu netto", "Cena zakupu netto w walucie",
                                  "Wartość zakupu netto", "Wartość zakupu brutto"}),
        ElementsAre("PZ|5,000|9,00|9,00|45,00|55,35", "PZ|10,000|10,75|2,50|107,50|132,40",
                    "KPZ|-10,000|10,75|2,50|-107,50|-132,40", "KPZ|10,000|12,04|2,80|120,40|147,90",
                    "R A Z E M|15,000|0,00|0,00|165,40|203,25"));
}

}  // namespace
}  // namespace sp::test
