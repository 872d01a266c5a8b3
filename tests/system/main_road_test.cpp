/*
 * Takes one item through a whole trade by way of the windows: a PZ brings it into stock, a WZ
 * sells part of it, and the sale is invoiced, printed, paid in cash and posted. Each step works on
 * what the previous one left in the firm's data, so the order cannot be changed. The dialogs must
 * be answered in the sequence in which they appear. Stock and ledger tables are then checked
 * directly, and the documents list must lead back to the posted entry.
 */
#include "data/ledger_tables.h"
#include "support/entry_driver.h"
#include "support/firm.h"
#include "support/main_window_test.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char invoiceNow[] = "Czy chcesz wystawić fakturę teraz?";
constexpr char postNow[] = "Dokument nie został jeszcze zaksięgowany. Czy chcesz to zrobić teraz?";
constexpr char printDocument[] = "Czy chcesz wydrukować teraz dokument?";

class MainRoad : public MainWindowTest {
protected:
    static Screen startDocument(std::string_view symbol, std::string_view customer) {
        mainMenu({"Spichrz", "Nowy dokument spichrzowy"});
        return top().choose("Symbol", symbol).type("Kontrahent", customer);
    }
};

TEST_F(MainRoad, GoodsAreReceivedSoldInvoicedPaidPostedAndFoundAgain) {
    // No stock or cost is set up, so both must come from the receipt.
    firm.goods("DESKA").name("Deska sosnowa").price(19.99_d);
    firm.customer("ALFA").name("Alfa sp. z o.o.");

    Screen receipt = startDocument("PZ", "BETA");
    addLine(receipt, "DESKA", {.quantity = "10", .price = "12"});
    receipt.press("Zakończ");
    answerNo(invoiceNow);
    // The receipt stays unposted, so the ledger sums below cover the sale alone and the list later
    // shows "Nie" beside "Tak".
    answerNo(postNow);
    answerNo(printDocument);
    EXPECT_EQ(firm.stockOf("DESKA"), 10);

    Screen issue = startDocument("WZ", "ALFA");
    addLine(issue, "DESKA", {.quantity = "3"});
    issue.press("Zakończ");
    answerYes(invoiceNow);
    window("Fakturowanie dokumentu WZ").type("Forma płatności", "Gotówka").key(Key::F2);

    answerYes("Czy chcesz wydrukować lub wysłać teraz fakturę?");
    window("Drukowanie lub wysyłka").press("Drukuj");
    // 3 × 19,99 = 59,97 net; 23% VAT is 13,79, which makes 73,76 gross.
    EXPECT_THAT(readPreview("main-road"), AllOf(HasSubstr("1/2025"), HasSubstr("Alfa sp. z o.o."),
                                                HasSubstr("Deska sosnowa"), HasSubstr("59,97"), HasSubstr("73,76")));

    // Payment in cash leads to this cash document; accepted as proposed, it settles the full
    // 73,76.
    window("Wprowadzanie nowego dokumentu kasowego").press("OK");
    answerYes(postNow);
    window("Księgowanie dokumentu spichrzu").type("Opis", "Sprzedaż desek").press("OK");
    answerNo(printDocument);
    EXPECT_THAT(openWindows(), IsEmpty());

    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    EXPECT_EQ(firm.costOf("DESKA"), 12);
    EXPECT_EQ(from(kasa::table).sum(kasa::KWOTA), 73.76_d);
    EXPECT_EQ(from(ksiega::table).sum(ksiega::NETTO), 59.97_d);
    EXPECT_EQ(from(ksiegav::table).sum(ksiegav::VAT), 13.79_d);
    EXPECT_EQ(from(rozrach::table).sum(rozrach::ZAPLACONO), 73.76_d);

    mainMenu({"Spichrz", "Dokumenty spichrzowe"});
    Screen documents = top();
    EXPECT_THAT(documents.grid().column("Dokument zaksięgowany"), ElementsAre("Nie", "Tak"));
    documents.grid().select("Numer dokumentu", "WZ        1/2025");
    // The second grid holds the lines of the document selected in the first.
    EXPECT_THAT(documents.grid(1).column("Indeks"), ElementsAre("DESKA"));
    documents.press("Dokument ks");
    EXPECT_EQ(window("Wpis księgowy").value("Opis"), "Sprzedaż desek");
}

}  // namespace
}  // namespace sp::test
