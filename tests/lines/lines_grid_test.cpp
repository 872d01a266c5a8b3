/*
 * Checks the grid that lists a document's lines. A small modal window holds the grid, and the
 * fixture keeps that window open and refills the same grid for each document shown, so one probe
 * can be read again after another document was loaded. The tests look at which columns a kind of
 * document gets, the values worked out in them, and how sorting maps back to lines.
 */
#include "lines/lines_grid.h"

#include "platform/ui/window.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class LinesWindow : public OknoModalne {
public:
    explicit LinesWindow(PrzegladarkaDokumentow::GoodsDetails details)
        : OknoModalne("Pozycje", {900, 200}), lines(details) {
        form().place(lines, {5, 5, 890, 190});
    }

    PrzegladarkaDokumentow lines;
};

class LinesGrid : public FirmTest {
protected:
    GridProbe show(const DocumentKey& key) {
        act([&] {
            // The window opens only on the first call; later calls just load another document into
            // it. Options that a test depends on are therefore set before its first show().
            if (!holder) holder = open<LinesWindow>(PrzegladarkaDokumentow::GoodsDetails::Yes);
            holder->lines.aktualizuj(key);
        });
        return window("Pozycje").grid();
    }

    std::shared_ptr<LinesWindow> holder;
};

TEST_F(LinesGrid, ColumnsFollowTheDocument) {
    const DocumentKey sale = firm.document("WZ").line("DESKA", 7, 19.99_d, {.discount = 12.5_d, .cost = 11});
    const DocumentKey corrected = firm.document("WZ").line("DESKA", 4, 10);
    // The corrected line goes from 4 at 10 to 3 at 12.50, so its value falls from 40 to 37.50.
    // That gives the changes checked below: 2,50 in price, -1,000 in quantity and -2,50 in value.
    const DocumentKey correction = firm.correction(corrected).change(0, {.quantity = 3, .price = 12.5_d});

    auto grid = show(sale);
    EXPECT_THAT(grid.headings(), ElementsAre("Lp", "Spi", "Nazwa", "Cena netto", "Rabat", "Cena z rabatem", "Ilość",
                                             "JM", "Wartość netto", "Stawka VAT", "Indeks", "Cena zakupu"));
    EXPECT_EQ(grid.current("Cena z rabatem"), "17,49");
    EXPECT_EQ(grid.current("Wartość netto"), "122,43");
    EXPECT_EQ(grid.current("Cena zakupu"), "11,00");

    // The result is not needed: the earlier probe reads the same grid, now filled with this
    // document.
    show(corrected);
    EXPECT_EQ(grid.current("Ilość po korekcie"), "3,000");

    show(correction);
    EXPECT_EQ(grid.current("Korekta ceny o kwotę"), "2,50");
    EXPECT_EQ(grid.current("Cena przed korektą"), "10,00");
    EXPECT_EQ(grid.current("Korekta o ilość"), "-1,000");
    EXPECT_EQ(grid.current("Korekta wartości netto"), "-2,50");
    EXPECT_THAT(grid.headings(), Not(Contains("Rabat")));

    EXPECT_THAT(show(firm.document("PZ").gross().line("DESKA", 1, 5)).headings(),
                IsSupersetOf({"Cena brutto", "Wartość brutto", "W tym VAT"}));
    // An empty key is accepted and leaves the grid without rows.
    EXPECT_EQ(show({}).rowCount(), 0);
}

TEST_F(LinesGrid, WithoutVatOnlyAnInternalInvoiceSpeaksOfNet) {
    changeFirm([](CompanySettings& company) { company.CzyWVAT = false; });

    EXPECT_THAT(show(firm.document("RW").line("DESKA", 1, 5)).headings(),
                ElementsAre("Lp", "Spi", "Nazwa", "Cena", "Ilość", "JM", "Wartość", "Indeks"));
    EXPECT_THAT(show(firm.document("FW").line("DESKA", 1, 5)).headings(), Contains("Cena netto"));
}

TEST_F(LinesGrid, ACorrectionReadsItsRatesOnTheDayOfTheSale) {
    // In June 2010 the basic VAT rate was 22%; a rate looked up by a later date would be 23%.
    const DocumentKey sale = firm.document("WZ").on({2010, 6, 1}).line("DESKA", 4, 10);

    EXPECT_EQ(show(firm.correction(sale).change(0, {.quantity = 3})).current("Stawka VAT"), "22%");
}

TEST_F(LinesGrid, GoodsDetailsComeFromTheItemAndSortingKeepsALineItsNumber) {
    changeOptions(
        [](Options& options) { options.SpichrzPozycjePokazujEAN13 = options.SpichrzPozycjePokazujPKWiU = true; });
    auto grid = show(firm.document("PZ").line("SOSNA", 1, 5).line("BUK", 1, 9));
    firm.goods("BUK").barcode("5901234123457").set(towar::SWW, "16.10");
    // The details were given to BUK after the first show, so the document is loaded again to fetch
    // them. By name BUK moves to row 0 but keeps its number 2, and the current line must be BUK,
    // not the first line entered.
    show(holder->lines.key()).sortBy("Nazwa").select(0);

    EXPECT_EQ(grid.current("Lp"), "2");
    EXPECT_EQ(grid.current("EAN-13"), "5901234123457");
    EXPECT_EQ(grid.current("Symbol PKWIU PKOB"), "16.10");
    EXPECT_EQ(holder->lines.currentLine().value()[obrotyt::INDEX], "BUK");
}

}  // namespace
}  // namespace sp::test
