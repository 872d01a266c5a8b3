// A service invoice whose price is lowered by a correction invoice: the statements take back the old state and give
// the new one, and the ledger takes the difference.

#include "data/ledger_tables.h"
#include "story.h"
#include "support/entry_driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using InvoiceCorrection = StoryTest;

// Two fittings at 50,00: 100,00 net, 123,00 gross. The correction lowers the price by 10,00: -20,00 net, -4,60 VAT,
// -24,60 gross. Sales statement: 2 at 50,00, then -2 at 50,00 and 2 at 40,00: 80,00 net, 98,40 gross, no cost.
// Turnover of the customer: -100,00, then +100,00 and -80,00.
TEST_F(InvoiceCorrection, ALoweredPriceIsTakenBackAndGivenAgain) {
    // A service carries no cost here, so in the sales statement profit equals the net value,
    // markup has nothing to be measured against and reads "Brak", and margin is 100,00%.
    firm.service("MONTAZ").name("Montaż").price(50);

    mainMenu({"Sprzedaż", "Nowa faktura VAT"});
    Screen invoice = top().type("Kontrahent", "ALFA").type("Forma płatności", "Przelew 14 dni");
    addLine(invoice, "MONTAZ", {.quantity = "2"});
    EXPECT_EQ(invoice.value("Brutto"), "123,00");
    invoice.press("Zakończ");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    // Refusing to post matters here: the invoice stays out of the ledger, so the entries read
    // later hold the correction's row alone.
    answerNo("Faktura nie została jeszcze zaksięgowana.");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");

    mainMenu({"Sprzedaż", "Faktury"});
    Screen invoices = top().press("Korekta");
    window("Wybór roku").press("OK");
    Screen correction = top().type("Powód korekty", "Rabat posprzedażny").type("Forma płatności", "Przelew 14 dni");
    correction.press("Rozpocznij");
    correction.grid().select(0);
    correction.press("Koryguj");
    // The amount changes the price of one unit, not the value of the line: -10 on 2 pieces gives
    // -20,00 net, and 23% VAT of -4,60 brings it to -24,60 gross.
    top().screenshot("invoice-correction-line").type("Korekta ceny o kwotę", "-10").press("OK");
    EXPECT_EQ(correction.value("Netto"), "-20,00");
    EXPECT_EQ(correction.value("Brutto"), "-24,60");
    correction.press("Zakończ");
    answerNo("Czy chcesz teraz wprowadzić przelew?");
    // Unlike the invoice, the correction is posted, and this answer opens the posting window
    // handled next.
    answerYes("Faktura nie została jeszcze zaksięgowana.");
    window("Księgowanie dokumentu spichrzu").type("Opis", "Rabat").press("OK");
    answerNo("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    invoices.close();

    // The ledger is read straight from its table, so amounts come as plain decimals ("-4.6") and
    // not in the two-place, comma form of the grids.
    Texts entries;
    for (const Row& entry : from(ksiega::table).rows()) {
        entries.push_back(entry[ksiega::NUMER_DOK] + "|" + entry[ksiega::NETTO].toString() + "|" +
                          entry[ksiega::VAT].toString() + "|" + entry[ksiega::BRUTTO].toString());
    }
    EXPECT_THAT(entries, ElementsAre("1/2025|-20|-4.6|-24.6"));

    mainMenu({"Zestawienia", "Sprzedaż"});
    top().key(Key::F2);
    answerNo("Nie został określony indeks oraz spichrz usługi dla zaliczek.");
    Screen sales = window("Zestawienie sprzedaży").screenshot("invoice-correction-sales");
    // The correction fills two rows, the old state negated and the new state in full. Quantities
    // add up to 2 - 2 + 2 = 2 and net values to 100 - 100 + 80 = 80. The negated row keeps a
    // margin of 100,00%, since -100 / -100 is still 1.
    EXPECT_THAT(rowsOf(sales.grid(), {"Symbol dokumentu", "Ilość", "Cena sprzedaży netto", "Wartość sprzedaży netto",
                                      "Wartość sprzedaży brutto", "Zysk", "Narzut", "Marża"}),
                ElementsAre("FA|2,000|50,00|100,00|123,00|100,00|Brak|100,00%",
                            "KFA|-2,000|50,00|-100,00|-123,00|-100,00|Brak|100,00%",
                            "KFA|2,000|40,00|80,00|98,40|80,00|Brak|100,00%",
                            "R A Z E M|2,000|0,00|80,00|98,40|80,00|Brak|100,00%"));
    sales.close();

    mainMenu({"Zestawienia", "Obroty kontrahenta lub towaru"});
    Screen turnover = top().key(Key::F2);
    window("Wybierz kontrahenta").grid().select(0).activate();
    // Signs are opposite to the sales statement: goods sold count as negative and goods taken back
    // as positive. The total is -100 + 100 - 80 = -80 for -2 + 2 - 2 = -2 pieces.
    EXPECT_THAT(rowsOf(turnover.grid(), {"Cena", "Ilość", "Wartość"}),
                ElementsAre("50,00|-2,000|-100,00", "50,00|2,000|100,00", "40,00|-2,000|-80,00", "0,00|-2,000|-80,00"));
}

}  // namespace
}  // namespace sp::test
