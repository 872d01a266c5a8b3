/*
 * Checks the production document window, where adding a product stores its line together with the
 * lines of its substrates and moves their stock at once. Changing or removing a product has to
 * undo exactly those movements, and a refused step has to leave stock, prices and lines as they
 * were. The fixture stores norms for STOL and LAWA with known stocks and costs; tests work through
 * the window and compare it with the stored document, sometimes while another workstation holds
 * data.
 */
#include <gmock/gmock.h>

#include "data/sections.h"
#include "suite/registers/customers.h"
#include "support/firm.h"
#include "support/printouts.h"
#include "warehouse_documents/open_document.h"

namespace sp::test {
namespace {

using namespace obrotyt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Production : public FirmTest {
protected:
    Production() {
        PlanKlientowSpecjalnych::stworz(PlanKlientowSpecjalnych::production, "ALFA");
        firm.goods("DESKA").stock(20).cost(12);
        firm.goods("KLEJ").stock(10).cost(4).unit("kg");
        // ALFA, set above as the customer for production, has its own price of 25, and production
        // takes the service at that and not at 30.
        firm.service("MONTAZ").price(30).priceFor("ALFA", 25);
        // One STOL costs 1 × 25 + 2 × 12 + 0,125 × 4 = 49,50, the figure that many expectations
        // below start from.
        firm.goods("STOL").price(99).madeOf("MONTAZ", 1).madeOf("DESKA", 2).madeOf("KLEJ", 0.125_d);
        firm.goods("LAWA").madeOf("DESKA", 1);
    }

    static Screen newProduction() { return openWindow("WprowadzanieProdukcji"); }

    static Screen reopen(EntryMode mode, const DocumentKey& key) {
        act([=] { openDocument({mode, key}); });
        return top();
    }

    // Returns whatever is on top after the choice: the quantity dialog, or the document or a
    // message when the product was refused.
    static Screen pickProduct(Screen document, std::string_view index) {
        document.press("Dodaj");
        window("Wybierz produkt [01 Główny]").grid().select("Indeks", index).activate();
        return top();
    }

    static Screen produce(Screen document, std::string_view index, std::string_view quantity) {
        pickProduct(document, index).type("Ilość", quantity).press("OK");
        return document;
    }

    // The order STOL, DESKA, KLEJ, MONTAZ is what the expected lists rely on. MONTAZ is a service
    // and simply goes below zero as it is used.
    std::vector<Decimal> stocks() const {
        return {firm.stockOf("STOL"), firm.stockOf("DESKA"), firm.stockOf("KLEJ"), firm.stockOf("MONTAZ")};
    }

    // Compares with the fixture's own stocks, so it fits only tests that have not changed them
    // otherwise.
    void expectNothingHappened() {
        EXPECT_THAT(stocks(), ElementsAre(0, 20, 10, 0));
        EXPECT_EQ(firm.costOf("DESKA"), 12);
        EXPECT_FALSE(from(obrotyt::table).exists());
        EXPECT_THAT(firm.documents("PR"), IsEmpty());
    }

    // The key that the first production document entered in a test is expected to get.
    const DocumentKey first{2025, "PR", 0, 1};
};

TEST_F(Production, AddsTheProductAtItsCostAndUsesUpItsSubstrates) {
    Screen document = newProduction();
    Screen dialog = pickProduct(document, "STOL");
    EXPECT_EQ(dialog.value("Koszt produkcji j.m."), "49,50");
    EXPECT_EQ(dialog.value("Cena sprzedaży"), "99,00");
    dialog.type("Ilość", "4").press("OK");

    // Four tables use 4 × 2 = 8 DESKA and 4 × 0,125 = 0,5 KLEJ.
    EXPECT_THAT(stocks(), ElementsAre(4, 12, 9.5_d, -4));
    EXPECT_EQ(firm.costOf("STOL"), 49.5_d);
    EXPECT_EQ(firm.header(first)[obrotyd::STAN], posting_state::notSubject);
    const Row boards = firm.lines(first).at(1);
    // A substrate line keeps the total, −8, and the amount for one product, −2, both negative
    // because the goods leave the stock.
    EXPECT_THAT((std::vector{boards[ILOSC], boards[ILOSC_RZ], boards[CENA]}), ElementsAre(-8, -2, 12));
    EXPECT_EQ(boards[STAWKAVAT], vat_code::exempt);
    EXPECT_EQ(document.grid().cell(0, "Wartość"), "198,00");
    // 8 × 12 + 0,5 × 4 + 4 × 25 = 198, so the substrates add up to the value of the product line.
    EXPECT_THAT(document.grid(1).column("Wartość"), ElementsAre("96,00", "2,00", "100,00"));
    document.screenshot("production");
    // With a product stored the header is locked.
    EXPECT_FALSE(document.enabled("Data dokumentu"));

    // The cost of DESKA rises after the line was written. Changing the quantity to 6 must keep the
    // 12 of the line, or the product would be revalued by an unrelated change.
    firm.goods("DESKA").cost(15);
    document.grid().activate();
    top().type("Ilość", "6").press("OK");
    EXPECT_THAT(stocks(), ElementsAre(6, 8, 9.25_d, -6));
    EXPECT_EQ(firm.lines(first).at(1)[CENA], 12);

    document.key(Key::F10);
    answerYes("Czy chcesz wydrukować teraz dokument?");
    EXPECT_THAT(readPreview(), HasSubstr("6 szt. 49,50 297,00"));
    EXPECT_FALSE(document.isOpen());
}

TEST_F(Production, NamesTheSubstrateThatLimitsIt) {
    // Reserved goods cannot be used: (20 − 5) / 2 = 7,5 tables from DESKA against 1 / 0,125 = 8
    // from KLEJ, so DESKA is the one named.
    firm.goods("DESKA").reserved(5);
    firm.goods("KLEJ").stock(1);
    Screen dialog = pickProduct(newProduction(), "STOL").type("Ilość", "10").press("OK");
    expectError("towaru DESKA w spichrzie 01, który wchodzi w skład produktu, można wyprodukować conajwyżej 7.50 jm.");
    // Now KLEJ allows 0,5 / 0,125 = 4 and becomes the limit. The dialog stays open, and the stock
    // is checked afresh at the next OK.
    firm.goods("KLEJ").stock(0.5_d);
    dialog.press("OK");
    expectError("towaru KLEJ w spichrzie 01, który wchodzi w skład produktu, można wyprodukować conajwyżej 4.00 jm.");
    dialog.type("Ilość", "4").type("Nazwa", "").press("OK");
    expectError("Proszę wypełnić pole nazwy towaru");
    dialog.type("Nazwa", "Inna").press("OK");
    EXPECT_THAT(stocks(), ElementsAre(4, 12, 0, -4));
}

TEST_F(Production, AProductLeftWithoutAQuantityGoesAndOpensTheHeaderAgain) {
    for (const bool network : {false, true}) {
        changeFirm([&](CompanySettings& company) { company.wersjaSieciowa = network; });
        for (const char* button : {"Anuluj", "OK"}) {
            Screen document = newProduction();
            // The product is already stored when its dialog opens, so leaving without a quantity,
            // by either button, has to take it out again.
            pickProduct(document, "STOL").press(button);
            expectNothingHappened();
            EXPECT_TRUE(document.enabled("Data dokumentu"));
            document.close();
        }
    }
}

TEST_F(Production, RemovingAProductLeavesNoRemainderWithItsNeighbour) {
    // Half a table takes 0,5 × 0,125 = 0,0625 KLEJ, finer than the three decimals shown in grids.
    // What comes back must equal what was taken, or the stock would not end at exactly 10.
    Screen document = produce(produce(newProduction(), "LAWA", "3"), "STOL", "0,5");
    document.grid().key(Key::Delete);
    answerYes("usunąć ten produkt z listy produktów dokumentu?");
    // The 3 DESKA still missing belong to LAWA, which stays in the document.
    EXPECT_THAT(stocks(), ElementsAre(0, 17, 10, 0));
    EXPECT_THAT(document.grid(1).column("Indeks"), ElementsAre("DESKA"));

    document.key(Key::F8);
    answerYes("usunąć ten produkt");
    expectNothingHappened();
}

TEST_F(Production, WhatHasBeenSoldCannotBeUnmade) {
    Screen document = produce(produce(newProduction(), "STOL", "5"), "STOL", "2");
    // Of the 7 tables made 4 are sold and 3 are left, so neither the line of 5 nor the whole
    // document can be taken back.
    firm.document("WZ").line("STOL", 4, 99);
    document.grid().select(0);
    document.press("Usuń");
    expectError("Nie można usunąć wybranego produktu");
    document.press("Usuń dok.");
    expectError("nie ma wystarczającej ilości towaru STOL z spichrzu 01. Towar ten został");
    document.press("Zmień");
    top().type("Ilość", "1").press("OK");
    // The line can give up at most the 3 in stock, and 5 − 3 = 2 is the lowest quantity allowed.
    expectError("można jedynie zmienić do 2.000 szt..");
    top().type("Ilość", "2").press("OK");
    EXPECT_THAT(stocks(), ElementsAre(0, 12, 9.5_d, -4));
}

TEST_F(Production, ClosingANewDocumentOffersToCancelIt) {
    // Both products together use all 20 DESKA, 5 × 2 + 10 × 1, which the cancelling has to return.
    Screen document = produce(produce(newProduction(), "STOL", "5"), "LAWA", "10");
    document.close();
    answerNo("Czy naprawdę chcesz anulować wprowadzanie dokumentu?");
    document.close();
    answerYes("Czy naprawdę chcesz anulować wprowadzanie dokumentu?");
    EXPECT_FALSE(document.isOpen());
    expectNothingHappened();
}

TEST_F(Production, ChangesNothingWhenASubstrateCannotBeMoved) {
    Screen document = produce(newProduction(), "STOL", "4");
    // Tries the three ways to undo or reduce a product and checks after each round that the
    // document and its stocks are untouched. DESKA is compared as well, because a failure at KLEJ
    // must not leave its neighbour already moved.
    const auto expectRefusals = [&](std::string_view reason) {
        for (const char* button : {"Usuń", "Usuń dok."}) {
            document.press(button);
            answerYes("Czy");
            expectError(reason);
        }
        document.press("Zmień");
        top().type("Ilość", "3").press("OK");
        expectError(reason);
        top().press("Anuluj");
        EXPECT_EQ(firm.lines(first).size(), 4);
        EXPECT_EQ(firm.stockOf("STOL"), 4);
        EXPECT_EQ(firm.stockOf("DESKA"), 12);
    };
    {
        const auto other = OtherWorkstation::holding(firm.storage(), stockSection(Item("KLEJ")));
        pickProduct(document, "STOL");
        expectError("KLEJ");
        EXPECT_EQ(top().title(), document.title());
        expectRefusals("KLEJ");
    }
    // The hold has ended, but with its goods row removed KLEJ has nowhere to return to, so the
    // same steps are refused for another reason.
    remove(firm.goodsRow("KLEJ"));
    expectRefusals("Nie ma jej w kartotece towarów.");
}

TEST_F(Production, IsPricedWhateverTheStockAndPassesOverASubstrateThatIsGone) {
    // STOL has more reserved than in stock and a cost of 70 of its own; neither may affect the
    // price, which comes from the substrates.
    firm.goods("STOL").stock(1).reserved(3).cost(70);
    firm.goods("DESKA").reserved(25);
    remove(firm.goodsRow("KLEJ"));
    // Without KLEJ the cost is 25 + 2 × 12 = 49, and the lines are the product and its two
    // remaining substrates.
    EXPECT_EQ(pickProduct(newProduction(), "STOL").value("Koszt produkcji j.m."), "49,00");
    ASSERT_EQ(firm.lines(first).size(), 3);
    for (const Row& line : firm.lines(first)) EXPECT_EQ(line[STAWKAVAT], vat_code::exempt);
}

TEST_F(Production, NeverJoinsADocumentThatTookItsNumber) {
    Screen document = newProduction().press("Dodaj");
    // The window already shows number 1 when another document takes it, with the product list
    // still open. The choice is refused, the other document keeps its single line and the window
    // moves on to number 2.
    firm.document("PR", "BETA").line("LAWA", 1, 12);
    top().grid().activate();
    expectError("już istnieje");
    EXPECT_EQ(firm.lines(first).size(), 1);
    EXPECT_EQ(document.value("Numer dokumentu/Numer kolejny"), "2");
}

TEST_F(Production, ChoosingFromAnEmptyListOpensNoEarlierProduct) {
    Screen document = produce(newProduction(), "STOL", "1");
    // Warehouse 02 has no goods, so the list is empty; the STOL chosen earlier must not be taken
    // as the answer.
    firm.warehouse("02").current();
    document.press("Dodaj");
    top().press("Wybierz");
    EXPECT_EQ(top().title(), document.title());
}

TEST_F(Production, AStoredDocumentKeepsItsMonthAndIsEditedAtOneWorkstation) {
    firm.document("PR").line("STOL", 9, 50);
    // This document carries a month in its number, so it can exist beside the first one although
    // both have number 1.
    const DocumentKey monthly = firm.document("PR").number(1, 3).line("LAWA", 2, 12).line("DESKA", -2, 12);
    {
        // While another workstation holds the document, editing is refused but a preview still
        // opens.
        const auto other = OtherWorkstation::holding(firm.storage(), documentSection(monthly));
        act([&] { openDocument({EntryMode::Edit, monthly}); });
        expectError("Edycja dokumentu");
        Screen preview = reopen(EntryMode::Preview, monthly);
        EXPECT_THAT(preview.grid().column("Indeks"), ElementsAre("LAWA"));
        EXPECT_TRUE(preview.focused("OK"));
        preview.key(Key::F10);
    }
    Screen document = reopen(EntryMode::Edit, monthly).press("Usuń");
    answerYes("usunąć ten produkt");
    EXPECT_THAT(firm.documents("PR"), ElementsAre(first));
    // The 2 DESKA used by LAWA are back, and the 9 STOL of the other document are untouched.
    EXPECT_THAT(stocks(), ElementsAre(9, 20, 10, 0));

    // Emptied, the document's window stays, its header open for another product under the number then shown.
    ASSERT_TRUE(document.isOpen());
    EXPECT_TRUE(document.enabled("Data dokumentu"));
    EXPECT_THAT(document.grid(1).column("Indeks"), IsEmpty());
    // The number shown belongs to the first document, so this press is refused before a product
    // can be chosen, and the next attempt goes under number 2.
    document.press("Dodaj");
    expectError("już istnieje");
    produce(document, "LAWA", "1");
    const DocumentKey second{2025, "PR", 0, 2};
    EXPECT_THAT(firm.documents("PR"), ElementsAre(first, second));
    EXPECT_EQ(firm.lines(second).size(), 2);
    EXPECT_FALSE(document.enabled("Data dokumentu"));
    document.key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");
}

TEST_F(Production, ATwoLevelNormIsChangedAndRemovedBackToTheFirstPrices) {
    firm.goods("BLAT").stock(1).cost(20).madeOf("DESKA", 2).madeOf("KLEJ", 0.5_d);
    firm.goods("BIURKO").madeOf("BLAT", 1).madeOf("MONTAZ", 1);
    const auto blat = [&] { return std::vector{firm.stockOf("BLAT"), firm.costOf("BLAT")}; };

    // The top is made at 2 × 12 + 0,5 × 4 = 26; the desk takes the top at its weighted price, (20 + 3 × 26) / 4 =
    // 24,50, and the assembly at ALFA's own price, 25.
    produce(produce(newProduction(), "BLAT", "3"), "BIURKO", "2").key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");
    EXPECT_EQ(firm.costOf("BIURKO"), 49.5_d);
    EXPECT_THAT(blat(), ElementsAre(2, 24.5_d));
    EXPECT_THAT((std::vector{firm.stockOf("DESKA"), firm.stockOf("KLEJ"), firm.stockOf("MONTAZ")}),
                ElementsAre(14, 8.5_d, -2));

    // Fewer tops: the two the desks used stay gone, and 2 × 24,50 − 2 × 26 is taken from 98 − 49.
    Screen document = reopen(EntryMode::Edit, first);
    document.grid().select(0);
    document.press("Zmień");
    top().type("Ilość", "0,5").press("OK");
    // Two tops are left in stock, so at most 2 of the 3 made can be withdrawn.
    expectError("Ilość wybranego towaru można jedynie zmienić do 1.000 szt..");
    top().type("Ilość", "2").press("OK");
    EXPECT_THAT(blat(), ElementsAre(1, 23));
    EXPECT_EQ(firm.stockOf("DESKA"), 16);
    // The desk's own line for the top keeps the 24,50 it was taken at, although the top now costs
    // 23.
    EXPECT_EQ(firm.lines(first).at(4)[CENA], 24.5_d);

    document.press("Usuń dok.");
    // The document still makes 2 tops with only 1 in stock. The 2 that the desks would give back
    // are not counted, so the desks have to be removed first.
    expectError("nie ma wystarczającej ilości towaru BLAT z spichrzu 01.");
    document.grid().select(1);
    document.key(Key::F8);
    answerYes("usunąć ten produkt");
    // The tops return at the price of their line: (23 + 2 × 24,50) / 3 = 24.
    EXPECT_THAT(blat(), ElementsAre(3, 24));
    document.press("Usuń dok.");
    answerYes("Czy naprawdę chcesz anulować wprowadzanie dokumentu?");
    EXPECT_FALSE(document.isOpen());
    // Taking out the 2 tops made at 26 leaves 72 − 52 = 20 for the one there was at the start.
    EXPECT_THAT(blat(), ElementsAre(1, 20));
    EXPECT_THAT(stocks(), ElementsAre(0, 20, 10, 0));
    EXPECT_EQ(firm.stockOf("BIURKO"), 0);
    EXPECT_THAT(firm.documents("PR"), IsEmpty());
    EXPECT_FALSE(from(obrotyt::table).exists());
}

TEST_F(Production, AScannedCodeBringsItsProductAndQuantity) {
    firm.goods("STOL").barcode("2912345000004");
    // The scan differs from the stored code in its last digits and must still find STOL, with a
    // quantity of 1,25: 20 − 2 × 1,25 = 17,5 DESKA. The dialog is confirmed without typing.
    newProduction().scan("2912345012502");
    window("Podaj ilość wyprodukowanego produktu").press("OK");
    EXPECT_EQ(firm.stockOf("DESKA"), 17.5_d);
}

}  // namespace
}  // namespace sp::test
