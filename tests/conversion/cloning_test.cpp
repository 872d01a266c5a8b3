/*
 * Clones documents through the windows, as a user would, and compares the stored copy with its
 * source. The helpers split the dialogue in two: start answers the questions up to the cloning
 * window, and finish confirms it and returns the header of the copy. A test that expects a refusal
 * stops in between and looks for the error instead.
 */
#include "conversion/cloning.h"

#include <gmock/gmock.h>

#include "navigation/documents.h"
#include "suite/business/invoice_number.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;

class Cloning : public FirmTest {
protected:
    static void start(const DocumentKey& source, std::string_view question) {
        act([=] { navigation::cloneDocument(source); });
        window("Wybór roku").press("OK");
        answerYes(question);
    }

    // Also checks that the opened copy has one line, so it suits only sources with a single line.
    // The copy is taken to be the last document listed under the symbol.
    Row finish(const Symbol& symbol) {
        window("Klonowanie dokumentu").press("OK");
        answerYes("Czy chcesz teraz otworzyć utworzony dokument?");
        EXPECT_EQ(top().grid().rowCount(), 1);
        return firm.header(firm.documents(symbol).back());
    }
};

TEST_F(Cloning, AnInvoiceGetsNewDatesAndTheNextNumberOfItsThirdPart) {
    NumerFaktury::ustawFormat(2025, "NNNNN/MM/RRRR/CCCCCCCCC");
    firm.service("MONTAZ");
    const DocumentKey source = firm.document("FA")
                                   .on({2025, 1, 5})
                                   .line("MONTAZ", 2, 50, {.discount = 10})
                                   .invoiced("4/01/2025/B")
                                   .due({2025, 1, 19})
                                   .set(ZAPLATA, "Przelew 14 dni")
                                   .set(FAKTURA_MP, true)
                                   .posted();

    // The copy keeps the "B" of the number but counts afresh in the new month, so 4/01/2025/B
    // leads to 1/03/2025/B. Its value is 2 x 50 less 10 percent, which is 90. The due date is 14
    // days from today, and 1 April is right only while the test clock stands at 18 March.
    start(source, "Czy chcesz teraz sklonować fakturę 4/01/2025/B?");
    const Row copy = finish("FA");

    EXPECT_EQ(DocumentKey::of(copy), (DocumentKey{2025, "FA", 3, 1}));
    EXPECT_EQ(copy[FAKTURA], "1/03/2025/B");
    EXPECT_EQ(copy[DATA_DOST], today());
    EXPECT_EQ(copy[TERMIN], Date(2025, 4, 1));
    EXPECT_EQ(copy[WARTOSC_D], 90);
    EXPECT_EQ(copy[STAN], posting_state::notPosted);
    EXPECT_TRUE(copy[FAKTURA_MP]);
    EXPECT_FALSE(firm.header(source)[ZREALIZ]);
}

TEST_F(Cloning, AProFormaNeedsTheStockButLeavesIt) {
    const DocumentKey source = firm.document("FP").line("DESKA", 3, 20).set(ZAPLATA, "Karta");

    // The first attempt has no stock behind it and must fail. With exactly 3 in stock the same
    // source can be cloned, and the 3 remain afterwards.
    start(source, "Czy chcesz teraz sklonować fakturę proformę 1/2025?");
    expectError("Nie można obecnie sklonować dokumentu");

    firm.goods("DESKA").stock(3);
    start(source, "sklonować");
    const Row copy = finish("FP");
    EXPECT_EQ(copy[FAKTURA], "2/2025");
    EXPECT_EQ(copy[STAN], posting_state::notSubject);
    EXPECT_EQ(firm.stockOf("DESKA"), 3);
}

TEST_F(Cloning, OtherDocumentsAndGoodsOnAnInvoiceAreRefused) {
    // A WZ is refused at once, without the question about the year.
    act([&] { navigation::cloneDocument({2025, "WZ", 0, 1}); });
    expectError("Nie można klonować dokumentu WZ. Obecnie można sklonować jedynie dokument FA lub FP.");

    // An FA with goods gets as far as the cloning window and is refused on OK. The one FA left is
    // the source, so nothing was stored.
    start(firm.document("FA").line("DESKA", 3, 20).set(ZAPLATA, "Karta"), "sklonować");
    top().press("OK");
    expectError("\"DESKA\"");
    EXPECT_EQ(firm.documents("FA").size(), 1U);
}

}  // namespace
}  // namespace sp::test
