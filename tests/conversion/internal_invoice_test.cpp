/*
 * Takes goods into stock from an internal invoice through the dialogs and checks the stored PZ
 * document, stock and cost. A builder stores the invoice, start() hands its key to the navigation
 * layer, and the test answers the prompts in the order they appear before it reads the results
 * back.
 */
#include <gmock/gmock.h>

#include "navigation/documents.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;

class ReceiptFromInternalInvoice : public FirmTest {
protected:
    // FRACHT is a service, so invoice() alone yields a document without goods; tests add a goods
    // line where a receipt should come about.
    ReceiptFromInternalInvoice() { firm.service("FRACHT"); }

    DocumentBuilder invoice() { return firm.document("FW").set(FAKTURA_D, "R-17").line("FRACHT", 1, 100); }

    static void start(const DocumentKey& key) {
        act([=] { navigation::receiveInternalInvoice(key); });
    }
};

TEST_F(ReceiptFromInternalInvoice, GoodsArriveInZlotyAtTheRateOfTheDayBefore) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.25_d);
    start(invoice().currency("EUR", 4).line("DESKA", 3, 40, {.cost = 10}));

    window("Tworzenie dokumentu PZ").press("OK");
    answerYes("Czy chcesz wprowadzić dane faktury wewnętrznej");
    answerYes("Czy chcesz teraz otworzyć utworzony dokument?");

    EXPECT_EQ(top().grid().rowCount(), 1);
    const Row receipt = firm.header(firm.documents("PZ").at(0));
    // The rate stored for 17 March applies, not the 4 on the invoice: 3 x 10 x 4.25 = 127.5. The
    // freight line adds nothing.
    EXPECT_EQ(receipt[WARTOSC_D], 127.5_d);
    EXPECT_EQ(receipt[WALUTA], "");
    EXPECT_EQ(receipt[FAKTURA], "1/2025");
    EXPECT_EQ(receipt[STAN], posting_state::notSubject);
    EXPECT_FALSE(receipt[LFAKT]);
    EXPECT_EQ(firm.stockOf("DESKA"), 3);
    EXPECT_EQ(firm.costOf("DESKA"), 42.5_d);
}

TEST_F(ReceiptFromInternalInvoice, ATakenNumberKeepsTheDialogOpen) {
    start(invoice().line("DESKA", 3, 40, {.cost = 10}));
    // This PZ takes the number while the dialog is already open, so the first OK fails and the
    // second stores the receipt as number 2.
    firm.document("PZ").line("KANT", 1, 1);

    top().press("OK");
    expectError("już istnieje.");
    top().press("OK");
    answerNo("Czy chcesz wprowadzić dane faktury wewnętrznej");
    answerNo("Czy chcesz teraz otworzyć utworzony dokument?");

    const Row receipt = firm.header({2025, "PZ", 0, 2});
    // Without a currency the line's price counts, not its cost: 3 x 40 = 120.
    EXPECT_EQ(receipt[WARTOSC_D], 120);
    EXPECT_TRUE(receipt[LFAKT] && receipt[FAKTURA].empty());
}

TEST_F(ReceiptFromInternalInvoice, NeedsASuppliersInvoiceWithGoods) {
    start(firm.document("FA").line("FRACHT", 1, 1));
    start(invoice().set(FAKTURA_D, ""));
    expectError("Dokument PZ można utworzyć jedynie dla faktur wewnętrznych na podstawie faktury dostawcy");

    start(invoice());
    top().press("OK");
    expectError("Do tej faktury wewnętrznej nie jest potrzebne wprowadzanie dokumentu PZ.");
    EXPECT_THAT(openWindows(), testing::IsEmpty());

    start(invoice().line("DESKA", 1, 1).line("KANT", 1, 1));
    // KANT disappears while the dialog is open. DESKA precedes it, so its final stock of 0 shows
    // that one failing line undoes the whole receipt.
    remove(firm.goodsRow("KANT"));
    top().press("OK");
    answerNo("Czy chcesz wprowadzić dane faktury wewnętrznej");
    expectError("\"KANT\"");
    EXPECT_THAT(firm.documents("PZ"), testing::IsEmpty());
    EXPECT_EQ(firm.stockOf("DESKA"), 0);
}

}  // namespace
}  // namespace sp::test
