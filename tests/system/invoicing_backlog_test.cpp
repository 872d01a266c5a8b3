// WZ documents issued without their invoices are invoiced later from the list of documents waiting for one: each takes
// the next number, leaves the list, and the registers and the sales statement show it with its invoice.

#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using InvoicingBacklog = StoryTest;

// Two boards to ALFA on 3 March and one to BETA on 10 March, at 100,00, both still waiting for their invoices. Invoiced
// today, they take the numbers 1/2025 and 2/2025 and are due in 14 days from today, 1 April.
TEST_F(InvoicingBacklog, EachWaitingDocumentTakesTheNextNumber) {
    firm.goods("DESKA").name("Deska sosnowa").stock(10).price(100).cost(60);
    for (const auto& [customer, day, quantity] : {std::tuple{"ALFA", "03.03.2025", "2"}, {"BETA", "10.03.2025", "1"}}) {
        Screen sale = newDocument("WZ", customer).type("Data dokumentu", day);
        addLine(sale, "DESKA", {.quantity = quantity});
        sale.press("Zakończ");
        answerNo("Czy chcesz wystawić fakturę teraz?");
        answerNo("nie został jeszcze zaksięgowany");
        answerNo("Czy chcesz wydrukować teraz dokument?");
    }

    mainMenu({"Spichrz", "Operacje", "Fakturowanie dokumentów spichrzowych"});
    Screen waiting = top().screenshot("waiting-list");
    EXPECT_THAT(rowsOf(waiting.grid(), {"Numer dokumentu", "Kontrahent"}),
                ElementsAre("WZ        1/2025|ALFA", "WZ        2/2025|BETA"));
    for (int invoice = 0; invoice < 2; ++invoice) {
        waiting.grid().select(0);
        waiting.key(Key::F4);
        Screen dialog = window("Fakturowanie dokumentu WZ");
        EXPECT_EQ(dialog.value("Termin zapłaty"), "18.03.2025");
        dialog.type("Forma płatności", "Przelew 14 dni");
        EXPECT_EQ(dialog.value("Termin zapłaty"), "01.04.2025");
        dialog.press("OK");
        answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
        answerNo("Czy chcesz teraz wprowadzić przelew?");
    }
    EXPECT_EQ(waiting.grid().rowCount(), 0);
    waiting.close();
    Texts invoiced;
    for (const DocumentKey& sale : firm.documents("WZ")) {
        const Row header = firm.header(sale);
        invoiced.push_back(header[obrotyd::FAKTURA] + "|" + header[obrotyd::DATA_FAKT].toString() + "|" +
                           header[obrotyd::TERMIN].toString());
    }
    EXPECT_THAT(invoiced, ElementsAre("1/2025|18.03.2025|01.04.2025", "2/2025|18.03.2025|01.04.2025"));

    mainMenu({"Sprzedaż", "Faktury"});
    Screen invoices = top().screenshot("backlog-invoices");
    EXPECT_THAT(rowsOf(invoices.grid(), {"Faktura", "Kontrahent", "Wartość brutto", "Termin zapłaty"}),
                ElementsAre("1/2025|ALFA|246,00|01.04.2025", "2/2025|BETA|123,00|01.04.2025"));
    invoices.close();

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    EXPECT_THAT(rowsOf(window("Zestawienie sprzedaży").grid(),
                       {"Data dokumentu", "Nazwa skrócona kontrahenta", "Numer faktury/ paragonu",
                        "Data faktury/ paragonu", "Wartość sprzedaży netto"}),
                ElementsAre("03.03.2025|ALFA|1/2025|18.03.2025|200,00", "10.03.2025|BETA|2/2025|18.03.2025|100,00",
                            "||||300,00"));
}

}  // namespace
}  // namespace sp::test
