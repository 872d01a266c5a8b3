// A retail sale in gross prices with a discount, on a receipt that is later turned into an invoice: the document, the
// posting and the reports must all read the same net figures out of the gross lines.

#include "data/ledger_tables.h"
#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using ReceiptStory = StoryTest;

// Two boards at 123,00 gross less 10%: 110,70 each, 221,40 in all, of which 41,40 VAT and 180,00 net. They cost 60,00
// each, so the profit is 60,00, the markup 50,00% and the margin 33,33%. The customer's turnover is -180,00, and the
// sale is posted at 180,00 net and 41,40 VAT.
TEST_F(ReceiptStory, AGrossDiscountedReceiptIsReadTheSameEverywhere) {
    firm.goods("DESKA").name("Deska sosnowa").stock(10).price(100).cost(60);

    mainMenu({"Spichrz", "Nowy dokument spichrzowy"});
    Screen sale = top().choose("Symbol", "WZ").choose("Rodzaj sprzedaży", "paragon");
    sale.type("Kontrahent", "BETA").tick("W cenach brutto");
    Screen line = pickLine(sale, "DESKA").screenshot("receipt-line");
    EXPECT_EQ(line.value("Cena sprzedaży brutto"), "123,00");
    line.type("Rabat", "10").type("Ilość", "2").press("OK");
    sale.screenshot("receipt-sale");
    EXPECT_EQ(sale.value("Brutto"), "221,40");
    EXPECT_EQ(sale.value("Netto"), "180,00");
    sale.press("Zakończ");
    answerYes("Do dokumentu nie został jeszcze wystawiony paragon. Czy chcesz wystawić paragon teraz?");
    window("Wystawianie paragonu do dokumentu WZ").screenshot("receipt-issue").press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz paragon?");
    answerNo("Dokument nie został jeszcze zaksięgowany.");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    const DocumentKey key = firm.documents("WZ").at(0);
    EXPECT_EQ(firm.header(key)[obrotyd::WARTOSC_D], 180);
    EXPECT_EQ(firm.header(key)[obrotyd::WARTOSC_F], 221.4_d);

    mainMenu({"Sprzedaż", "Paragony"});
    Screen receipts = top().press("Fakturuj");
    window("Wystawianie faktury na podstawie paragonu").screenshot("receipt-invoice").press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    const Row invoiced = firm.header(key);
    EXPECT_EQ(invoiced[obrotyd::FAKTURA], "1/2025");
    EXPECT_EQ(invoiced[obrotyd::PARAGON], "1/2025");
    receipts.close();

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży").screenshot("receipt-sales");
    EXPECT_THAT(
        rowsOf(sales.grid(), {"Numer faktury/ paragonu", "Ilość", "Cena sprzedaży netto", "Wartość sprzedaży netto",
                              "Wartość sprzedaży brutto", "Koszt całkowity sprzedaży", "Zysk", "Narzut", "Marża"}),
        ElementsAre("1/2025|2,000|90,00|180,00|221,40|120,00|60,00|50,00%|33,33%",
                    "|2,000|0,00|180,00|221,40|120,00|60,00|50,00%|33,33%"));
    sales.close();

    mainMenu({"Zestawienia", "Analiza ABC"});
    Screen abc = window("Klasyfikacja ABC sprzedaży");
    EXPECT_THAT(rowsOf(abc.grid(), {"Indeks", "Ilość", "Wartość sprzedaży", "Udział", "Klasa"}),
                ElementsAre("DESKA|2,000|180,00|100,00%|A"));
    abc.close();

    mainMenu({"Zestawienia", "Obroty kontrahenta lub towaru"});
    Screen turnover = top().key(Key::F2);
    window("Wybierz kontrahenta").grid().select(1).activate();
    EXPECT_EQ(turnover.title(), "Zestawienie obrotów dla kontrahenta BETA");
    EXPECT_THAT(rowsOf(turnover.grid(), {"Indeks", "Cena", "Ilość", "Wartość", "Numer faktury/ paragonu"}),
                ElementsAre("DESKA|90,00|-2,000|-180,00|1/2025", "|0,00|-2,000|-180,00|"));
    turnover.close();

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top();
    documents.press("Księguj");
    Screen posting = window("Księgowanie dokumentu spichrzu");
    EXPECT_EQ(posting.value("Netto"), "180,00");
    EXPECT_EQ(posting.value("VAT"), "41,40");
    posting.type("Opis", "Sprzedaż detaliczna").press("OK");
    Texts entries;
    for (const Row& entry : from(ksiega::table).rows()) {
        entries.push_back(entry[ksiega::NUMER_DOK] + "|" + entry[ksiega::NETTO].toString() + "|" +
                          entry[ksiega::VAT].toString() + "|" + entry[ksiega::BRUTTO].toString());
    }
    EXPECT_THAT(entries, ElementsAre("1/2025|180|41.4|221.4"));
}

}  // namespace
}  // namespace sp::test
