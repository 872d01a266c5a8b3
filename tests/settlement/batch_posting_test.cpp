/*
 * Runs the posting of all waiting documents from the PlanKsiegowania window and checks the
 * summary, the document states and the ledger sums. A run first names missing rules, then asks for
 * confirmation, posts the documents one by one and lists an outcome for each. One document's
 * failure must not stop those after it. The tests answer the prompts in exactly that order.
 */
#include "data/goods_tables.h"
#include "data/ledger_tables.h"
#include "posting/posting_rules.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

constexpr char postAll[] = "Czy chcesz zaksięgować wszystkie dokumenty";
constexpr char posted[] = "Dokument został zaksięgowany.";

class BatchPosting : public FirmTest {
protected:
    // Only WZ and PZ get rules, and PZ has 0 for its second account. The warnings about KWZ, FA
    // and the settlements of PZ in the tests below rest on these gaps.
    BatchPosting() {
        changeFirm([](CompanySettings& own) { own.ksiegowanieAutomatyczne = true; });
        PostingRules::store({{"WZ", {}, {700, 201}}, {"PZ", {}, {300, 0}}});
    }
    DocumentBuilder sale() { return firm.document("WZ").line("DESKA", 1, 100).invoiced(); }
};

TEST_F(BatchPosting, NeedsAutomaticPostingAndShowsNoSummaryOfNothing) {
    Screen list = openWindow("PlanKsiegowania").press("Wszystko");
    answerYes(postAll);
    // With nothing to post the list itself is still on top after the answer, so no summary was
    // opened.
    EXPECT_EQ(top().title(), list.title());

    changeFirm([](CompanySettings& own) { own.ksiegowanieAutomatyczne = false; });
    list.press("Wszystko");
    expectError("jedynie po zdefiniowaniu reguł automatycznego księgowania");
}

TEST_F(BatchPosting, WarnsOfMissingRulesAndReportsEveryDocument) {
    // Six documents, of which four are taken into the run: the sale already posted and the one
    // still awaiting its invoice get no outcome.
    firm.document("PZ").line("DESKA", 10, 50).invoiced("FV 1");
    const DocumentKey corrected = sale();
    sale().realised();
    firm.correction(corrected).change(0, {.price = 90}).invoiced();
    sale().posted();
    firm.document("WZ").awaitingInvoice();
    Screen list = openWindow("PlanKsiegowania").screenshot("batch").press("Wszystko");

    // Missing rules are only a warning, and PZ lacks just the settlement half. The run continues
    // after a yes.
    answerYes("reguła księgowania:\n- księgowania rozrachunków PZ\n- księgowania i rozrachunków KWZ\n\nJeżeli");
    answerYes(postAll);

    Screen summary = window("Podsumowanie księgowania");
    EXPECT_THAT(summary.grid().column("Efekt księgowania"),
                ElementsAre(posted, posted, "Dokument WZ        2/2025 został połączony w dokument WZ+.", posted));
    summary.press("OK");
    EXPECT_THAT(list.grid().column("Numer dokumentu"), ElementsAre("WZ        2/2025"));
    // The correction from 100 to 90 enters as -10, and the sale joined into a WZ+ adds nothing.
    EXPECT_EQ(from(ksiega::table).sum(ksiega::NETTO), 500 + 100 - 10);
}

TEST_F(BatchPosting, ADocumentThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    sale();
    const DocumentKey held = sale();
    sale();
    Screen list = openWindow("PlanKsiegowania");
    {
        // The block keeps the other workstation's hold on the second document for the whole run
        // and ends it before the header is read again.
        const auto other = OtherWorkstation::holding(firm.storage(), firm.header(held));
        list.press("Wszystko");
        answerYes(postAll);
    }

    const Texts outcomes = window("Podsumowanie księgowania").grid().column("Efekt księgowania");
    ASSERT_EQ(outcomes.size(), 3U);
    EXPECT_EQ(outcomes[0], posted);
    EXPECT_THAT(outcomes[1], testing::HasSubstr("zablokowany przez inne stanowisko"));
    EXPECT_EQ(outcomes[2], posted);
    EXPECT_EQ(firm.header(held)[obrotyd::STAN], posting_state::notPosted);
    EXPECT_EQ(from(ksiega::table).count(), 2);
}

TEST_F(BatchPosting, AdvancesAreDeductedOnTheServiceBoundToThem) {
    // This row binds the "Zaliczka" function to the service ZALICZKA. The item's key has to be
    // written into it before it is appended.
    Row binding(towars::table);
    binding[towars::FUNKCJA] = "Zaliczka";
    firm.service("ZALICZKA").key().writeTo(binding);
    append(binding);
    firm.document("FA").line("USLUGA", 1, 1000).line("ZALICZKA", -1, 400).invoiced();
    firm.document("FA").line("USLUGA", 1, 500).invoiced();
    openWindow("PlanKsiegowania").press("Wszystko");
    answerYes("- księgowania i rozrachunków FA");
    answerYes(postAll);

    EXPECT_THAT(window("Podsumowanie księgowania").grid().column("Efekt księgowania"), ElementsAre(posted, posted));
    // The deducted advance does not lower the ledger's net, which stays 1000, but it does lower
    // the settlement: (1000 - 400) x 1.23 = 738. The second invoice gives 500 x 1.23 = 615.
    EXPECT_EQ(from(ksiega::table).sum(ksiega::NETTO), 1000 + 500);
    EXPECT_EQ(from(rozrach::table).sum(rozrach::BRUTTO), 738 + 615);
}

TEST_F(BatchPosting, ARejectedSplitAmongAccountsLeavesOnlyItsDocumentUnposted) {
    changeFirm([](CompanySettings& own) { own.KsiegujPrzyUzyciuSchematowKsiegowych = true; });
    sale();
    const DocumentKey second = sale();
    openWindow("PlanKsiegowania").press("Wszystko");
    answerYes(postAll);

    // The first document's split is cancelled, then the next window is accepted with its first
    // button, whatever its caption.
    top().press("Anuluj");
    top().press(top().buttons().front());

    EXPECT_THAT(top().grid().column("Efekt księgowania"), ElementsAre("Nieznany", posted));
    EXPECT_EQ(firm.header(second)[obrotyd::STAN], posting_state::posted);
}

}  // namespace
}  // namespace sp::test
