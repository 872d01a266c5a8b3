// From a production norm to the reports: a production document uses up the substrates and makes the product at its
// cost, a WZ sells it, and the stock at a date, the ABC classification and the slow-moving goods agree with them.

#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class ProductionStory : public StoryTest {
protected:
    static void substrate(Screen& norm, std::string_view index, std::string_view quantity) {
        norm.press("Nowy");
        window("Wybierz towar bądź usługę").grid().select("Indeks", index).activate();
        window("Edycja ilości zużywanego surowca").type("Ilość", quantity).press("OK");
        answerYes("zapisać wprowadzone zmiany?");
    }

    static void sell(std::string_view customer, std::string_view index, std::string_view quantity,
                     std::string_view price) {
        Screen sale = newDocument("WZ", customer);
        addLine(sale, index, {.quantity = std::string(quantity), .price = std::string(price)});
        sale.press("Zakończ");
        answerNo("Czy chcesz wystawić fakturę teraz?");
        answerNo("nie został jeszcze zaksięgowany");
        answerNo("Czy chcesz wydrukować teraz dokument?");
    }
};

// Bought on 10 January, 67 days ago: 20 boards at 12,00 and 10 kg of glue at 4,00, which should sell within 30 days.
// A table takes 2 boards and 0,125 kg of glue: it costs 24,00 + 0,50 = 24,50. Four are made today, using 8 boards and
// 0,5 kg of glue; three are sold to ALFA at 99,00 and two boards to BETA at 20,00.
// Stock at a date, by receipt layers: yesterday 20 boards (240,00), 10 kg of glue (40,00) and no table; today 10
// boards (120,00), 9,5 kg of glue (38,00) and one table at its cost (24,50).
// ABC: tables 297,00 of 337,00, 88,13%, class A; boards 40,00, 11,87%, class B (A was full), 100,00% cumulated.
// Slow-moving goods: the boards and the glue were bought 61-90 days ago (120,00 and 38,00), the glue past its 30 days
// (9,5 kg, 38,00, shown red); the table was made today (24,50); each of them moved today.
TEST_F(ProductionStory, TheReportsAgreeWithWhatWasMadeAndSold) {
    firm.goods("DESKA").name("Deska sosnowa").price(20).cost(12);
    firm.goods("KLEJ").name("Klej stolarski").unit("kg").price(9).cost(4).set(towar::LIMIT, 30);
    firm.goods("STOL").name("Stół ogrodowy").price(99);
    firm.document("PZ", "BETA").on({2025, 1, 10}).line("DESKA", 20, 12).line("KLEJ", 10, 4);

    mainMenu({"Produkcja", "Normy produkcji"});
    top().key(Key::F2);
    Screen norm = window("Wprowadzanie norm produkcji").type("Towar", "STOL").type("Opis", "Stół ogrodowy");
    substrate(norm, "DESKA", "2");
    substrate(norm, "KLEJ", "0,125");
    norm.screenshot("production-norm");
    EXPECT_THAT(rowsOf(norm.grid(), {"Indeks", "Ilość"}), ElementsAre("DESKA|2,000", "KLEJ|0,125"));
    norm.close();
    top().close();

    mainMenu({"Produkcja", "Nowy dokument produkcji"});
    // The firm keeps no customer of its own for production, so the clerk names the one it is made for.
    Screen production = top().type("Kontrahent", "ALFA");
    production.press("Dodaj");
    window("Wybierz produkt [01 Główny]").grid().select("Indeks", "STOL").activate();
    Screen product = top();
    EXPECT_EQ(product.value("Koszt produkcji j.m."), "24,50");
    product.type("Ilość", "4").press("OK");
    production.screenshot("production");
    EXPECT_THAT(rowsOf(production.grid(1), {"Indeks", "Wartość"}), ElementsAre("DESKA|96,00", "KLEJ|2,00"));
    production.key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf("STOL"), 4);
    EXPECT_EQ(firm.costOf("STOL"), 24.5_d);
    EXPECT_EQ(firm.stockOf("DESKA"), 12);
    EXPECT_EQ(firm.stockOf("KLEJ"), 9.5_d);

    sell("ALFA", "STOL", "3", "99");
    sell("BETA", "DESKA", "2", "20");
    EXPECT_EQ(firm.stockOf("STOL"), 1);
    EXPECT_EQ(firm.costOf("STOL"), 24.5_d);

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|20,000|240,00", "KLEJ|10,000|40,00", "STOL|0,000|0,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|10,000|120,00", "KLEJ|9,500|38,00", "STOL|1,000|24,50"));

    mainMenu({"Zestawienia", "Analiza ABC"});
    Screen abc = window("Klasyfikacja ABC sprzedaży").screenshot("production-abc");
    EXPECT_THAT(rowsOf(abc.grid(), {"Indeks", "Ilość", "Wartość sprzedaży", "Udział", "Wartość skumulowana",
                                    "Udział skumulowany", "Klasa"}),
                ElementsAre("STOL|3,000|297,00|88,13%|297,00|88,13%|A", "DESKA|2,000|40,00|11,87%|337,00|100,00%|B"));
    abc.close();

    mainMenu({"Zestawienia", "Towary trudno zbywalne"});
    Screen slow = window("Zestawienie towarów trudno zbywalnych").screenshot("production-slow-moving");
    EXPECT_THAT(rowsOf(slow.grid(),
                       {"Indeks", "Ilość towaru zakupionego do 30 dni temu",
                        "Wartość towaru zakupionego do 30 dni temu", "Ilość towaru zakupionego 61-90 dni temu",
                        "Wartość towaru zakupionego 61-90 dni temu", "Normalny okres zbywania towaru",
                        "Ilość towaru trudno zbywalnego", "Wartość towaru trudno zbywalnego", "Ostatni obrót towarem"}),
                ElementsAre("DESKA|0,000|0,00|10,000|120,00|Brak|||Dzisiaj",
                            "KLEJ|0,000|0,00|9,500|38,00|30 dni|9,500|38,00|Dzisiaj",
                            "STOL|1,000|24,50|0,000|0,00|Brak|||Dzisiaj"));
    EXPECT_EQ(slow.grid().background(1), (Color{217, 83, 79}));
    EXPECT_EQ(slow.grid().background(0), std::nullopt);
}

}  // namespace
}  // namespace sp::test
