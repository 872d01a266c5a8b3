// A price list for a group of customers: what the clerk sets in it is what the group's customers are charged on a WZ
// and on an invoice, while other customers pay the register's price, and the sales statement shows the margin on it.

#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class GroupPrices : public StoryTest {
protected:
    static void changePrice(Screen& list, std::string_view index, std::string_view type, std::string_view value) {
        list.grid().select("Indeks", index);
        list.key(Key::F4);
        top().choose("Typ zmiany: Cena sprzedaży 1", type).type("Cena sprzedaży 1 netto", value).press("OK");
    }

    /// Leaves a document through "Zakończ", invoicing it or not, and answers no to the rest.
    static void finish(Screen& document, bool invoice) {
        document.press("Zakończ");
        if (invoice) {
            answerYes("Czy chcesz wystawić fakturę teraz?");
            window("Fakturowanie dokumentu").type("Forma płatności", "Przelew 14 dni").press("OK");
            answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
            answerNo("Czy chcesz teraz wprowadzić przelew?");
        } else {
            answerNo("Czy chcesz wystawić fakturę teraz?");
        }
        answerNo("nie został jeszcze zaksięgowany");
        answerNo("Czy chcesz wydrukować teraz dokument?");
    }
};

// The group HURT pays 12,5% less for boards (100,00 → 87,50), 9,00 for a batten (not 10,00) and 45,00 for fitting (not
// 50,00). ALFA, of that group, takes 4 boards and 10 battens on an invoiced WZ: 350,00 + 90,00 = 440,00 net, 541,20
// gross; BETA takes one board at 100,00; ALFA is invoiced one fitting at 45,00.
// Sales statement, at cost 60,00 a board and 6,00 a batten:
//   boards to ALFA 350,00 (gross 4 × 107,63 = 430,52), cost 240,00, profit 110,00, markup 45,83%, margin 31,43%;
//   battens 90,00 (110,70), cost 60,00, profit 30,00, 50,00%, 33,33%;
//   a board to BETA 100,00 (123,00), cost 60,00, profit 40,00, 66,67%, 40,00%;
//   the fitting 45,00 (55,35), no cost, profit 45,00, markup "Brak", margin 100,00%;
//   in all 585,00 (719,57), cost 360,00, profit 225,00, markup 62,50%, margin 38,46%.
TEST_F(GroupPrices, TheGroupsPricesAreChargedAndTheirMarginShown) {
    firm.goods("DESKA").name("Deska sosnowa").stock(20).price(100).cost(60);
    firm.goods("LISTWA").name("Listwa").stock(50).price(10).cost(6);
    firm.service("MONTAZ").name("Montaż").price(50);
    firm.customer("ALFA").group("HURT");

    mainMenu({"Sprzedaż", "Ustawienia", "Cenniki indywidualne"});
    top().press("Grupa");
    top().screenshot("group-choice").press("OK");
    Screen list = window("Cennik indywidualny dla grupy kontrahentów HURT [01 Główny]");
    changePrice(list, "DESKA", "Zmiana procentowa", "-12,5");
    changePrice(list, "LISTWA", "Absolutna (waluta)", "9");
    changePrice(list, "MONTAZ", "Absolutna (waluta)", "45");
    list.screenshot("group-price-list");
    EXPECT_THAT(rowsOf(list.grid(), {"Indeks", "Cena sprzedaży 1 netto"}),
                ElementsAre("DESKA|87,50", "LISTWA|9,00", "MONTAZ|45,00"));
    list.close();

    Screen sale = newDocument("WZ", "ALFA");
    addLine(sale, "DESKA", {.quantity = "4"});
    addLine(sale, "LISTWA", {.quantity = "10"});
    EXPECT_THAT(rowsOf(sale.grid(), {"Indeks", "Cena netto", "Wartość netto"}),
                ElementsAre("DESKA|87,50|350,00", "LISTWA|9,00|90,00"));
    EXPECT_EQ(sale.value("Netto"), "440,00");
    EXPECT_EQ(sale.value("Brutto"), "541,20");
    finish(sale, true);
    EXPECT_EQ(firm.header(firm.documents("WZ").at(0))[obrotyd::FAKTURA], "1/2025");

    Screen other = newDocument("WZ", "BETA");
    addLine(other, "DESKA", {.quantity = "1"});
    EXPECT_EQ(other.value("Netto"), "100,00");
    finish(other, false);

    mainMenu({"Sprzedaż", "Nowa faktura VAT"});
    Screen invoice = top().type("Kontrahent", "ALFA").type("Forma płatności", "Przelew 14 dni");
    addLine(invoice, "MONTAZ", {.quantity = "1"});
    EXPECT_EQ(invoice.value("Netto"), "45,00");
    invoice.screenshot("group-invoice").press("Zakończ");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("Faktura nie została jeszcze zaksięgowana.");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    EXPECT_EQ(firm.header(firm.documents("FA").at(0))[obrotyd::WARTOSC_F], 55.35_d);

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    // The firm has taken no advances yet.
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży").screenshot("group-sales");
    EXPECT_THAT(rowsOf(sales.grid(), {"Nazwa skrócona kontrahenta", "Indeks", "Ilość", "Cena sprzedaży netto",
                                      "Wartość sprzedaży netto", "Wartość sprzedaży brutto",
                                      "Koszt całkowity sprzedaży", "Zysk", "Narzut", "Marża"}),
                ElementsAre("ALFA|DESKA|4,000|87,50|350,00|430,52|240,00|110,00|45,83%|31,43%",
                            "ALFA|LISTWA|10,000|9,00|90,00|110,70|60,00|30,00|50,00%|33,33%",
                            "BETA|DESKA|1,000|100,00|100,00|123,00|60,00|40,00|66,67%|40,00%",
                            "ALFA|MONTAZ|1,000|45,00|45,00|55,35|0,00|45,00|Brak|100,00%",
                            "||16,000|0,00|585,00|719,57|360,00|225,00|62,50%|38,46%"));
}

}  // namespace
}  // namespace sp::test
