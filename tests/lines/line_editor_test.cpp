/*
 * Checks the editor of a single document line against the stored line, the header totals and the
 * item's stock and weighted cost. New lines are inserted into the document first and then opened
 * in the editor, while existing ones are read back by position; storing or removing a line moves
 * stock and cost together. Most tests work on one item that starts with 10 pieces at a cost of 3,
 * so the expected figures can be worked out by hand. Others hold locks from a second workstation,
 * lose the connection, or use the editor without showing it.
 */
#include "lines/line_editor.h"

#include <source_location>

#include "entry/line_insertion.h"
#include "lines/line_removal.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using Editor = EdycjaTowarowDokumentuSpichrzu;
constexpr char title[] = "Podaj cenę oraz ilość";
constexpr char priceChange[] = "Korekta ceny o kwotę";

class LineEditor : public FirmTest {
protected:
    LineEditor() { firm.goods(board).stock(10).price(20).cost(3); }

    Row lineOf(const DocumentKey& key, int position = 0) { return firm.lines(key).at(position); }
    Screen edit(const DocumentKey& key, int position = 0) {
        act([&] { open<Editor>(lineOf(key, position)); });
        return window(title);
    }
    // The line is inserted while the lambda's capture is being built, before the editor exists,
    // with currency and rate taken from the header. An editor that is cancelled or cannot open
    // therefore has a line to clean up. This part is separate from add() because a refused editor
    // has no window to return.
    void startAdding(const DocumentKey& key, const GoodsKey& goods) {
        WstawTowar insertion(key);
        insertion.waluta = firm.header(key)[obrotyd::WALUTA];
        insertion.kurs = firm.header(key)[obrotyd::KURS];
        act([line = insertion.wstawOrThrow(goods)] { open<Editor>(line, 1); });
    }
    Screen add(const DocumentKey& key, const Item& goods = "DESKA") {
        startAdding(key, goods);
        return window(title);
    }
    // The default argument is evaluated at the call, so a failure names the calling test's line
    // and not this helper. Quantity and cost are compared as one pair, since a booking can get
    // either of them wrong.
    void expectStock(Decimal quantity, Decimal cost, std::source_location at = std::source_location::current()) {
        EXPECT_EQ(std::pair(firm.stockOf(board), firm.costOf(board)), std::pair(quantity, cost))
            << "line " << at.line();
    }
    /// 10 more at 5.00 less 10%: 20 at 3.75.
    DocumentKey discountedReceipt() {
        const DocumentKey key = firm.document("PZ");
        add(key).type("Cena zakupu netto", "5").type("Rabat", "10").type("Ilość", "10").press("OK");
        return key;
    }

    const Item board = "DESKA";
};

TEST_F(LineEditor, SellsChangesAndRemovesALine) {
    const DocumentKey sale = firm.document("WZ");
    Screen editor = add(sale);
    EXPECT_TRUE(editor.focused("Cena sprzedaży netto"));
    // 19.99 less 12.5% is 17.49125, shown as 17,49. The total multiplies the rounded price: 7 x
    // 17.49 is 122.43, whereas the unrounded one would give 122.44.
    editor.type("Cena sprzedaży netto", "19,99").type("Rabat", "12,5").type("Ilość", "7").screenshot("line-sale");
    EXPECT_EQ(editor.value("Cena z rabatem"), "17,49");
    editor.press("OK");
    expectStock(3, 3);
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_D], 122.43_d);
    EXPECT_EQ(lineOf(sale)[obrotyt::ILOSC_RZ], 7);
    EXPECT_EQ(lineOf(sale)[obrotyt::RABAT_RZ], 12.5_d);

    // The line's own 7 pieces count as available while it is edited: 3 in stock plus 7 less 1
    // reserved leaves the 9 named in the error.
    firm.goods(board).reserved(1);
    edit(sale).type("Ilość", "10").press("OK");
    expectError("Na stanie znajduje się tylko 9,000 szt. wybranego towaru.");
    // A quantity of 0 asks before it drops the line. No keeps the editor open, so OK can be
    // pressed again; Yes removes the line, returns its 7 pieces and clears the total.
    top().type("Ilość", "0").press("OK");
    answerNo("Podana ilość wynosi 0 jm. i towar nie zostanie dodany.");
    top().press("OK");
    answerYes("Czy chcesz mimo to kontynuować?");
    expectStock(10, 3);
    EXPECT_TRUE(firm.lines(sale).empty());
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_F], 0);
}

TEST_F(LineEditor, ADiscountAboveAHundredIsRefusedWhereItIsTyped) {
    const DocumentKey sale = firm.document("WZ");
    // The refused 150 gives way to the last accepted discount, so the price stays at 20 less 10%,
    // which is 18,00.
    Screen editor = add(sale).type("Cena sprzedaży netto", "20").type("Rabat", "10").type("Rabat", "150");
    expectError("Rabat nie może przekraczać 100%.");
    EXPECT_EQ(editor.value("Rabat"), "10,00");
    EXPECT_EQ(editor.value("Cena z rabatem"), "18,00");
    EXPECT_TRUE(editor.focused("Rabat"));

    // Here the field is still being edited when OK is pressed. The refusal has to stop the store
    // as well, hence the quantity that is still zero.
    editor.startTyping("Rabat", "150").press("OK");
    expectError("Rabat nie może przekraczać 100%.");
    EXPECT_TRUE(lineOf(sale)[obrotyt::ILOSC].isZero());
    editor.type("Ilość", "2").press("OK");
    EXPECT_EQ(lineOf(sale)[obrotyt::RABAT], 10);
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_D], 36);
}

TEST_F(LineEditor, EnterGoesFromThePriceDownToTheQuantityAndStores) {
    const DocumentKey sale = firm.document("WZ");
    Screen editor = add(sale).startTyping("Cena sprzedaży netto", "10").key(Key::Enter);
    EXPECT_TRUE(editor.focused("Rabat"));
    editor.key(Key::Enter);
    EXPECT_TRUE(editor.focused("Ilość"));
    editor.startTyping("Ilość", "4").key(Key::Enter);
    expectStock(6, 3);

    // The change of price shuts the field that was to come next.
    const DocumentKey correction = firm.correction(sale);
    // A change of -1 on 4 pieces corrects the total by -4.
    edit(correction).startTyping(priceChange, "-1").key(Key::Enter);
    EXPECT_FALSE(isOpen(title));
    EXPECT_EQ(firm.header(correction)[obrotyd::WARTOSC_D], -4);
}

TEST_F(LineEditor, ShowsTheItemsHistoriesAndGoesOn) {
    firm.document("WZ").line(board, 2, 20).invoiced();
    Screen editor = add(firm.document("WZ").currency("EUR", 4)).screenshot("line-foreign-sale").key(Key::F6);
    answerNo("usługi dla zaliczek");
    window("Zestawienie sprzedaży").press("Zamknij");
    editor.key(Key::F7);
    window("Zestawienie obrotów").press("Zamknij");
    // The quantity was never typed, and the line goes in with 1 piece: 10 less the 2 sold earlier
    // less this 1 leaves 7.
    editor.press("OK");
    expectStock(7, 3);
}

TEST_F(LineEditor, UnshownStoresTheExemptionBasisAndAsMuchOfANameAsFits) {
    changeFirm([](CompanySettings& all) { all.PodstawaZwolnieniaZVAT = "art. 43"; });
    const DocumentKey invoice = firm.document("FA");
    act([&] {
        // No window is opened: the editor is built, filled through its setters and stored by
        // zmienWartosci(), which reports success. The 150 characters of the name are cut to the
        // 100 that the line keeps.
        const auto editor = build<Editor>(WstawTowar(invoice).wstawOrThrow(firm.service("KURS")), 1);
        editor->ustawStawkeVAT(vat_code::exempt);
        editor->ustawNazwe(std::string(150, 'x'));
        EXPECT_TRUE(editor->zmienWartosci());
    });
    EXPECT_EQ(firm.header(invoice)[obrotyd::PODZWO_F], "art. 43");
    EXPECT_EQ(lineOf(invoice)[obrotyt::NAZWA], std::string(100, 'x'));
}

TEST_F(LineEditor, TakesAPriceLevelFromThePopUp) {
    firm.goods(board).price(17, 2);
    Screen editor = add(firm.document("WZ")).press("Ceny sprzedaży");
    // Below the field, a hundred units to its left, so that it stays over the editor.
    const int shift = editor.left("Cena sprzedaży netto") - top().left();
    EXPECT_TRUE(shift >= 100 && shift <= 150) << shift;
    top().press("Wybierz: Cena sprzedaży 2");
    EXPECT_EQ(editor.value("Cena z rabatem"), "17,00");
}

TEST_F(LineEditor, ReceiptMovesTheWeightedPriceAndRemovalMovesItBack) {
    const DocumentKey receipt = discountedReceipt();
    expectStock(20, 3.75_d);
    EXPECT_EQ(lineOf(receipt)[obrotyt::CENA_WAZ], 5);
    EXPECT_EQ(firm.goodsRow(board)[towar::CENA_ZAK], 5);
    // Storing an unchanged line must not book it twice, so its old effect is taken out before the
    // new one goes in and the stock stays at 20.
    edit(receipt).press("OK");
    expectStock(20, 3.75_d);
    // Removal takes out 10 at 4.50: 75 less 45 leaves 30 for 10 pieces, a cost of 3 again.
    EXPECT_TRUE(removeLine(lineOf(receipt)));
    expectStock(10, 3);
}

TEST_F(LineEditor, PartlySoldReceiptShrinksOnlyByWhatIsLeftAndIsNotRemoved) {
    const DocumentKey receipt = firm.document("PZ").line(board, 10, 3).line("KLEJ", 1, 5);
    // Only 2 pieces are left of what was received, so the line of 10 can shrink to 8 at the
    // lowest. Shrinking it to 9 takes one and leaves one.
    firm.goods(board).stock(2);
    edit(receipt).type("Ilość", "7").press("OK");
    expectError("Ilość wybranego towaru można jedynie zmienić do 8,000 szt..");
    top().type("Ilość", "9").press("OK");
    expectStock(1, 3);

    // Removing everything would need 9 pieces where 1 is left. The refusal covers the whole
    // document: the KLEJ line, which could have gone by itself, stays with its stock.
    act([&] { EXPECT_FALSE(removeLines(receipt)); });
    expectError("Na stanie znajduje się tylko 1,000 szt. wybranego towaru. Nie można dokonać transakcji");
    EXPECT_EQ(firm.lines(receipt).size(), 2U);
    EXPECT_EQ(firm.stockOf("KLEJ"), 1);
}

TEST_F(LineEditor, RemovingAJoinedDocumentGivesBackNothingSinceItTookNothing) {
    EXPECT_TRUE(removeLines(firm.document("WZ+").line(board, 4, 20)));
    expectStock(10, 3);
}

TEST_F(LineEditor, RefusedSecondPassChangesNothingAndStaysOpen) {
    const DocumentKey sale = firm.document("WZ").line(board, 4, 20);
    Screen editor = edit(sale);
    // The stock drops behind the open editor. When it opened, 6 in stock plus the line's own 4
    // would have covered the new quantity; at the time of storing only 1 + 4 = 5 do. The new price
    // must not be kept either.
    firm.goods(board).stock(1);
    editor.type("Cena sprzedaży netto", "25").type("Ilość", "6").press("OK");
    expectError(
        "Na stanie znajduje się tylko 5,000 szt. wybranego towaru. Nie można dokonać transakcji obrotu towaru.");
    EXPECT_TRUE(editor.isOpen());
    expectStock(1, 3);
    EXPECT_EQ(lineOf(sale)[obrotyt::ILOSC], 4);
    EXPECT_EQ(lineOf(sale)[obrotyt::CENA], 20);
}

TEST_F(LineEditor, AHeaderLockedElsewhereStoresNothingAndKeepsTheEditorOpen) {
    const DocumentKey sale = firm.document("WZ").line(board, 4, 20);
    Screen editor = edit(sale);
    {
        // The other workstation holds the header until the end of this block. The failed OK leaves
        // the typed 6 in the editor, so a second OK outside the block stores it and the stock goes
        // from 6 to 4.
        auto other = OtherWorkstation::holding(firm.storage(), firm.header(sale));
        editor.type("Ilość", "6").press("OK");
        expectError("");
    }
    EXPECT_TRUE(editor.isOpen());
    expectStock(6, 3);
    EXPECT_EQ(lineOf(sale)[obrotyt::ILOSC], 4);
    editor.press("OK");
    expectStock(4, 3);
}

TEST_F(LineEditor, OpensOneAtATimeAndDropsTheLineItNeverFilled) {
    const DocumentKey sale = firm.document("WZ").line(board, 1, 20);
    Screen editor = add(sale);
    // While one editor is open, building a second yields nothing.
    act([&] { EXPECT_FALSE(build<Editor>(lineOf(sale))); });
    // The open editor holds the item's stock, so another workstation that asks for the same lock
    // without waiting ends with an error.
    OtherWorkstation seller(firm.storage(), [&] {
        const Transaction withoutWaiting;
        (void)lockStock(board);
    });
    EXPECT_NE(seller.finish(), "");
    editor.key(Key::Escape);
    EXPECT_EQ(firm.lines(sale).size(), 1U);

    const auto other = OtherWorkstation::holding(firm.storage(), stockSection(board));
    // Now the stock is held elsewhere. The line has already been inserted when the editor is
    // refused, so it has to be taken out again: the count stays at 1.
    startAdding(sale, board);
    expectError("DESKA");
    EXPECT_FALSE(isOpen(title));
    EXPECT_EQ(firm.lines(sale).size(), 1U);
}

TEST_F(LineEditor, ClosesWhenTheServerWasLostAndLetsTheWorkstationWriteAgain) {
    if (!TestStorage::onServer()) GTEST_SKIP() << "runs with the tests on PostgreSQL";
    const DocumentKey sale = firm.document("WZ").line(board, 1, 20);
    Screen editor = add(sale);
    firm.storage().loseConnection();
    // Its record of the stock it holds went with the connection, and no write is taken while it lasts.
    editor.press("Anuluj");
    expectError("Połączenie z serwerem bazy danych zostało przerwane");
    EXPECT_FALSE(isOpen(title));

    // A normal sale shows that writing works again. Stock is 10 less 1 less 2, as the stranded
    // line took nothing, but it still counts as the third line.
    add(sale).type("Ilość", "2").press("OK");
    EXPECT_EQ(firm.stockOf(board), 7);
    EXPECT_EQ(firm.lines(sale).size(), 3U) << "The line that could not go stays without a quantity.";
}

TEST_F(LineEditor, MarkupAndPricesFollowEachOther) {
    changeSettings([](Settings& all) { all.SystemMarz = true; });
    Screen editor = add(firm.document("PZ").gross());
    // The purchase price is gross: 123 holds 100 net, and 25% on top gives 125,00. Typing 150 as
    // the sale price works backwards to a markup of 50.
    editor.type("Cena zakupu brutto", "123").type("Narzut", "25").screenshot("line-receipt");
    EXPECT_EQ(editor.value("Cena sprzedaży netto"), "125,00");
    editor.type("Cena sprzedaży netto", "150");
    EXPECT_EQ(editor.value("Narzut"), "50,00");
    editor.press("OK");
    const Row item = firm.goodsRow(board);
    EXPECT_EQ(item[towar::CENA], 150);
    EXPECT_EQ(item[towar::MARZA], 50);
    EXPECT_EQ(item[towar::CENA_ZAK], 100);
    EXPECT_FALSE(add(firm.document("PW")).enabled("Cena sprzedaży netto"));
}

TEST_F(LineEditor, ForeignReceiptAndItsCorrectionAreValuedInZloty) {
    const DocumentKey receipt = firm.document("PZ").gross().currency("EUR", 4);
    // 2 EUR at a rate of 4 are 8 zł, and stock is valued at the full 8 with no VAT taken off: (10
    // x 3 + 10 x 8) / 20 = 5.5. Reopening and storing must leave that unchanged.
    Screen editor = add(receipt).type("Cena zakupu brutto", "2").type("Ilość", "10").screenshot("line-foreign");
    EXPECT_EQ(editor.value("W złotych"), "8,00");
    EXPECT_EQ(editor.value("Cena z rabatem"), "2,00");
    editor.press("OK");
    edit(receipt).press("OK");
    expectStock(20, 5.5_d);

    const DocumentKey correction = firm.correction(receipt).currency("EUR", 4);
    // The change is typed in zloty and comes back in euro when reopened: -2 / 4 is -0,50, which
    // brings 2.00 down to 1,50. The received goods are now worth 6 zł each, so the cost is (30 +
    // 60) / 20 = 4.5.
    edit(correction).type("W złotych", "-2").press("OK");
    editor = edit(correction);
    EXPECT_EQ(editor.value(priceChange), "-0,50");
    EXPECT_EQ(editor.value("Cena#2"), "1,50");
    editor.press("OK");
    expectStock(20, 4.5_d);
    EXPECT_EQ(lineOf(correction)[obrotyt::CENA], 1.5_d);
    EXPECT_EQ(lineOf(receipt)[obrotyt::CENA_RZ], 1.5_d);
    EXPECT_EQ(lineOf(receipt)[obrotyt::CENA_WAZ], 6);

    // The correction goes first and the receipt after it, each step undoing one booking: from 4.5
    // back to 5.5, then to the original 10 at 3.
    EXPECT_TRUE(removeLines(correction));
    expectStock(20, 5.5_d);
    EXPECT_TRUE(removeLines(receipt));
    expectStock(10, 3);
}

TEST_F(LineEditor, SoldGoodsComeBackAtTheirOldCost) {
    const DocumentKey sale = firm.document("WZ").line("KLEJ", 1, 5).line(board, 5, 20, {.discount = 10});
    // The cost rises to 8 after the sale, which was made at 3. Two returned pieces come back at 3:
    // (8 x 8 + 2 x 3) / 10 = 7.
    firm.goods(board).stock(8).cost(8);
    const DocumentKey correction = firm.correction(sale);
    Screen editor = edit(correction, 1).type("Zwrot", "6").press("OK");
    expectError("Nie można dokonać większego zwrotu niż 5,000 jm.");
    editor.type("Zwrot", "2").type("Nazwa", "Deska krzywa").screenshot("line-correction");
    EXPECT_FALSE(editor.enabled(priceChange));
    EXPECT_FALSE(editor.enabled("Stawka VAT"));
    EXPECT_EQ(editor.value("Cena z rabatem"), "");
    EXPECT_EQ(editor.value("Ilość#2"), "3,000");
    EXPECT_EQ(editor.value("Z rabatem#2"), "18,00");
    editor.press("OK");
    edit(correction, 1).press("OK");
    expectStock(10, 7);
    EXPECT_EQ(lineOf(sale, 1)[obrotyt::ILOSC_RZ], 3);
    EXPECT_EQ(lineOf(sale, 1)[obrotyt::NAZWA_RZ], "Deska krzywa");
    EXPECT_EQ(firm.header(correction)[obrotyd::WARTOSC_D], -36);

    // Removal takes the same 2 pieces out at 3 again: (70 - 6) / 8 = 8. It also resets the
    // quantity and name that the correction had written to the sold line.
    EXPECT_TRUE(removeLines(correction));
    expectStock(8, 8);
    EXPECT_EQ(lineOf(sale, 1)[obrotyt::ILOSC_RZ], 5);
    EXPECT_EQ(lineOf(sale, 1)[obrotyt::NAZWA_RZ], "");
}

TEST_F(LineEditor, CorrectionChangesOneThingAtATimeAndAReceiptOnlyItsQuantity) {
    Screen editor = edit(firm.correction(firm.document("WZ").line(board, 2, 10)));
    // Changing the rate locks the return and the price change; choosing the old rate again frees
    // them. The price may fall by all of its 10,00 but not below zero.
    editor.choose("Stawka VAT", "zw").screenshot("line-exempt-correction");
    EXPECT_FALSE(editor.enabled("Zwrot"));
    EXPECT_FALSE(editor.enabled(priceChange));
    editor.choose("Stawka VAT", "23%").type(priceChange, "-10,01").press("OK");
    expectError("Nie można dokonać większej korekty ceny niż o -10,00 zł");
    editor.type(priceChange, "-10").press("OK");
    EXPECT_FALSE(editor.isOpen());

    editor = edit(firm.correction(firm.document("WZ").line(board, 2, 10).receipt()));
    for (const char* fixed : {"Nazwa", "Stawka VAT", priceChange}) EXPECT_FALSE(editor.enabled(fixed)) << fixed;
    EXPECT_TRUE(editor.focused("Zwrot"));
}

TEST_F(LineEditor, ReturnToTheSupplierTakesTheDiscountedValueOut) {
    const DocumentKey correction = firm.correction(discountedReceipt());
    // The receipt had 20 pieces worth 75. Five go back at the discounted 4.50, so 52.50 remains
    // for 15, which is 3.5 each.
    edit(correction).type("Zwrot", "5").press("OK");
    expectStock(15, 3.5_d);
    Screen editor = edit(correction);
    EXPECT_EQ(editor.value("Maksymalna korekta"), "10,000");
    editor.press("OK");
    expectStock(15, 3.5_d);
    // The correction line holds the undiscounted 5 and no discount of its own, although the goods
    // left at 4.50.
    EXPECT_EQ(lineOf(correction)[obrotyt::RABAT], 0);
    EXPECT_EQ(lineOf(correction)[obrotyt::CENA_WAZ], 5);
}

TEST_F(LineEditor, AReopenedReturnMayGrowToAllThatWasReceivedButNoFurther) {
    const DocumentKey correction = firm.correction(firm.document("PZ").line(board, 10, 3));
    firm.goods(board).stock(10);
    edit(correction).type("Zwrot", "3").press("OK");
    expectStock(7, 3);

    Screen editor = edit(correction);
    // The line's own return counts as still there: 7 in stock plus 3 returned allow all 10
    // received.
    EXPECT_EQ(editor.value("Maksymalna korekta"), "10,000");
    editor.type("Zwrot", "11").press("OK");
    expectError("Nie można dokonać większej korekty ilości niż o 10,000 jm.");
    editor.type("Zwrot", "10").press("OK");
    expectStock(0, 0);

    // Returning everything had brought quantity and cost to zero, yet taking the return back
    // restores the cost of 3. Unlike a sale, a correction keeps its line at quantity 0, so it can
    // be reopened below.
    edit(correction).type("Zwrot", "0").press("OK");
    expectStock(10, 3);
    firm.goods(board).stock(4);
    // Fewer pieces are in stock than were received, so the stock sets the limit.
    EXPECT_EQ(edit(correction).value("Maksymalna korekta"), "4,000");
}

TEST_F(LineEditor, InternalInvoiceKeepsBothPricesAndItsCorrectionReopensWithItsChange) {
    const DocumentKey invoice = firm.document("FW").currency("EUR", 4).set(obrotyd::FAKTURA_D, "7/DE");
    add(invoice).type("Cena zakupu netto", "5").type("Ilość", "2").press("OK");
    // The typed 5 EUR is stored twice: times the rate of 4 as CENA, and as typed in CENA_WAZ. This
    // document does not move the stock.
    EXPECT_EQ(lineOf(invoice)[obrotyt::CENA], 20);
    EXPECT_EQ(lineOf(invoice)[obrotyt::CENA_WAZ], 5);
    expectStock(10, 3);

    const DocumentKey correction = firm.correction(invoice);
    edit(correction).type("W złotych", "-4").press("OK");
    // Storing the reopened correction must not apply the change again: 20 - 4 stays 16, and the
    // invoice's 5 becomes 16 / 4 = 4 until the correction is removed.
    edit(correction).press("OK");
    EXPECT_EQ(lineOf(correction)[obrotyt::CENA], 16);
    EXPECT_EQ(lineOf(invoice)[obrotyt::CENA_WAZ], 4);
    EXPECT_TRUE(removeLines(correction));
    EXPECT_EQ(lineOf(invoice)[obrotyt::CENA_WAZ], 5);
    expectStock(10, 3);
}

TEST_F(LineEditor, ExemptionBasisLastsWhileAnyLineIsExempt) {
    changeFirm([](CompanySettings& all) { all.PodstawaZwolnieniaZVAT = "art. 43"; });
    const DocumentKey sale = firm.document("WZ");
    Screen editor = add(sale);
    EXPECT_FALSE(editor.has("Podstawa zwolnienia"));
    editor.choose("Stawka VAT", "zw").screenshot("line-exempt").choose("Rodzaj podstawy", "inna podstawa prawna");
    editor.press("OK");
    // A second line that is not exempt must not clear the basis, as the first one still needs it.
    // Only when the first line gets 23% as well does the header lose it.
    add(sale).press("OK");
    EXPECT_EQ(firm.header(sale)[obrotyd::PODZWO_F], "art. 43");
    EXPECT_EQ(firm.header(sale)[obrotyd::PODZWO_T], 2);

    edit(sale).choose("Stawka VAT", "23%").press("OK");
    EXPECT_EQ(firm.header(sale)[obrotyd::PODZWO_F], "");
}

TEST_F(LineEditor, HiddenPurchasePriceOfAMarginSaleSurvives) {
    const DocumentKey sale = firm.document("WZ").set(obrotyd::FAKTURAT, "Towary używane");
    add(sale).type("Cena zakupu brutto", "12").press("OK");
    // With the option on the field is blank. Storing must keep the 12 and not write back what the
    // blank shows.
    changeOptions([](Options& all) { all.ukryjCeneZakupu = true; });
    Screen editor = edit(sale);
    EXPECT_EQ(editor.value("Cena zakupu brutto"), "");
    editor.press("OK");
    EXPECT_EQ(lineOf(sale)[obrotyt::CENA_ZAK], 12);
}

TEST_F(LineEditor, UnshownFillsAnAdvanceInvoiceWhoseCorrectionsChangeTheAdvance) {
    const DocumentKey order = firm.document("ZO").advance(123);
    const DocumentKey invoice = firm.document("FZ").gross();
    // The advance is tied to the invoice before its line is stored. Later it follows the
    // corrections: 123 less 23 is 100, and removing the correction brings back 123.
    const Row advance = update(advancesOf(order).first().value(), [&](Row& row) { invoice.writeAsInvoice(row); });
    act([&] {
        const auto editor = build<Editor>(WstawTowar(invoice).wstawOrThrow(firm.service("ZALICZKA")), 1);
        editor->ustawCene(123);
        EXPECT_TRUE(editor->zmienWartosci());
    });
    EXPECT_EQ(firm.header(invoice)[obrotyd::WARTOSC_D], 100);

    const DocumentKey correction = firm.correction(invoice);
    edit(correction).type(priceChange, "-23").press("OK");
    EXPECT_EQ(reread(advance).value()[zaliczk::ZALICZKA], 100);
    EXPECT_TRUE(removeLines(correction));
    EXPECT_EQ(reread(advance).value()[zaliczk::ZALICZKA], 123);
}

TEST_F(LineEditor, OnlyAnAdvanceInvoiceChoosesItsUnit) {
    const DocumentKey invoice = firm.document("FZ");
    add(invoice, Item(firm.service("ZALICZKA").key()))
        .type("Jednostka miary", "godz.")
        .screenshot("line-advance")
        .press("OK");
    EXPECT_EQ(lineOf(invoice)[obrotyt::JM], "godz.");
    EXPECT_FALSE(add(firm.document("WZ")).enabled("Jednostka miary"));
}

TEST_F(LineEditor, FirmWithoutVatSellsExemptInTheUnitsOwnDecimals) {
    changeFirm([](CompanySettings& all) { all.CzyWVAT = false; });
    // The row for szt. is set to show no decimals, so the available stock reads 10 and not 10,000.
    update(from(jm::table).where(jm::NAZWA == "szt.").first().value(), [](Row& unit) {
        unit[jm::KONTROLA_I] = true;
        unit[jm::IMPP] = 0;
    });
    Screen editor = add(firm.document("WZ"));
    EXPECT_TRUE(editor.has("Cena sprzedaży"));
    EXPECT_EQ(editor.value("Stawka VAT"), "zw");
    EXPECT_FALSE(editor.enabled("Stawka VAT"));
    EXPECT_EQ(editor.value("Dostępny stan"), "10");
    editor.type("Nazwa", "").press("OK");
    expectError("Proszę wypełnić pole nazwy towaru");
}

}  // namespace
}  // namespace sp::test
