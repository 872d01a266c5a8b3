// A customer orders tables that are made to a norm: the requirements plan takes what stock and a supplier's order will
// give, sends the rest of the tables to production and their substrates to stock or purchase; once the tables are made
// and reserved, the plan asks for nothing more.

#include "story.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using RequirementsStory = StoryTest;

// A table takes 2 boards and 0,125 kg of glue. In stock: 1 table, 5 boards, 10 kg of glue; BETA delivers 4 boards on
// 20 March. ALFA wants 4 tables on 25 March: 1 from stock, 3 to produce, for which 6 boards (5 from stock, 1 from
// the delivery) and 0,375 kg of glue. Once the delivery is in and the three are made, the 4 tables in stock serve
// the order.
TEST_F(RequirementsStory, WhatStockAndDeliveriesLackIsProducedFromTheNorm) {
    firm.goods("DESKA").name("Deska sosnowa").stock(5).cost(12);
    firm.goods("KLEJ").name("Klej stolarski").unit("kg").stock(10).cost(4);
    firm.goods("STOL").name("Stół ogrodowy").stock(1).price(99).madeOf("DESKA", 2).madeOf("KLEJ", 0.125_d);
    firm.document("ZD", "BETA").due({2025, 3, 20}).line("DESKA", 4, 12);
    firm.document("ZO", "ALFA").due({2025, 3, 25}).line("STOL", 4, 99);

    mainMenu({"Zamówienia i oferty", "Plan zapotrzebowania"});
    top().screenshot("requirements-options").press("Utwórz");
    Screen plan = window("Zapotrzebowanie").screenshot("requirements");
    EXPECT_THAT(rowsOf(plan.grid(), {"Na dzień", "Kontrahent", "Indeks", "Ilość", "Źródło"}),
                ElementsAre("25.03.2025|ALFA|DESKA|6,000|Stan spichrzowy", "25.03.2025|ALFA|KLEJ|0,375|Stan spichrzowy",
                            "25.03.2025|ALFA|STOL|1,000|Stan spichrzowy", "25.03.2025|ALFA|STOL|3,000|Produkcja"));
    EXPECT_EQ(plan.grid().cell(0, "Wymagany przez"),
              "6,000 szt. z 6 [5,000 z stanu spichrzowego, 1,000 z zamówienia ZD        1/2025] do produkcji 3,000 jm. "
              "STOL do zamówienia ZO        1/2025");
    plan.close();

    mainMenu({"Zamówienia i oferty", "Zamówienia"});
    Screen orders = top();
    orders.grid().select("Kontrahent", "BETA");
    orders.press("Realizuj");
    window("Wybór roku").press("OK");
    answerYes("Czy chcesz teraz zrealizować zamówienie ZD        1/2025?");
    window("Wystawianie dokumentu").press("OK");
    answerNo("Czy chcesz teraz zafakturować dokument?");
    answerNo("Czy chcesz teraz otworzyć utworzony dokument?");
    EXPECT_EQ(firm.stockOf("DESKA"), 9);
    orders.close();

    mainMenu({"Produkcja", "Nowy dokument produkcji"});
    Screen production = top().type("Kontrahent", "ALFA");
    production.press("Dodaj");
    window("Wybierz produkt [01 Główny]").grid().select("Indeks", "STOL").activate();
    top().type("Ilość", "3").press("OK");
    production.key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.stockOf("STOL"), 4);
    EXPECT_EQ(firm.stockOf("DESKA"), 3);
    EXPECT_EQ(firm.stockOf("KLEJ"), 9.625_d);

    // The plan counts the reserved tables against their own order only.
    mainMenu({"Zamówienia i oferty", "Zamówienia"});
    orders = top();
    orders.grid().select("Kontrahent", "ALFA");
    orders.press("Rezerwuj");
    answerYes("zarezerwować towar z zamówienia");
    EXPECT_EQ(firm.reservedOf("STOL"), 4);
    orders.press("Zapotrzeb.");
    plan = window("Zapotrzebowanie");
    EXPECT_THAT(rowsOf(plan.grid(), {"Na dzień", "Indeks", "Ilość", "Źródło", "Wymagany przez"}),
                ElementsAre("25.03.2025|STOL|4,000|Stan spichrzowy|4,000 szt. z 4 [4,000 z stanu spichrzowego] do "
                            "zamówienia ZO        1/2025"));
}

}  // namespace
}  // namespace sp::test
