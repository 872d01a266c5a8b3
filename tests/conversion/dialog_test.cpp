/*
 * Drives the dialog that asks for the terms of a document to be issued, and checks what it hands
 * back. Each test opens it with proposed terms, changes fields and presses a button; the result
 * then lies in the fixture's optional, which stays empty after a cancel.
 */
#include <gmock/gmock.h>

#include "entry/realisation_dialog.h"
#include "support/firm.h"

namespace sp::test {
namespace {

class IssueDialog : public FirmTest {
protected:
    Screen ask(const IssueTerms& proposed) {
        // The terms are captured by value, so the dialog does not depend on the caller's argument
        // while it is open.
        act([this, proposed] { answered = RealizujOkno::pobierz(proposed); });
        return top();
    }

    std::optional<IssueTerms> answered;
};

TEST_F(IssueDialog, TheSymbolDecidesWhichTermsApply) {
    Screen dialog = ask(
        {.cSymbol = "WZ", .cKontrahent = "ALFA", .cZaplata = "Karta", .cTransport = "Kurier", .lTylkoUslugi = true});
    EXPECT_THAT(dialog.items("+"), testing::ElementsAre("faktura", "bez faktury", "paragon"));
    EXPECT_TRUE(dialog.enabled("Forma płatności"));
    EXPECT_FALSE(dialog.enabled("Forma transportu") || dialog.has("Kurs"));

    // FA forces "faktura" and locks the kind, and the proposed transport appears. Going back to WZ
    // before OK drops the transport from the answer, although "Kurier" was proposed, while the
    // payment stays.
    dialog.choose("+", "paragon").choose("Symbol dokumentu", "FA");
    EXPECT_EQ(dialog.value("+"), "faktura");
    EXPECT_FALSE(dialog.enabled("+"));
    EXPECT_EQ(dialog.value("Forma transportu"), "Kurier");

    dialog.choose("Symbol dokumentu", "WZ").press("OK");
    EXPECT_EQ(answered.value().cTransport, "");
    EXPECT_EQ(answered->cZaplata, "Karta");
}

TEST_F(IssueDialog, ANewDateMovesTheRateAndTheOtherDates) {
    firm.exchangeRate("EUR", {2025, 3, 9}, 4.1_d);
    Screen dialog = ask({.cSymbol = "FP",
                         .cKontrahent = "ALFA",
                         .cZaplata = "Przelew 14 dni",
                         .cTransport = "Kurier",
                         .cWaluta = "EUR",
                         .kurs = {4.3_d}});

    // For 10 March the rate of 9 March applies, so 4.1 replaces the proposed 4.3, which is still
    // shown as the document's own rate. Payment falls 14 days later, on 24 March, and delivery on
    // 11 March.
    dialog.type("Data dokumentu", "10.03.2025");
    EXPECT_EQ(dialog.value("Kurs z dokumentu"), "4,300000");
    dialog.screenshot("realisation-currency").press("OK");

    EXPECT_EQ(answered.value().kurs.rate, 4.1_d);
    EXPECT_EQ(answered->kurs.tableDate, Date(2025, 3, 9));
    EXPECT_EQ(answered->dDataZaplaty, Date(2025, 3, 24));
    EXPECT_EQ(answered->dDataDostawy, Date(2025, 3, 11));
}

TEST_F(IssueDialog, RefusesMissingTermsAndAnotherYear) {
    Screen dialog = ask({.cSymbol = "FA", .dDataDokumentu = {2024, 12, 31}});

    // Each OK reports only the first thing wrong, so the refusals come one at a time. The refusal
    // of the date also moves it into the working year: 31 December 2024 becomes 1 January 2025,
    // and the next OK passes.
    dialog.press("OK");
    expectError("Proszę wypełnić pole kontrahenta");
    dialog.type("Kontrahent", "ALFA").press("OK");
    expectError("Proszę wypełnić pole płatności");
    dialog.type("Forma płatności", "Karta").press("OK");
    expectError("Nieprawidłowa data dokumentu");
    dialog.press("OK");

    EXPECT_EQ(answered.value().dDataDokumentu, Date(2025, 1, 1));
}

TEST_F(IssueDialog, TheJoiningOptionsAreRememberedOnlyAfterOk) {
    const IssueTerms joining{.cSymbol = "WZ", .cKontrahent = "ALFA", .lLaczenieWZ = true};

    // Unticks an option and cancels. The second dialog must still come up with it ticked, which
    // the answer after OK proves; only then do both options reach the settings.
    ask(joining).tick("Usuń łączone dokumenty WZ", false).screenshot("realisation-joining").press("Anuluj");
    EXPECT_FALSE(answered);
    ask(joining).tick("Agreguj pozycje o takich samych parametrach").press("OK");

    EXPECT_TRUE(answered.value().lUsunLaczoneWZ && answered->lPolaczPozycjeWZ);
    EXPECT_TRUE(settings().SpichrzUsunLaczoneWZ && settings().SpichrzPolaczPozycjeWZ);
}

}  // namespace
}  // namespace sp::test
