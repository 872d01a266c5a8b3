// A customer's order from its entry to the statements: it is reserved, takes an advance with its advance invoice, is
// realised into an invoiced WZ with the advance deducted, and the sale is corrected afterwards.

#include "data/ledger_tables.h"
#include "story.h"
#include "support/entry_driver.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class OrderToInvoice : public StoryTest {
protected:
    /// Says no to every question that is left, and closes every window but the main one.
    static void closeAll() {
        for (int tries = 0; tries < 10 && (boxOnTop() || !openWindows().empty()); ++tries) {
            if (boxOnTop())
                answerNo("");
            else
                top().close();
        }
    }
};

// Ten boards at a cost of 60,00 zł, sold at 100,00. The order: five boards, 500,00 net, 615,00 gross; once they are
// reserved, another customer can have only the other five. An advance of
// 123,00 gross (100,00 net at 23%) with its advance invoice. The WZ: 5 × 100,00 less the advance, 400,00 net, 492,00
// gross; the reservation goes and the stock falls to 5. One board comes back: the KWZ is -100,00 net, -123,00 gross,
// and the board returns at its cost, so the weighted price stays 60,00.
// Posted, the WZ is 400,00 at 23% (92,00 VAT) and the 100,00 of the advance not subject, and the KWZ -100,00 and
// -23,00; what the customer owes is 492,00 - 123,00.
// Sales statement, without the advance line: 5 at 100,00 (cost 300,00), then the correction's pair, -5 and 4 at
// 100,00: 4 boards, 400,00 net, 492,00 gross, cost 240,00, profit 160,00, markup 66,67%, margin 40,00%.
// Turnover of the customer, signed: the advance invoice +100,00; the WZ -500,00 for the boards and +100,00 for the
// advance; the KWZ gives back and takes again both lines, +500,00 -400,00 and -100,00 +100,00: -200,00 in all. Of the
// item: -500,00 +500,00 -400,00 = -400,00 for -4 boards.
// Stock at a date, valued at the last purchase price: yesterday 10 boards, 600,00; today 6, 360,00.
TEST_F(OrderToInvoice, AnAdvanceIsDeductedOnceAndTheStatementsFollowTheCorrection) {
    firm.goods("DESKA").name("Deska sosnowa").stock(10).price(100).cost(60);

    mainMenu({"Zamówienia i oferty", "Nowe zamówienie"});
    Screen order = top().choose("Symbol", "ZO").type("Kontrahent", "ALFA");
    order.key(Key::F2);
    window("Wybierz towar").grid().select("Indeks", "DESKA").activate();
    window("Podaj cenę oraz ilość").type("Ilość", "5").press("OK");
    EXPECT_EQ(order.value("Netto"), "500,00");
    EXPECT_EQ(order.value("Brutto"), "615,00");
    order.screenshot("order");
    order.key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");

    mainMenu({"Zamówienia i oferty", "Zamówienia"});
    Screen orders = top().press("Rezerwuj");
    answerYes("zarezerwować towar z zamówienia ZO        1/2025 dla kontrahenta ALFA?");
    EXPECT_EQ(firm.reservedOf("DESKA"), 5);
    EXPECT_EQ(orders.grid().current("Towar zarezerwowano"), "x");
    orders.screenshot("orders");

    Screen other = newDocument("WZ", "BETA");
    other.press("Dodaj");
    window("Wybierz").grid().select("Indeks", "DESKA");
    window("Wybierz").press("Rezerwacje");
    Screen reservations = window("Rezerwacje towaru DESKA z spichrzu 01").screenshot("reservations");
    EXPECT_THAT(rowsOf(reservations.grid(), {"Kontrahent", "Ilość"}), ElementsAre("ALFA|5,000"));
    reservations.press("OK");
    window("Wybierz").grid().activate();
    Screen tooMany = window("Podaj cenę oraz ilość");
    EXPECT_EQ(tooMany.value("Dostępny stan"), "5,000");
    tooMany.type("Ilość", "6").press("OK");
    expectError("Na stanie znajduje się tylko 5,000 szt. wybranego towaru.");
    tooMany.press("Anuluj");
    closeAll();
    EXPECT_TRUE(firm.documents("WZ").empty());

    mainMenu({"Zamówienia i oferty", "Zamówienia"});
    // A reserved order is no longer edited, but its preview takes advances.
    orders = top().press("Podgląd");
    top().press("Zaliczki");
    Screen advances = window("Zaliczki").key(Key::F2);
    window("Nowa zaliczka").type("Wartość zaliczki", "123").type("Forma płatności", "przelew").press("OK");
    EXPECT_EQ(advances.grid().column("Zaliczka"), Texts{"123,00"});
    advances.key(Key::F6);
    answerYes("Nie został określony indeks");
    expectNotice("Utworzono nową pozycję");
    window("Wybór roku").press("OK");
    Screen advanceInvoice = top().screenshot("advance-invoice").press("Rozpocznij");
    EXPECT_EQ(advanceInvoice.value("Netto"), "100,00");
    EXPECT_EQ(advanceInvoice.value("Brutto"), "123,00");
    advanceInvoice.screenshot("advance-invoice-started").press("Zakończ");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("Faktura nie została jeszcze zaksięgowana.");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    EXPECT_EQ(firm.header(firm.documents("FZ").at(0))[obrotyd::WARTOSC_F], 123);
    window("Podgląd dokumentu zamówienia").press("OK");

    orders.press("Realizuj");
    window("Wybór roku").press("OK");
    answerYes("Czy chcesz teraz zrealizować zamówienie ZO        1/2025?");
    window("Wystawianie dokumentu").screenshot("realisation").press("OK");
    answerYes("Czy chcesz teraz zafakturować dokument?");
    window("Fakturowanie dokumentu WZ").type("Forma płatności", "Przelew 14 dni").press("OK");
    answerYes("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    window("Drukowanie lub wysyłka").press("Drukuj");
    EXPECT_THAT(readPreview("final-invoice"),
                AllOf(HasSubstr("2 Faktura zaliczkowa 1/2025 1 szt. -100,00 -100,00 23%"),
                      HasSubstr("Razem 400,00 92,00 492,00"), HasSubstr("Pozostało do zapłaty: 492,00 zł")));
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("Czy chcesz teraz otworzyć utworzony dokument?");
    const DocumentKey sale = firm.documents("WZ").at(0);
    const Row issued = firm.header(sale);
    EXPECT_EQ(issued[obrotyd::WARTOSC_D], 400);
    EXPECT_EQ(issued[obrotyd::WARTOSC_F], 492);
    EXPECT_EQ(issued[obrotyd::FAKTURA], "1/2025");
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    EXPECT_EQ(firm.reservedOf("DESKA"), 0);
    EXPECT_TRUE(firm.header({2025, "ZO", 0, 1})[zamowd::ZREALIZ]);
    closeAll();
    other = newDocument("WZ", "BETA");
    other.press("Dodaj");
    window("Wybierz").grid().select("Indeks", "DESKA");
    window("Wybierz").press("Rezerwacje");
    EXPECT_FALSE(isOpen("Rezerwacje towaru"));
    closeAll();
    closeAll();

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top();
    documents.grid().select("Numer dokumentu", "WZ        1/2025");
    EXPECT_THAT(rowsOf(documents.grid(1), {"Indeks", "Ilość"}), ElementsAre("DESKA|5,000", "ZALICZKA|1,000"));
    documents.press("Korekta");
    window("Wybór roku").press("OK");
    Screen correction = top().type("Powód korekty", "Zwrot").press("Rozpocznij");
    correction.grid().select(0);
    correction.press("Koryguj");
    top().type("Zwrot", "1").press("OK");
    correction.screenshot("sale-correction");
    EXPECT_EQ(correction.value("Netto"), "-100,00");
    correction.press("Zakończ");
    answerYes("Dokument nie został jeszcze zafakturowany. Czy chcesz wystawić fakturę teraz?");
    top().screenshot("correction-invoicing").type("Forma płatności", "Przelew 14 dni").press("OK");
    answerYes("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    window("Drukowanie lub wysyłka").press("Drukuj");
    EXPECT_THAT(readPreview("correction-invoice"),
                AllOf(HasSubstr("1 Deska sosnowa 4 szt. 100,00 400,00 23%"), HasSubstr("Razem -100,00 -23,00 -123,00"),
                      HasSubstr("Razem do zwrotu: 123,00 zł")));
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    answerNo("Dokument nie został jeszcze zaksięgowany.");
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.header({2025, "KWZ", 0, 1})[obrotyd::WARTOSC_F], -123);
    closeAll();
    EXPECT_EQ(firm.stockOf("DESKA"), 6);
    EXPECT_EQ(firm.costOf("DESKA"), 60);

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    documents = top();
    for (const char* number : {"WZ        1/2025", "KWZ       1/2025"}) {
        documents.grid().select("Numer dokumentu", number);
        documents.press("Księguj");
        window("Księgowanie dokumentu spichrzu").type("Opis", "Sprzedaż desek").press("OK");
    }
    // The WZ is posted at the whole sale's value: what the advance invoice has already taxed stands as not subject.
    Texts entries;
    for (const Row& entry : from(ksiega::table).rows()) {
        entries.push_back(entry[ksiega::NUMER_DOK] + "|" + entry[ksiega::NETTO].toString() + "|" +
                          entry[ksiega::VAT].toString() + "|" + entry[ksiega::BRUTTO].toString());
    }
    EXPECT_THAT(entries, ElementsAre("1/2025|500|92|592", "1/2025|-100|-23|-123"));
    Texts rates;
    for (const Row& entry : from(ksiegav::table).rows()) {
        rates.push_back(std::to_string(entry[ksiegav::WPIS]) + "|" + std::to_string(entry[ksiegav::STAWKAVAT]) + "|" +
                        entry[ksiegav::NETTO].toString() + "|" + entry[ksiegav::VAT].toString());
    }
    EXPECT_THAT(rates, ElementsAre("1|22|400|92", "1|-2|100|0", "2|22|-100|-23"));
    EXPECT_EQ(from(rozrach::table).sum(rozrach::BRUTTO), 492 - 123);
    closeAll();

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    Screen sales = window("Zestawienie sprzedaży").screenshot("sales");
    EXPECT_THAT(
        rowsOf(sales.grid(), {"Symbol dokumentu", "Ilość", "Cena sprzedaży netto", "Koszt jednostkowy sprzedaży",
                              "Wartość sprzedaży netto", "Wartość sprzedaży brutto", "Koszt całkowity sprzedaży",
                              "Zysk", "Narzut", "Marża"}),
        ElementsAre("WZ|5,000|100,00|60,00|500,00|615,00|300,00|200,00|66,67%|40,00%",
                    "KWZ|-5,000|100,00|60,00|-500,00|-615,00|-300,00|-200,00|66,67%|40,00%",
                    "KWZ|4,000|100,00|60,00|400,00|492,00|240,00|160,00|66,67%|40,00%",
                    "R A Z E M|4,000|0,00|0,00|400,00|492,00|240,00|160,00|66,67%|40,00%"));
    sales.close();

    mainMenu({"Zestawienia", "Obroty kontrahenta lub towaru"});
    Screen turnover = top().key(Key::F2);
    window("Wybierz kontrahenta").grid().select(0).activate();
    EXPECT_EQ(turnover.title(), "Zestawienie obrotów dla kontrahenta ALFA");
    turnover.screenshot("customer-turnover");
    EXPECT_THAT(
        rowsOf(turnover.grid(), {"Numer dokumentu", "Indeks", "Cena", "Ilość", "Wartość"}),
        ElementsAre("FZ        1/2025|ZALICZKA|100,00|1,000|100,00", "WZ        1/2025|DESKA|100,00|-5,000|-500,00",
                    "WZ        1/2025|ZALICZKA|-100,00|-1,000|100,00", "KWZ       1/2025|DESKA|100,00|5,000|500,00",
                    "KWZ       1/2025|DESKA|100,00|-4,000|-400,00", "KWZ       1/2025|ZALICZKA|-100,00|1,000|-100,00",
                    "KWZ       1/2025|ZALICZKA|-100,00|-1,000|100,00", "R A Z E M||0,00|-4,000|-200,00"));
    turnover.key(Key::F3);
    window("Wybierz").grid().select("Indeks", "DESKA").activate();
    EXPECT_EQ(turnover.title(), "Zestawienie obrotów dla towaru DESKA z spichrzu 01");
    EXPECT_THAT(rowsOf(turnover.grid(), {"Numer dokumentu", "Ilość", "Wartość"}),
                ElementsAre("WZ        1/2025|-5,000|-500,00", "KWZ       1/2025|5,000|500,00",
                            "KWZ       1/2025|-4,000|-400,00", "R A Z E M|-4,000|-400,00"));
    turnover.close();

    EXPECT_THAT(stockOn("17.03.2025"), ElementsAre("DESKA|10,000|600,00"));
    EXPECT_THAT(stockOn("18.03.2025"), ElementsAre("DESKA|6,000|360,00"));
}

}  // namespace
}  // namespace sp::test
