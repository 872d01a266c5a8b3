// A sale in euro, invoiced and posted: the posting, the settlement and the reports convert it at the document's rate,
// while the cost stays in złoty.

#include "data/ledger_tables.h"
#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using ForeignSale = StoryTest;

// Three boards at 25,00 EUR, at 4,30 zł the euro: 75,00 EUR net, 17,25 EUR VAT, 92,25 EUR gross. Posted in złoty:
// 322,50 net and 74,18 VAT; the customer owes 92,25 EUR. The statement shows 107,50 zł a board (gross 30,75 EUR, that
// is 132,23 zł, 396,69 zł for three), at a cost of 60,00 zł: 180,00, profit 142,50, markup 79,17%, margin 44,19%.
TEST_F(ForeignSale, AnInvoiceInEuroIsPostedAndReportedInZloty) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    firm.goods("DESKA").name("Deska sosnowa").stock(10).price(100).cost(60);

    mainMenu({"Spichrz", "Nowy dokument spichrzowy"});
    Screen sale = top().choose("Symbol", "WZ").type("Kontrahent", "ALFA").type("Waluta", "EUR");
    EXPECT_EQ(sale.value("Kurs"), "4,300000");
    Screen line = pickLine(sale, "DESKA").screenshot("foreign-sale-line");
    EXPECT_EQ(line.value("Cena sprzedaży netto"), "23,26");
    line.type("Cena sprzedaży netto", "25").type("Ilość", "3").press("OK");
    EXPECT_EQ(sale.value("Netto"), "75,00");
    EXPECT_EQ(sale.value("Brutto"), "92,25");
    sale.press("Zakończ");
    answerYes("Czy chcesz wystawić fakturę teraz?");
    window("Fakturowanie dokumentu WZ").type("Forma płatności", "Przelew 14 dni").screenshot("foreign-sale-invoice");
    top().press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerYes("Dokument nie został jeszcze zaksięgowany.");
    Screen posting = window("Księgowanie dokumentu spichrzu");
    EXPECT_EQ(posting.value("Netto"), "322,50");
    EXPECT_EQ(posting.value("VAT"), "74,18");
    posting.type("Opis", "Sprzedaż w euro").press("OK");
    answerNo("Czy chcesz wydrukować teraz dokument?");

    Texts entries;
    for (const Row& entry : from(ksiega::table).rows()) {
        entries.push_back(entry[ksiega::NETTO].toString() + "|" + entry[ksiega::VAT].toString() + "|" +
                          entry[ksiega::BRUTTO].toString() + "|" + entry[ksiega::WALUTA]);
    }
    EXPECT_THAT(entries, ElementsAre("322.5|74.18|396.68|EUR"));
    Texts settlements;
    for (const Row& entry : from(rozrach::table).rows()) {
        settlements.push_back(entry[rozrach::BRUTTO].toString() + "|" + entry[rozrach::WALUTA]);
    }
    EXPECT_THAT(settlements, ElementsAre("92.25|EUR"));

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży").screenshot("foreign-sales");
    EXPECT_THAT(rowsOf(sales.grid(),
                       {"Ilość", "Cena sprzedaży netto", "Cena sprzedaży netto w walucie", "Wartość sprzedaży netto",
                        "Wartość sprzedaży brutto", "Wartość sprzedaży netto w walucie", "Koszt całkowity sprzedaży",
                        "Zysk", "Narzut", "Marża"}),
                ElementsAre("3,000|107,50|25,00|322,50|396,69|75,00|180,00|142,50|79,17%|44,19%",
                            "3,000|0,00|0,00|322,50|396,69|0,00|180,00|142,50|79,17%|44,19%"));
    sales.close();

    mainMenu({"Zestawienia", "Analiza ABC"});
    EXPECT_THAT(rowsOf(window("Klasyfikacja ABC sprzedaży").grid(), {"Indeks", "Wartość sprzedaży"}),
                ElementsAre("DESKA|322,50"));
    top().close();

    mainMenu({"Zestawienia", "Obroty kontrahenta lub towaru"});
    Screen turnover = top().key(Key::F3);
    window("Wybierz").grid().select("Indeks", "DESKA").activate();
    EXPECT_THAT(rowsOf(turnover.grid(), {"Cena", "Ilość", "Wartość"}),
                ElementsAre("107,50|-3,000|-322,50", "0,00|-3,000|-322,50"));
}

}  // namespace
}  // namespace sp::test
