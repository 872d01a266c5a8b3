/*
 * Checks the cancelling of invoices and receipts from their registers. What happens depends on the
 * document: one that is itself an invoice is deleted with its lines, while a warehouse document
 * stays and loses only its invoice or receipt data. Several tests change or hold the document
 * between the question and the answer, because the state has to be checked again after the user
 * agrees.
 */
#include "data/sections.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;

class Cancelling : public FirmTest {
protected:
    // The lines come to 2 × 50 = 100 net, or 123 with the tax, of which 23 is paid.
    DocumentBuilder sale(const Symbol& symbol = "WZ") {
        return firm.document(symbol).line("DESKA", 2, 50).paid(23).set(ZAPLATA, "Karta").set(TRANSPORT, "Kurier");
    }
};

TEST_F(Cancelling, AnInvoiceOfItsOwnGoesWithItsLines) {
    const DocumentKey invoice = sale("FA");
    Screen list = openWindow("PlanFaktur");

    list.key(Key::F8);
    // After a refusal the invoice is still there, which the second attempt relies on.
    answerNo("zaznaczoną fakturę o numerze 1/2025?");
    list.key(Key::F8);
    answerYes("zaznaczoną fakturę o numerze 1/2025?");
    EXPECT_EQ(expectNotice("Faktura numer"), "Faktura numer 1/2025 została usunięta z systemu");

    EXPECT_FALSE(findHeader(invoice));
    EXPECT_TRUE(firm.lines(invoice).empty());
    EXPECT_EQ(list.grid().rowCount(), 0);
}

TEST_F(Cancelling, AWarehouseDocumentStaysAndWaitsForAnInvoiceAgain) {
    const DocumentKey key = sale().invoiced().posted();
    openWindow("PlanFaktur").key(Key::F8);
    answerYes("Faktura została już zaksięgowana.");
    expectNotice("z systemu. Jeśli chcesz usunąć zawartość WZ na podstawie");

    const Row header = firm.header(key);
    // The three texts are joined, so one comparison proves that all of them are empty.
    EXPECT_EQ(header[FAKTURA] + header[ZAPLATA] + header[TRANSPORT], "");
    EXPECT_EQ(header[WARTOSC_Z], 0);
    EXPECT_EQ(header[STAN], posting_state::notPosted);
    EXPECT_TRUE(header[LFAKT]);
    // The goods remain issued; only the invoice was withdrawn.
    EXPECT_EQ(firm.stockOf("DESKA"), -2);
}

TEST_F(Cancelling, AnInvoiceMadeFromAReceiptGivesItBack) {
    const DocumentKey key = sale().invoiced().posted().set(PARAGON, "P7").set(DATA_PARA, {2025, 3, 1});
    openWindow("PlanFaktur").key(Key::F8);
    answerYes("anulować fakturę?");
    expectNotice("Został przywrócony paragon P7.");

    const Row header = firm.header(key);
    // The receipt's number and date move back into the invoice fields, and PARAGON is emptied.
    // Payment and posting stay as they were, unlike when no receipt stood behind the invoice.
    EXPECT_EQ(header[FAKTURA], "P7");
    EXPECT_EQ(header[DATA_FAKT], Date(2025, 3, 1));
    EXPECT_TRUE(header[LPARA]);
    EXPECT_FALSE(header[LFAKT]);
    EXPECT_EQ(header[PARAGON], "");
    EXPECT_EQ(header[WARTOSC_Z], 23);
    EXPECT_EQ(header[STAN], posting_state::posted);
}

TEST_F(Cancelling, CorrectedCorrectingAndAdvanceInvoicesAreRefused) {
    // The correction adds a KFA document of its own, so with FA and FZ the register holds three
    // rows.
    firm.correction(sale("FA"));
    sale("FZ");
    Screen list = openWindow("PlanFaktur");

    // A corrected invoice is refused at once, whereas the other two kinds are refused only after
    // the question has been answered.
    list.grid().select("Dok", "FA").key(Key::F8);
    expectError("Zaznaczona faktura była już korygowana.");
    for (const auto& [symbol, refusal] : {std::pair{"KFA", "fakturę korygującą"}, {"FZ", "fakturę zaliczkową"}}) {
        list.grid().select("Dok", symbol).key(Key::F8);
        answerYes("anulować zaznaczoną fakturę");
        expectError(refusal);
    }
    EXPECT_EQ(list.grid().rowCount(), 3);
}

TEST_F(Cancelling, AnInvoiceThatChangedOrIsBeingEditedElsewhereIsLeftAlone) {
    DocumentBuilder document = sale().invoiced();
    Screen list = openWindow("PlanFaktur");
    {
        // The hold ends with the block, so the second attempt gets past this check and fails for a
        // different reason.
        const auto other = OtherWorkstation::holding(firm.storage(), documentSection(document));
        list.key(Key::F8);
        answerYes("anulować");
        expectError("Edycja dokumentu");
    }
    list.key(Key::F8);
    // The invoice is replaced by a receipt while the question is open. Cancelling on the strength
    // of the old row would wipe out P7.
    document.receipt("P7");
    answerYes("anulować");
    expectError("nie ma już wystawionej faktury");
    EXPECT_EQ(document.row()[FAKTURA], "P7");
}

TEST_F(Cancelling, AReceiptGoesButTheDocumentKeepsItsValue) {
    const DocumentKey key = sale().receipt("P1").posted();
    Screen list = openWindow("PlanParagonow");
    list.key(Key::F8);
    answerYes("Zaznaczony paragon został już zaksięgowany.");
    expectNotice("Paragon numer P1 został usunięty z systemu.");

    const Row header = firm.header(key);
    EXPECT_EQ(header[FAKTURA], "");
    EXPECT_TRUE(header[LPARA]);
    // The value stays at 100 × 1,23 = 123, as the document itself has not changed.
    EXPECT_EQ(header[WARTOSC_F], 123);
    EXPECT_EQ(header[STAN], posting_state::notPosted);
    EXPECT_EQ(list.grid().rowCount(), 0);
}

TEST_F(Cancelling, AReceiptFiscalisedOrInvoicedMeanwhileKeepsItsNumber) {
    DocumentBuilder document = sale().receipt("P1");
    Screen list = openWindow("PlanParagonow");

    list.key(Key::F8);
    // The receipt becomes fiscal while the question is open, so the answer comes too late. At the
    // next attempt this is known beforehand and no question is asked.
    document.set(LFISK, true);
    answerYes("paragon o numerze P1?");
    expectError("Nie można usunąć paragonu fiskalnego.");
    list.key(Key::F8);
    expectError("Nie można usunąć paragonu fiskalnego.");

    document.set(LFISK, false);
    list.key(Key::F8);
    // The number the user agreed to remove is no longer there, and the invoice that took its place
    // must survive.
    document.invoiced("5/2025");
    answerYes("paragon o numerze P1?");
    expectError("nie ma już wystawionego paragonu");
    EXPECT_EQ(document.row()[FAKTURA], "5/2025");
}

}  // namespace
}  // namespace sp::test
