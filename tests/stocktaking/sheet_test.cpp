/*
 * Drives the stocktaking windows as a user would, by keys, buttons and scans, and checks their
 * grids, titles and printouts. The fixture supplies the stock: after two receipts and an issue of
 * 6 DESKA, 4 remain at 4 and 6 at 5, and many expected sums follow from that. A key or button
 * opens a dialog, top() reaches it, and it is closed before the sheet beneath is used again. Where
 * a test needs a state that the windows do not produce, it edits the tables directly.
 */
#include "data/ledger_tables.h"
#include "data/sections.h"
#include "sheets.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::HasSubstr;
using Sheets = SheetTest;

TEST_F(Sheets, AStocktakingListsEveryItemByPriceAndOutlivesItsWindow) {
    Screen sheet = newStocktaking();
    EXPECT_EQ(sheet.title(),
              "Przygotowanie i rozliczenie inwentaryzacji [Spichrz 01 Główny na dzień 18.03.2025 według cen zakupu]");
    // The blank index is the second DESKA lot, at 5. KLEJ is listed although none is in stock, so
    // that a find can be entered.
    EXPECT_EQ(sheet.grid().column("Indeks"), (Texts{"DESKA", "", "KLEJ", "LATA"}));
    EXPECT_EQ(sheet.grid().column("Stan"), (Texts{"4,000", "6,000", "0,000", "3,000"}));
    EXPECT_EQ(sheet.grid().column("W cenie"), (Texts{"4,00", "5,00", "0,00", "2,00"}));

    sheet.key(Key::F3);
    EXPECT_TRUE(top().focused("Stwierdzono"));
    // A row with stock keeps its purchase price, whereas KLEJ, with none, takes the price 7 below.
    EXPECT_FALSE(top().enabled("W cenie"));
    top().type("Stwierdzono", "1").press("OK");
    count(sheet, 2, "2", "7");
    sheet.screenshot("stocktaking").close();
    // A stored CENA_S of zero must not blank the price: LATA still shows 2,00 after reopening.
    updateAll(from(remanent::table).where(remanent::INDEX == "LATA"), [](Row& row) { row[remanent::CENA_S] = 0; });

    sheet = openWindow("PlanRemanentu");
    EXPECT_THAT(sheet.title(), HasSubstr("[Spichrz 01 na dzień 18.03.2025 według cen zakupu]"));
    // Counted less recorded: 1 - 4 = -3 and 2 - 0 = 2. Rows without a difference stay blank.
    EXPECT_EQ(sheet.grid().column("Różnica"), (Texts{"-3,000", "", "2,000", ""}));
    EXPECT_EQ(sheet.grid().column("W cenie"), (Texts{"4,00", "5,00", "7,00", "2,00"}));
    EXPECT_EQ(sheet.grid().background(0), (Color{240, 173, 78}));
    EXPECT_EQ(sheet.grid().background(2), (Color{51, 183, 122}));

    sheet.key(Key::F5);
    pick("Wypełniony arkusz spisowy");
    // Counted value 1*4 + 6*5 + 2*7 + 3*2 = 54, against 52 on record, hence the difference of 2.
    EXPECT_THAT(readPreview("counted"), HasSubstr("Razem 54,00 2,00"));
    sheet.key(Key::F5);
    pick("Niewypełniony arkusz spisowy");
    // The price 7 exists only through the count, so the blank form must not show it.
    EXPECT_THAT(readPreview("to-count"), testing::Not(HasSubstr("7,00")));

    sheet.grid().select(3);
    sheet.press("Wyzeruj");
    answerYes("Czy chcesz wyzerować");
    EXPECT_EQ(sheet.grid().column("Różnica"), (Texts{"-4,000", "-6,000", "", "-3,000"}));
    EXPECT_EQ(sheet.grid().position(), 3);
    sheet.press("Przywróć");
    answerYes("Czy chcesz przywrócić");
    sheet.press("Rozlicz");
    expectError("Wstaw ilość stwierdzonego towaru");
}

TEST_F(Sheets, ScansAndPickedGoodsAreCounted) {
    firm.goods({"02", "BAL"}).barcode("5900000000008");
    Screen sheet = newStocktaking();

    // The second code carries a weight of 1.250 for KLEJ. A plain code counts one piece, on top of
    // the 4 recorded for DESKA.
    sheet.scan("5901234123457").scan("2912345012502");
    sheet.scan("4006381333931");
    EXPECT_EQ(expectError("Nie odnaleziono"), "Nie odnaleziono pozycji o kodzie 4006381333931");
    sheet.scan("5900000000008");
    expectError("5900000000008 w obecnym zestawieniu");
    // The two refused scans leave the selection on KLEJ, the row of the last accepted one.
    EXPECT_EQ(sheet.grid().position(), 2);

    sheet.press("Dodaj");
    // Each index is offered once, without the TRANSPORT service or the goods of warehouse 02.
    EXPECT_EQ(top().grid().column("Indeks"), (Texts{"DESKA", "KLEJ", "LATA"}));
    top().grid().select(2).activate();
    EXPECT_EQ(top().value("Indeks"), "LATA");
    top().type("Stwierdzono", "8").type("W cenie", "3").press("OK");
    EXPECT_EQ(sheet.grid().column("Stwierdzono"), (Texts{"5,000", "6,000", "1,250", "8,000", "3,000"}));
}

TEST_F(Sheets, OneWorkstationHoldsThemAll) {
    auto other = OtherWorkstation::holding(firm.storage(), stocktakingSection);
    startWindow("PlanArkuszaInwentaryzacyjnego");
    expectError("Spis z natury");
    EXPECT_EQ(openWindows(), Texts{});
    other.kill();

    // Yields an empty text from finish() when the section could be entered, and some message when
    // it could not.
    const auto tryToEnter = [] {
        const Transaction withoutWaiting;
        (void)SekcjaSieciowa::wejdz(stocktakingSection);
    };
    // This window takes the same section that blocked the other one above, and gives it up on
    // closing.
    Screen sheet = openWindow("PlanRemanentu");
    EXPECT_NE(OtherWorkstation(firm.storage(), tryToEnter).finish(), "");
    sheet.close();
    EXPECT_EQ(OtherWorkstation(firm.storage(), tryToEnter).finish(), "");
}

TEST_F(Sheets, ACountSheetValuesWhatWasOnHand) {
    firm.goods({"03", "SIEROTA"}).stock(5);
    // Leaves SIEROTA in stock without its warehouse; the sheets below must open all the same and
    // not list it.
    removeAll(from(spichrz::table).where(spichrz::SPICHRZ == "03"));
    // With CzyWVAT off, the window for VAT opens as the ordinary count sheet.
    changeFirm([](CompanySettings& settings) { settings.CzyWVAT = false; });
    Screen sheet = openWindow("PlanArkuszaInwentaryzacyjnegoDlaVat");
    EXPECT_EQ(sheet.title(), "Spis z natury [ostatnio utworzony]");

    sheet.key(Key::F2);
    top().type("Na dzień", "31.01.2025").press("OK");
    EXPECT_EQ(sheet.grid().column("Spi"), (Texts{"01", "", "02"}));
    // At the end of January there were 10 DESKA at 4, as the second receipt and the issue came in
    // February.
    EXPECT_EQ(sheet.grid().column("Wartość"), (Texts{"40,00", "6,00", "99,00"}));
    EXPECT_FALSE(sheet.enabled("Spichrz"));
    sheet.screenshot("count-sheet").close();

    sheet = openWindow("PlanArkuszaInwentaryzacyjnego");
    EXPECT_EQ(sheet.title(), "Spis z natury [Wszystkie spichrzy na dzień 31.01.2025 według cen zakupu]");
    EXPECT_EQ(sheet.value("Wartość netto"), "145,00");
    for (const auto& [basis, price] : {std::pair{"sprzedaży", "20,00"}, {"ważonych", "4,50"}}) {
        sheet.key(Key::F2);
        top().choose("Według cen", basis).tick("Wszystkie spichrzy", false).press("OK");
        EXPECT_EQ(sheet.grid().rowCount(), 2);
        EXPECT_EQ(sheet.grid().cell(0, "Cena"), price);
    }
    sheet.key(Key::F9);
    top().press("OK");
    window("Utwórz spis z natury").press("Anuluj");
    sheet.key(Key::F5);
    // At weighted prices 10*4.5 + 3*2 = 51. The cancelled creation has left the sheet as it was.
    EXPECT_THAT(readPreview(), HasSubstr("Razem 51,00"));
}

TEST_F(Sheets, TheListForVatTakesInAssetsAndIsPosted) {
    // Two live entries and one written off in each table. The live assets share a number and merge
    // into one row of quantity 2, while the items get a row each.
    for (const Date writtenOff : {Date(), Date(), Date(2024, 5, 1)}) {
        Row asset(srodki::table);
        asset[srodki::NR_INWEN] = "T1";
        asset[srodki::WART_POCZ] = 1000;
        asset[srodki::DATA_LIK] = writtenOff;
        append(asset);
        Row item(wyposaz::table);
        item[wyposaz::CENA] = 50;
        item[wyposaz::DATA_LIK] = writtenOff;
        append(item);
    }
    firm.goods("KLEJ").vat(vat_code::reduced);
    // The receipt is exempt, yet the list taxes KLEJ at 8%, the rate of its goods record.
    firm.document("PW").line("KLEJ", 1, 10, {.vat = vat_code::exempt});
    changeSettings([](Settings& settings) { settings.SpichrzIMPP = 0; });

    Screen sheet = openWindow("PlanArkuszaInwentaryzacyjnegoDlaVat").key(Key::F2);
    top().tick("Uwzględnij towary handlowe i materiały", false);
    EXPECT_FALSE(top().enabled("Według cen"));
    top().tick("Uwzględnij towary handlowe i materiały").screenshot("vat-start").press("OK");

    EXPECT_EQ(sheet.title(), "Spis z natury dla celów VAT na dzień 18.03.2025");
    EXPECT_EQ(sheet.grid().column("Indeks"), (Texts{"DESKA", "", "KLEJ", "LATA", "BAL", "T1", "1", "2"}));
    EXPECT_EQ(sheet.grid().cell(2, "Wartość VAT"), "0,80");
    EXPECT_EQ(sheet.grid().cell(5, "Ilość"), "2,000");
    // 23% of 16 + 30 + 6 + 99 + 2000 + 100 = 2251 is 517,73, plus 0,80 for KLEJ.
    EXPECT_EQ(sheet.value("Wartość VAT"), "518,53");
    sheet.screenshot("vat-list").key(Key::F5);
    EXPECT_THAT(readPreview("vat-list"), HasSubstr("8% 10,00 0,80"));

    sheet.press("Księguj");
    window("Księgowanie spisu z natury do celów VAT").press("OK");
    const Row entry = from(ksiega::table).first().value();
    EXPECT_EQ(entry[ksiega::NETTO], 2261);
    EXPECT_EQ(entry[ksiega::TYP_FAKT], 12);
    // One row for each rate, 23% and 8%.
    EXPECT_EQ(from(ksiegav::table).count(), 2);
    EXPECT_FALSE(from(rozrach::table).exists());
}

}  // namespace
}  // namespace sp::test
