/*
 * Checks how several WZ documents are joined into one, mostly through the window that lists them.
 * The helpers follow the order the screens demand: mark documents, open the issuing window, press
 * OK, answer the question, read the notice. A join either deletes its source documents and carries
 * their lines into a new WZ, or keeps them and copies the lines into a WZ+. The goods left the
 * stock when the sources were issued, so neither kind of join may change the stock again.
 */
#include "settlement/join.h"

#include "platform/ui/application.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::ElementsAre;

constexpr char deleting[] = "Usuń łączone dokumenty WZ";
// Marking a document that was joined earlier raises this question, so a test must answer it once
// for each such row before it goes on.
constexpr char joinedBefore[] = "Ten dokument był już wcześniej połączony";

class Joining : public FirmTest {
protected:
    Joining() { firm.goods("DESKA").stock(100); }

    // The sale price stays at 20 whatever the cost, so net values follow from the quantity alone:
    // 2 boards are worth 40.
    DocumentBuilder issue(Decimal quantity = 1, Decimal cost = 10, const std::string& customer = "ALFA") {
        return firm.document("WZ", customer)
            .on({2025, 3, 1})
            .line("DESKA", quantity, 20, {.cost = cost})
            .awaitingInvoice();
    }
    // The button toggles, and a press while marks are set clears them, so this helper relies on a
    // freshly opened list.
    static Screen markAll() { return openWindow("PlanLaczeniaWZ").press("Z/O zmień"); }
    static Screen beginJoin(Screen list) {
        list.key(Key::F5);
        return window("Wystawianie dokumentu");
    }
    // The bracketed number is the count of marked documents, so this helper fits joins of exactly
    // two.
    static void finishJoin(const std::string& number) {
        answerYes("Czy jesteś pewien, że chcesz połączyć wybrane dokumenty WZ [2]");
        expectNotice("Połączono wybrane dokumenty WZ [2] w jeden dokument " + number);
    }
};

TEST_F(Joining, OnlyDocumentsLikeTheFirstCanBeMarked) {
    issue(1, 10, "BETA");
    issue().currency("EUR", 4);
    issue(2);
    issue().gross();
    issue().set(TYP_FAKT, 8);
    issue(3).realised();
    issue().invoiced();
    Screen list = openWindow("PlanLaczeniaWZ");
    GridProbe grid = list.grid();
    // Seven documents are issued, but the invoiced one is not offered for joining.
    ASSERT_EQ(grid.rowCount(), 6);

    // Row 2 of the full list is the sale of 2 boards. Marking it sets the customer to ALFA, which
    // drops the BETA row, so each later index is one lower: 0 is the EUR sale, 1 the marked one
    // and 4 the realised one.
    grid.select(2).key(Key::Space);
    EXPECT_EQ(list.value("Kontrahent"), "ALFA");
    EXPECT_EQ(grid.current("Łączony"), "x");
    list.press("Połącz");
    expectError("Zaznacz przynajmniej dwa dokumenty WZ");
    for (const auto& [row, refusal] : {std::pair{0, "w walutach"}, {2, "różnych cen"}, {3, "typów transakcji"}}) {
        grid.select(row).activate();
        expectError(refusal);
    }
    grid.select(4).activate();
    answerYes(joinedBefore);
    EXPECT_EQ(list.screenshot("join").value("Liczba dokumentów"), "2");
    // The marked sales of 2 and 3 boards at 20 make 100,00. After F4 only the 40,00 of the first
    // remains.
    EXPECT_EQ(list.value("Wartość"), "100,00");
    EXPECT_EQ(list.key(Key::F4).value("Wartość"), "40,00");

    list.type("Kontrahent", "BETA");
    EXPECT_THAT(grid.column("Łączony"), ElementsAre(""));
    EXPECT_EQ(list.value("Liczba dokumentów"), "0");
}

TEST_F(Joining, TheJoinedStateIsSwitchedForTheRowOrForAllMarks) {
    issue();
    issue();
    issue(1, 10, "BETA");
    Screen list = openWindow("PlanLaczeniaWZ");
    list.grid().select(1);
    // Nothing is marked yet, so the button acts on the selected row. Once marks exist, the same
    // button switches all marked documents, and the wording of its question changes with it.
    list.press("Zm. st. połączenia");
    answerYes("stan wybranego dokumentu na \"połączony\"?");
    list.press("Z/O zmień");
    answerYes(joinedBefore);
    // Two rows are left of three because marking narrowed the list to ALFA.
    EXPECT_THAT(list.grid().column("Połączony"), ElementsAre("", "x"));

    list.press("Zm. st. połączenia");
    answerYes("stan wybranych dokumentów na \"nie połączone\"?");
    EXPECT_THAT(list.grid().column("Połączony"), ElementsAre("", ""));
    EXPECT_EQ(list.press("Z/O zmień").value("Liczba dokumentów"), "0");
}

TEST_F(Joining, ADeletingJoinTakesTheLinesOverAndMergesThem) {
    firm.customer("BETA").set(klient::NIP, "5260250274");
    issue(2, 10).line("LISTWA", 1, 5).set(NIP, "111");
    issue(3, 15);
    Screen list = markAll();

    beginJoin(list).type("Kontrahent", "BETA").tick("Agreguj pozycje o takich samych parametrach").press("OK");
    finishJoin("WZ        3/2025");

    const DocumentKey joined{2025, "WZ", 0, 3};
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(top().grid().rowCount(), 2);
    EXPECT_THAT(firm.documents("WZ"), ElementsAre(joined));
    EXPECT_EQ(from(obrotyt::table).count(), 2);
    const Row line = firm.lines(joined).front();
    // Merging weighs the cost by quantity: 2 at 10 and 3 at 15 become 5 at 65 / 5 = 13.
    EXPECT_EQ(std::tuple(line[obrotyt::ILOSC], line[obrotyt::ILOSC_RZ], line[obrotyt::CENA_WAZ]), std::tuple(5, 5, 13));
    EXPECT_EQ(line[obrotyt::DATA_DOK], today());
    const Row header = firm.header(joined);
    // Net is 2 * 20 + 1 * 5 + 3 * 20 = 105, and gross is 105 * 1.23 = 129.15.
    EXPECT_EQ(std::tuple(header[WARTOSC_D], header[WARTOSC_F]), std::tuple(105, 129.15_d));
    // The NIP follows the customer chosen in the issuing window, not the 111 stored on a source
    // document.
    EXPECT_EQ(header[NIP], "5260250274");
    EXPECT_TRUE(header[LFAKT]);
    EXPECT_EQ(firm.stockOf("DESKA"), 95);
}

TEST_F(Joining, ACopyingJoinKeepsItsDocumentsAndNeverReusesANumber) {
    const DocumentKey first = issue(2);
    issue(3);
    beginJoin(markAll()).tick(deleting, false).press("OK");
    finishJoin("WZ+       3/2025");
    act(Application::zamknijOkna);
    EXPECT_TRUE(firm.header(first)[ZREALIZ]);

    Screen list = markAll();
    // The list now holds both sources and the WZ+ made from them. Yes keeps the first source
    // marked and no leaves the second out, so the next join takes the first source and the WZ+: 40
    // + 100 = 140.
    answerYes(joinedBefore);
    answerNo(joinedBefore);
    beginJoin(list).tick(deleting).press("OK");
    expectError("Nie można połączyć dokumentów WZ+ w dokument WZ");
    beginJoin(list).tick(deleting, false).press("OK");
    finishJoin("WZ+       4/2025");

    EXPECT_EQ(firm.lines(first).size(), 1U);
    EXPECT_EQ(firm.lines({2025, "WZ+", 0, 3}).size(), 2U);
    EXPECT_EQ(firm.header({2025, "WZ+", 0, 4})[WARTOSC_D], 140);
    EXPECT_EQ(firm.stockOf("DESKA"), 95);
}

/// Three sales of 2, 1 and 4 lines, and an invoiced WZ+ numbered above them, which the list leaves out.
class JoiningThree : public Joining {
protected:
    JoiningThree() {
        issue(2, 10).line("LISTWA", 1, 5);
        issue(3, 15);
        issue(5, 13).line("LISTWA", 2, 5).line("KORA", 1, 4).line("KORA", 1, 4);
        firm.document("WZ+").number(7).line("DESKA", 1, 20).invoiced();
    }
    static void join(bool deletes, bool merges, const std::string& asked, const std::string& made) {
        beginJoin(markAll())
            .tick(deleting, deletes)
            .tick("Agreguj pozycje o takich samych parametrach", merges)
            .press("OK");
        // The question names the number under WZ even when the join copies, while the notice names
        // the document really made, hence two separate parameters.
        answerYes("Czy jesteś pewien, że chcesz połączyć wybrane dokumenty WZ [3] w jeden dokument " + asked + "?");
        expectNotice("Połączono wybrane dokumenty WZ [3] w jeden dokument " + made);
    }
    Texts linesOf(const DocumentKey& key) {
        Texts lines;
        for (const Row& line : firm.lines(key)) {
            lines.push_back(line[obrotyt::INDEX] + " " + line[obrotyt::ILOSC].toString() + " " +
                            line[obrotyt::CENA_WAZ].toString());
        }
        return lines;
    }
};

TEST_F(JoiningThree, DeletingOnesTakeTheirLinesIntoTheNextPlainNumber) {
    join(true, false, "WZ        4/2025", "WZ        4/2025");

    const DocumentKey joined{2025, "WZ", 0, 4};
    EXPECT_THAT(firm.documents("WZ"), ElementsAre(joined));
    // Without merging, the lines keep the order of their documents, and even the two equal KORA
    // lines stay apart. LISTWA and KORA were issued without a cost, so theirs is 0.
    EXPECT_THAT(linesOf(joined), ElementsAre("DESKA 2 10", "LISTWA 1 0", "DESKA 3 15", "DESKA 5 13", "LISTWA 2 0",
                                             "KORA 1 0", "KORA 1 0"));
    EXPECT_EQ(firm.header(joined)[WARTOSC_D], 223);
    EXPECT_EQ(firm.stockOf("DESKA"), 90);
}

TEST_F(JoiningThree, CopyingOnesMergeTheCopiesAboveEveryJoinedNumber) {
    // The highest WZ is 3 and the invoiced WZ+ holds 7, so a copy gets 8. A deleting join looks
    // only at plain WZ numbers and gets 4.
    join(false, true, "WZ        8/2025", "WZ+       8/2025");

    const DocumentKey joined{2025, "WZ+", 0, 8};
    EXPECT_THAT(linesOf(joined), ElementsAre("DESKA 10 13", "LISTWA 3 0", "KORA 2 0"));
    EXPECT_EQ(firm.header(joined)[WARTOSC_D], 223);
    for (const DocumentKey& sale : firm.documents("WZ")) {
        EXPECT_TRUE(firm.header(sale)[ZREALIZ]);
        EXPECT_EQ(firm.lines(sale).size(), sale.number == 3 ? 4U : sale.number == 1 ? 2U : 1U);
    }
    EXPECT_EQ(firm.stockOf("DESKA"), 90);
}

TEST_F(Joining, NothingIsWrittenWhenADocumentHasChangedSinceItWasMarked) {
    const DocumentKey first = issue();
    DocumentBuilder second = issue();
    Screen list = markAll();
    // The changes pile up from one round to the next. The second document is still in EUR when it
    // is invoiced, so the refusal for invoicing has to come before the one for currencies. The
    // first change issues a document that takes the number just offered.
    const std::pair<Action, const char*> changes[] = {
        {[&] { issue(); }, "został w międzyczasie zajęty"},
        {[&] { second.currency("EUR", 4); }, "w różnych walutach"},
        {[&] { second.invoiced(); }, "został w międzyczasie zafakturowany"},
        {[&] { remove(second.row()); }, "został w międzyczasie usunięty"},
    };
    for (const auto& [change, refusal] : changes) {
        beginJoin(list).press("OK");
        // The change must fall between OK and the answer, after the question has been prepared, so
        // that only a check made on writing can notice it.
        change();
        answerYes("Czy jesteś pewien");
        expectError(refusal);
        EXPECT_EQ(firm.lines(first).size(), 1U);
    }
}

TEST_F(Joining, LinesThatCancelOutKeepTheFirstCost) {
    // The quantities 2 and -2 sum to 0, which leaves no divisor for a weighted cost, so the 10 of
    // the first line stands.
    const std::vector<Row> lines = aggregateLines(firm.lines(issue(2, 10).line("DESKA", -2, 20, {.cost = 15})));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0][obrotyt::ILOSC], 0);
    EXPECT_EQ(lines[0][obrotyt::CENA_WAZ], 10);
}

}  // namespace
}  // namespace sp::test
