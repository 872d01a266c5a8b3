/*
 * Edits the lists of units, invoice remarks and posting schemes through their windows and compares
 * the outcome with the settings and tables behind them. The list window stays open under the
 * editor, so list refers to it throughout a test while top() is whichever window was opened last.
 * The scheme's XML form is tested without any window.
 */
#include "core/posting_scheme.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using Dictionaries = FirmTest;

TEST_F(Dictionaries, AUnitMayFixItsDecimalsAndStaysWhileGoodsUseIt) {
    auto list = openWindow("PlanJednostekMiary");
    list.press("Nowy");
    EXPECT_FALSE(top().enabled("Ilość miejsc po przecinku"));
    top().type("Jednostka miary", "m3").tick("Kontroluj ilość miejsc po przecinku");
    top().type("Ilość miejsc po przecinku", "4").press("OK");
    EXPECT_EQ(quantityDecimals("m3"), 4);

    list.press("Edytuj");
    top().tick("Kontroluj ilość miejsc po przecinku", false).press("OK");
    // The 4 no longer counts once the tick is removed; the unit falls back to 3 decimals.
    EXPECT_EQ(quantityDecimals("m3"), 3);

    firm.goods("BELKA").unit("m3");
    // The refusal comes at once, without a question whether to delete.
    list.press("Usuń");
    expectError("Wybrana jednostka miary m3 jest używana w danych towarów.");
}

TEST_F(Dictionaries, OneRemarkIsTheDefaultAndItsTextOutlivesTheMark) {
    auto list = openWindow("PlanUwagFaktur");
    // Both remarks are made the default in turn. The second takes the mark from the first, so one
    // "x" remains.
    for (const char* macro : {"Podpis", "NIP nabywcy"}) {
        list.press("Nowy");
        top().press(macro).press("OK");
        list.press("Ustaw");
        answerYes("Czy chcesz ustawić uwagi jako domyślne?");
    }
    EXPECT_EQ(list.grid().column("Domyślne"), (Texts{"", "x"}));

    list.press("Ustaw");
    answerYes("Czy chcesz usunąć zaznaczenie uwag jako domyślnych?");

    EXPECT_EQ(list.grid().column("Domyślne"), (Texts{"", ""}));
    // Removing the mark leaves the text in the firm's settings, so new invoices do not lose their
    // remark.
    EXPECT_EQ(oFirma().uwagiDoFaktur, "%nipNabywcy%");
}

TEST_F(Dictionaries, ARemarkOfSeveralLinesIsStoredWhole) {
    auto list = openWindow("PlanUwagFaktur").press("Nowy");
    top().press("OK");
    expectError("Pole uwag do faktury nie zostało wypełnione");
    top().type("Uwagi do faktury", "Dziękujemy.\nTowar pozostaje własnością sprzedawcy do zapłaty.").press("OK");
    list.screenshot("remarks");

    const Row remark = from(fakturao::table).first().value();
    EXPECT_EQ(remark[fakturao::OPIS], "Dziękujemy.\r\nTowar pozostaje własnością sprzedawcy do zapłaty.");
    // The short form is the first 20 characters: 11 up to the full stop, 2 for the line end and 7
    // of the next line. Letters such as "ę" count as one.
    EXPECT_EQ(remark[fakturao::OPIS_SKR], "Dziękujemy.\r\nTowar p");
}

TEST_F(Dictionaries, SchemesOpenOnlyInAFirmThatPostsByThem) {
    std::string section;
    // Takes the place of the options window and records the section it was asked to show.
    hostHooks().openOptions = [&](std::string_view title) { section = title; };

    startWindow("PlanSchematowKsiegowan");
    answerYes("Z funkcjonalności tej nie będzie można skorzystać");

    EXPECT_EQ(openWindows(), Texts{});
    EXPECT_EQ(section, "Księgowanie dokumentów spichrzowych");
}

TEST(PostingScheme, ReadsBackWhatItWritesAndIgnoresTheRest) {
    // Account numbers are read up to the first non-digit, so "731a" gives 731 and "x" gives 0. A
    // symbol with a trailing blank and an unknown element are skipped, and the missing root
    // element does no harm.
    const auto scheme = SchematKsiegowania::fromXml(
        R"(<regułaKsięgowania symbol="KWZ" księgowanie="731a" vat="x" rozrachunki="201"/>)"
        R"(<regułaKsięgowania symbol="WZ " księgowanie="1"/><inna symbol="PZ" księgowanie="2"/>)");

    const auto again = SchematKsiegowania::fromXml(scheme.toXml());

    EXPECT_EQ(again.kontoKsiegowe("KWZ").postingAccount, 731);
    EXPECT_EQ(again.kontoKsiegowe("KWZ").vatAccount, 0);
    EXPECT_EQ(again.kontoKsiegowe("KWZ").settlementAccount, 201);
    for (const char* symbol : {"WZ ", "PZ", "RW"}) EXPECT_EQ(again.kontoKsiegowe(symbol).postingAccount, 0) << symbol;
    // Malformed XML gives the same as an empty scheme instead of an exception.
    EXPECT_EQ(SchematKsiegowania::fromXml("<\xff").toXml(), SchematKsiegowania().toXml());
}

}  // namespace
}  // namespace sp::test
