// Two WZ documents of one customer joined into a WZ+ that is invoiced and posted: the goods left once, so the stock,
// the stock at a date, the statements and the ledger count each sale once.

#include "data/ledger_tables.h"
#include "story.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using JoinedSales = StoryTest;

// Fifteen boards at a cost of 60,00; two sold to ALFA on 3 March and three on 10 March, both at 100,00 and not yet
// invoiced. The joined WZ+ is 500,00 net, 615,00 gross; it moves no stock, which stays 10 (13 on 5 March, 780,00 at the
// last purchase price). The sales statement and the turnover list the two WZ once each; the ledger has one entry.
TEST_F(JoinedSales, ASaleJoinedForItsInvoiceIsCountedOnce) {
    firm.goods("DESKA").name("Deska sosnowa").stock(15).price(100).cost(60);
    firm.document("WZ").on({2025, 3, 3}).line("DESKA", 2, 100).awaitingInvoice();
    firm.document("WZ").on({2025, 3, 10}).line("DESKA", 3, 100).awaitingInvoice();

    mainMenu({"Spichrz", "Operacje", "Łączenie dokumentów WZ"});
    Screen joining = top().press("Z/O zmień").screenshot("joining");
    EXPECT_EQ(joining.value("Wartość"), "500,00");
    joining.key(Key::F5);
    window("Wystawianie dokumentu").tick("Usuń łączone dokumenty WZ", false).press("OK");
    answerYes("Czy jesteś pewien, że chcesz połączyć wybrane dokumenty WZ [2]");
    expectNotice("Połączono wybrane dokumenty WZ [2] w jeden dokument WZ+       3/2025");
    Screen joined = top().screenshot("joined");
    joined.press("Dodaj");
    expectError("Nie można dodać pozycji do tego dokumentu.");
    joined.press("Fakturuj");
    window("Fakturowanie dokumentu WZ+").type("Forma płatności", "Przelew 14 dni").press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    joined.press("Zakończ");
    answerYes("Dokument nie został jeszcze zaksięgowany.");
    window("Księgowanie dokumentu spichrzu").type("Opis", "Sprzedaż marcowa").press("OK");
    answerNo("Czy chcesz wydrukować teraz dokument?");

    const Row header = firm.header({2025, "WZ+", 0, 3});
    EXPECT_EQ(header[obrotyd::FAKTURA], "1/2025");
    EXPECT_EQ(header[obrotyd::WARTOSC_F], 615);
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
    for (const DocumentKey& sale : firm.documents("WZ")) EXPECT_TRUE(firm.header(sale)[obrotyd::ZREALIZ]);
    Texts entries;
    for (const Row& entry : from(ksiega::table).rows()) {
        entries.push_back(entry[ksiega::NUMER_DOK] + "|" + entry[ksiega::NETTO].toString() + "|" +
                          entry[ksiega::VAT].toString());
    }
    EXPECT_THAT(entries, ElementsAre("1/2025|500|115"));

    EXPECT_THAT(stockOn("05.03.2025"), ElementsAre("DESKA|13,000|780,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|10,000|600,00"));

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży").screenshot("joined-sales");
    EXPECT_THAT(rowsOf(sales.grid(), {"Symbol dokumentu", "Data dokumentu", "Ilość", "Wartość sprzedaży netto",
                                      "Koszt całkowity sprzedaży"}),
                ElementsAre("WZ|03.03.2025|2,000|200,00|120,00", "WZ|10.03.2025|3,000|300,00|180,00",
                            "R A Z E M||5,000|500,00|300,00"));
    sales.close();

    mainMenu({"Zestawienia", "Obroty kontrahenta lub towaru"});
    Screen turnover = top().key(Key::F2);
    window("Wybierz kontrahenta").grid().select(0).activate();
    EXPECT_THAT(
        rowsOf(turnover.grid(), {"Numer dokumentu", "Ilość", "Wartość"}),
        ElementsAre("WZ        1/2025|-2,000|-200,00", "WZ        2/2025|-3,000|-300,00", "R A Z E M|-5,000|-500,00"));
    turnover.close();

    mainMenu({"Zestawienia", "Analiza ABC"});
    EXPECT_THAT(rowsOf(window("Klasyfikacja ABC sprzedaży").grid(), {"Indeks", "Ilość", "Wartość sprzedaży"}),
                ElementsAre("DESKA|5,000|500,00"));
}

}  // namespace
}  // namespace sp::test
