// An offer with a discount becomes an order, the order is reserved and realised: the discount travels with every line
// into the sale, and the reports read it from there.

#include "story.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using OfferStory = StoryTest;

// Five boards at 100,00 less 10%: 90,00 each, 450,00 net, 553,50 gross, at a cost of 60,00: profit 150,00, markup
// 50,00%, margin 33,33%. Reserved, then sold: the stock falls from 10 to 5 and nothing stays reserved.
TEST_F(OfferStory, TheDiscountOfTheOfferReachesTheSaleAndItsReports) {
    // Five of these boards cost 5 × 60,00 = 300,00, the figure that the profit in the sales
    // statement rests on.
    firm.goods("DESKA").name("Deska sosnowa").stock(10).price(100).cost(60);

    mainMenu({"Zamówienia i oferty", "Nowa oferta"});
    Screen offer = top().type("Kontrahent", "ALFA");
    offer.key(Key::F2);
    window("Wybierz towar").grid().select("Indeks", "DESKA").activate();
    // Only the discount and the quantity are typed; the price of 100,00 comes from the goods
    // register. The line is worth 5 × 100,00 less 10%, so 450,00.
    window("Podaj cenę oraz ilość").type("Rabat", "10").type("Ilość", "5").screenshot("offer-line").press("OK");
    EXPECT_EQ(offer.value("Netto"), "450,00");
    EXPECT_EQ(offer.value("Brutto"), "553,50");
    offer.screenshot("offer").key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");

    mainMenu({"Zamówienia i oferty", "Oferty"});
    Screen offers = top().press("Zamówienie");
    window("Wybór roku").press("OK");
    answerYes("dla oferty OF");
    // The order is left unopened so that the list of offers stays on top for closing; its content
    // is checked through the firm's data instead.
    answerNo("otworzyć utworzony dokument ZO");
    const DocumentKey order = firm.documents("ZO").at(0);
    // A discount lost on the way from offer to order would show here as 500.
    EXPECT_EQ(firm.header(order)[zamowd::WARTOSC_D], 450);
    offers.close();

    mainMenu({"Zamówienia i oferty", "Zamówienia"});
    Screen orders = top().press("Rezerwuj");
    answerYes("zarezerwować towar z zamówienia");
    // Checked before the order is realised, since otherwise the zero reservation expected after
    // the sale would prove nothing.
    EXPECT_EQ(firm.reservedOf("DESKA"), 5);
    orders.press("Realizuj");
    window("Wybór roku").press("OK");
    answerYes("Czy chcesz teraz zrealizować zamówienie");
    window("Wystawianie dokumentu").press("OK");
    // Invoicing within the realisation gives the WZ its invoice value, which is read below as
    // 553,50.
    answerYes("Czy chcesz teraz zafakturować dokument?");
    window("Fakturowanie dokumentu WZ").type("Forma płatności", "Przelew 14 dni").press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("Czy chcesz teraz otworzyć utworzony dokument?");
    orders.close();

    const DocumentKey sale = firm.documents("WZ").at(0);
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_D], 450);
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_F], 553.5_d);
    // The sale takes 5 from the stock of 10 and uses up the reservation of 5. A reservation left
    // behind would keep holding goods that have already gone.
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    EXPECT_EQ(firm.reservedOf("DESKA"), 0);

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top();
    // The document line keeps the full price and the discount apart, 100,00 and 10,00, and only
    // the value has the discount taken off.
    EXPECT_THAT(rowsOf(documents.grid(1), {"Indeks", "Ilość", "Cena netto", "Rabat", "Wartość netto"}),
                ElementsAre("DESKA|5,000|100,00|10,00|450,00"));
    documents.close();

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży");
    // Here the price is already reduced, 90,00 and not 100,00. Markup relates the profit to cost,
    // 150 / 300 = 50,00%, and margin relates it to the net value, 150 / 450 = 33,33%. The total
    // row shows 0,00 for the unit price.
    EXPECT_THAT(
        rowsOf(sales.grid(), {"Symbol dokumentu", "Ilość", "Cena sprzedaży netto", "Wartość sprzedaży netto",
                              "Wartość sprzedaży brutto", "Koszt całkowity sprzedaży", "Zysk", "Narzut", "Marża"}),
        ElementsAre("WZ|5,000|90,00|450,00|553,50|300,00|150,00|50,00%|33,33%",
                    "R A Z E M|5,000|0,00|450,00|553,50|300,00|150,00|50,00%|33,33%"));
    sales.close();

    mainMenu({"Zestawienia", "Analiza ABC"});
    // The analysis must also count the discounted value, 450,00; the only item sold falls into
    // class A.
    EXPECT_THAT(rowsOf(window("Klasyfikacja ABC sprzedaży").grid(), {"Indeks", "Wartość sprzedaży", "Klasa"}),
                ElementsAre("DESKA|450,00|A"));
}

}  // namespace
}  // namespace sp::test
