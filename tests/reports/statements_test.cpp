/*
 * Runs the report windows over the figures of SmallFirmTest and compares whole rows, so that a
 * slip in sign, price or currency shows in a cell. F2 in a report brings up the dialog of a new
 * run, and F2 or a button in that dialog accepts it. A test that needs more documents adds them
 * before it opens the report, and the expected figures can be recomputed from the fixture's table.
 */
#include "small_firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Statements = SmallFirmTest;

// Opens a report and accepts its first dialog unchanged, then returns the window left on top, the
// finished report.
Screen created(std::string_view className) {
    openWindow(className).key(Key::F2);
    return top();
}

TEST_F(Statements, SalesShowCostAndProfitAndLeaveAdvancesOut) {
    auto sales = created("RaportSprzedazy");

    EXPECT_EQ(sales.title(), "Zestawienie sprzedaży");
    // A correction stands as two rows, the old quantity taken back and the new one put in: −10 and
    // 8. Sold at 9 and costing 6, the WZ earns 30, which is 50% of the cost of 60 and 33.33% of
    // the sale of 90. MONTAŻ has no cost, hence no markup; in euro it is 2 × 2.32 = 4.64.
    EXPECT_EQ(
        rowsOf(sales, {"Symbol dokumentu", "Ilość", "Cena sprzedaży netto", "Wartość sprzedaży netto",
                       "Wartość sprzedaży brutto", "Wartość sprzedaży netto w walucie", "Zysk", "Narzut", "Marża"}),
        (Texts{
            "WZ|10,000|9,00|90,00|110,70|90,00|30,00|50,00%|33,33%",
            "KWZ|-10,000|9,00|-90,00|-110,70|-90,00|-30,00|50,00%|33,33%",
            "KWZ|8,000|9,00|72,00|88,56|72,00|24,00|50,00%|33,33%",
            "WZ|5,000|4,00|20,00|24,60|20,00|10,00|100,00%|50,00%",
            "FA|2,000|9,98|19,96|24,52|4,64|19,96|Brak|100,00%",
            "R A Z E M|15,000|0,00|111,96|137,68|0,00|53,96|93,03%|48,20%",
        }));
    // Row 5 is the total. Its markup is worked out from the sums, 53.96 / 58 = 93.03%, and is no
    // mean of the rows.
    EXPECT_EQ(sales.grid().background(5), (Color{91, 192, 222}));

    sales.grid().sortBy("Narzut");
    // The missing markup sorts before the numbers, and the total keeps the last place although
    // 93.03 is less than 100.
    EXPECT_EQ(sales.grid().column("Narzut"), (Texts{"Brak", "50,00%", "50,00%", "50,00%", "100,00%", "93,03%"}));
}

TEST_F(Statements, TheTotalFollowsTheFilterThroughANewRunAndOntoPaper) {
    auto sales = created("RaportSprzedazy");
    sales.key(Key::F6);
    // "AL" is enough to find ALFA. The markup of 25 keeps the rows at 50% and drops MONTAŻ, which
    // has none. The last figure is the total, 30 − 30 + 24.
    top().tick("Kontrahent").type("Kontrahent", "AL").tick("Narzut").type("Narzut", "25").key(Key::F2);
    EXPECT_EQ(sales.grid().column("Zysk"), (Texts{"30,00", "-30,00", "24,00", "24,00"}));

    // The new run starts on the day of the correction, which still counts, and the filter holds:
    // −30 + 24 = −6.
    sales.key(Key::F2);
    top().tick("Od").type("Od", "05.03.2025").press("Utwórz");
    EXPECT_EQ(sales.title(), "Zestawienie sprzedaży [od 05.03.2025]");
    EXPECT_EQ(sales.grid().column("Zysk"), (Texts{"-30,00", "24,00", "-6,00"}));

    sales.key(Key::F5);
    // −18 is the net value that remains, −90 + 72.
    EXPECT_THAT(readPreview("sales"), testing::AllOf(HasSubstr("Kontrahent: AL"), HasSubstr("-18,00")));
}

TEST_F(Statements, OnlyCancellingTheFirstDialogClosesTheWindow) {
    for (const char* className : {"RaportZakupow", "RaportPodsumowaniaObrotowKontrachentow"}) {
        openWindow(className).press("Anuluj");
        EXPECT_EQ(openWindows(), Texts{});
    }

    // The firm has no document as old as this, yet the run gives a report, with a total of zero.
    openWindow("RaportZakupow").tick("Do").type("Do", "31.12.2023").key(Key::F2);
    top().key(Key::F2);
    // A report is there by now, so cancelling a further run leaves it in place.
    top().press("Anuluj");
    EXPECT_EQ(rowsOf(window("Zestawienie zakupów [do 31.12.2023]"), {"Symbol dokumentu", "Wartość zakupu netto"}),
              Texts{"R A Z E M|0,00"});
}

TEST_F(Statements, PurchasesSpanTheYearsAndFilterByCurrency) {
    auto purchases = created("RaportZakupow");
    // The purchase of December 2024 belongs here as well. 600 − 600 + 540 in the home currency and
    // 50 × 2.15 = 107.50 from euro make 647.50.
    EXPECT_EQ(rowsOf(purchases, {"Symbol dokumentu", "Cena zakupu netto w walucie", "Wartość zakupu netto",
                                 "Wartość zakupu brutto"}),
              (Texts{"PZ|6,00|600,00|738,00", "KPZ|6,00|-600,00|-738,00", "KPZ|6,00|540,00|664,20",
                     "PZ|0,50|107,50|133,50", "R A Z E M|0,00|647,50|797,70"}));

    purchases.key(Key::F9);
    top().choose("Szukaj w", "Nazwa").type("Tekst", "klej").press("Szukaj").close();
    EXPECT_EQ(purchases.grid().position(), 3);

    purchases.press("Filtry");
    top().tick("Waluta").type("Waluta", "PLN").press("OK");
    // Without the euro row the total is 600 − 600 + 540.
    EXPECT_EQ(purchases.grid().cell(-1, "Wartość zakupu netto"), "540,00");
}

TEST_F(Statements, AFirmWithoutVatTakesPricesAsTheyStand) {
    changeFirm([](CompanySettings& changed) { changed.CzyWVAT = false; });

    auto sales = created("RaportSprzedazy");

    EXPECT_EQ(sales.grid().headings().size(), 22);
    // Row 3 is the KLEJ entered at 4.92 gross: 5 × 4.92 = 24.60, with no tax taken out.
    EXPECT_EQ(sales.grid().cell(3, "Wartość sprzedaży"), "24,60");
}

TEST_F(Statements, AbcRanksTheDefaultWarehouseAndSumsItsClasses) {
    firm.warehouse("02").name("Plac");
    // At 999 this would head the ranking, so its absence below shows that another warehouse stays
    // out until it is chosen.
    firm.document("WZ").line({"02", "PIASEK"}, 1, 999);
    auto abc = openWindow("RaportABC");
    EXPECT_EQ(abc.title(), "Klasyfikacja ABC sprzedaży [Spichrz 01 Główny z okresu od 01.01.2025 do 18.03.2025]");
    EXPECT_EQ(rowsOf(abc, {"Indeks", "Wartość sprzedaży"}), (Texts{"DESKA|72,00", "KLEJ|20,00", "MONTAŻ|19,96"}));

    abc.key(Key::F2);
    // One day past the closing date of 18 March, so the range runs backwards; the dialog stays
    // open for a valid date.
    top().type("Od", "19.03.2025").press("OK");
    expectError("Proszę podać prawidłowy zakres dat.");
    top().type("Od", "06.03.2025").press("OK");
    // From 6 March on the sale of DESKA and its correction drop out, and 20 of 39.96 is 50.05%.
    EXPECT_EQ(rowsOf(abc, {"Indeks", "Udział", "Wartość skumulowana", "Klasa"}),
              (Texts{"KLEJ|50,05%|20,00|A", "MONTAŻ|49,95%|39,96|A"}));

    abc.key(Key::F6);
    EXPECT_EQ(rowsOf(top(), {"Klasa", "Liczebność", "Wartość", "Udział wartości"}),
              (Texts{"A|2|39,96|100,00%", "B|0|0,00|0,00%", "C|0|0,00|0,00%"}));
    EXPECT_EQ(top().grid().background(1), (Color{235, 235, 235}));
    top().press("Drukuj");
    EXPECT_THAT(readPreview(), HasSubstr("od 06.03.2025"));
    top().press("OK");

    abc.key(Key::F9);
    // F9 lists the warehouses here; activating one leads to the dialog, which F2 accepts.
    top().grid().select("Spichrz", "02").activate();
    top().key(Key::F2);
    EXPECT_EQ(abc.grid().column("Indeks"), Texts{"PIASEK"});
}

TEST_F(Statements, AbcLeavesTheDeductedAdvanceOutOfTheGoodsSold) {
    auto abc = openWindow("RaportABC");
    const auto march = [&] {
        abc.key(Key::F2);
        top().type("Od", "01.03.2025").type("Do", "31.03.2025").press("OK");
        return rowsOf(abc, {"Indeks", "Wartość sprzedaży", "Udział skumulowany"});
    };
    // Cumulative shares add up shares already rounded: 64.31 + 17.86 = 82.17, and 17.83 more makes
    // 100.00.
    EXPECT_EQ(march(), (Texts{"DESKA|72,00|64,31%", "KLEJ|20,00|82,17%", "MONTAŻ|19,96|100,00%"}));

    // Only the bound service is the advance: the same index elsewhere, or no service at all, leaves the line in.
    firm.service({"02", "ZALICZKA"});
    for (const GoodsKey& bound : {GoodsKey("02", "ZALICZKA"), GoodsKey()}) {
        SCOPED_TRACE(bound.warehouse);
        // The binding is rewritten in the storage while the report stands open, and the next run
        // has to take it up.
        updateAll(from(towars::table), [&](Row& binding) { bound.writeTo(binding); });
        // Counted in, the −50 leaves a sum of 61.96. The rounded shares 116.20 + 32.28 + 32.21 −
        // 80.70 then come to 99.99, not 100.
        EXPECT_THAT(march(), Contains("ZALICZKA|-50,00|99,99%"));
    }
}

TEST_F(Statements, AbcNamesAnItemAsOnItsLineEnteredLast) {
    const auto named = [](const char* name) { return [=](Row& line) { line[obrotyt::NAZWA] = name; }; };
    firm.document("WZ").on(Date(2025, 3, 10)).line("LISTWA", 1, 5).withLastLine(named("Listwa dębowa"));
    // Entered second though dated five days earlier: the order of entry decides the name, while
    // both lines add up, 5 + 5 = 10.
    firm.document("WZ").on(Date(2025, 3, 5)).line("LISTWA", 1, 5).withLastLine(named("Listwa sosnowa"));

    auto abc = openWindow("RaportABC");
    abc.grid().select("Indeks", "LISTWA");
    EXPECT_EQ(abc.grid().current("Nazwa"), "Listwa sosnowa");
    EXPECT_EQ(abc.grid().current("Wartość sprzedaży"), "10,00");
}

TEST_F(Statements, TheAbcCurveNeedsSales) {
    // Twelve items, the nth worth n² × n, so no two are equal: 1, 8, 27 and on to 1728.
    for (int value = 1; value <= 12; ++value) firm.document("WZ").line(std::to_string(value), value * value, value);
    auto abc = openWindow("RaportABC");
    abc.key(Key::F7);
    window("Krzywa ABC").press("OK");

    abc.key(Key::F2);
    // Two days without documents leave the ranking empty, and F7 then has no curve to open.
    top().type("Od", "01.01.2020").type("Do", "02.01.2020").press("OK");
    abc.key(Key::F7);
    EXPECT_FALSE(isOpen("Krzywa ABC"));
}

TEST_F(Statements, StockAddsUpOverWarehousesUnitByUnit) {
    // DESKA stands at 100 − 10 − 8 = 82 in warehouse 01; with −2 here that makes 80 over two
    // warehouses, under the name given here.
    firm.goods({"02", "DESKA"}).name("Deska sucha").stock(-2);
    // Another unit keeps this KLEJ on a row of its own, as quantities in different units cannot be
    // added.
    firm.goods({"02", "KLEJ"}).unit("kg");

    EXPECT_EQ(rowsOf(openWindow("RaportSpichrzu"), {"Nazwa", "Stan", "Ilość spichrzów w których znajduje się towar"}),
              (Texts{"Deska sucha|80,000|2", "KLEJ|0,000|1", "Klej|45,000|1"}));
}

TEST_F(Statements, GoodsTurnoverSumsOneKindOfMovement) {
    // The negative line counts as goods given out: 5 KLEJ sold + 3 = 8, while its receipts stay at
    // 50.
    firm.document("PR").line("STÓŁ", 5, 1).line("KLEJ", -3, 2);
    auto report = created("RaportObrotowPodsumowany");
    EXPECT_EQ(report.title(), "Łączne obroty towarami [Wszystkie wydania towaru]");
    EXPECT_EQ(rowsOf(report, {"Nazwa", "Ilość"}), (Texts{"Deska|8,000", "Klej|8,000"}));

    report.key(Key::F2);
    // With "Od" ticked the December purchase falls outside, and DESKA is left with the 10 sent
    // back.
    top().choose("Typ operacji", "Wszystkie przyjęcia towaru").tick("Od").screenshot("operation type").key(Key::F2);
    EXPECT_EQ(rowsOf(report, {"Indeks", "Ilość"}), (Texts{"DESKA|-10,000", "KLEJ|50,000", "STÓŁ|5,000"}));
}

TEST_F(Statements, CustomersAreSummedByKindAndCurrencyAndANewRunDropsTheFilter) {
    const std::string customer = "Nazwa skrócona kontrahenta";
    openWindow("RaportPodsumowaniaObrotowKontrachentow")
        .tick("Uwzględniaj podział na symbole dokumentów spichrzowych", false)
        .key(Key::F2);
    auto report = window("Podsumowanie obrotów z kontrahentami [od 01.01.2025 do 31.12.2025]");
    // ALFA's sale is 90 − 50 for the advance − 18 for the return = 22. BETA's purchases in the
    // home currency hold the correction alone, 540 − 600 = −60, as the purchase itself is of 2024.
    // Sums in euro stay in euro: 50 × 0.50 = 25. A blank name repeats the one above.
    EXPECT_EQ(rowsOf(report, {customer, "Typ", "Waluta", "Ilość", "Wartość netto"}),
              (Texts{"ALFA|Inny||2|1050,00", "|Sprzedaż||2|22,00", "|Sprzedaż|EUR|1|4,64", "BETA|Sprzedaż||1|20,00",
                     "|Zakupy||1|-60,00", "|Zakupy|EUR|1|25,00"}));
    EXPECT_THAT(report.grid().headings(), Not(Contains("Przedstawiciel handlowy")));

    report.key(Key::F6);
    // The report is not split by symbol, so there is none to filter by.
    EXPECT_FALSE(top().enabled("Symbol dokumentu"));
    top().tick("Typ dokumentu").choose("Typ dokumentu", "Zakupy").screenshot("customer filter").key(Key::F2);
    // The name moves to the first row that is left, where it was blank before filtering.
    EXPECT_EQ(report.grid().column(customer), (Texts{"BETA", ""}));

    report.key(Key::F2);
    top().tick("Uwzględniaj podział na przedstawicieli handlowych").tick("Od", false).key(Key::F2);
    // Sales are back beside the purchases, so the filter did not outlive the new run. JK was set
    // on one WZ, which now stands apart from ALFA's other rows.
    EXPECT_EQ(report.grid().column("Przedstawiciel handlowy"), (Texts{"", "", "", "JK", "", "", ""}));
    // Without a start date the purchase of 600 joins the correction: 600 − 60 = 540.
    EXPECT_EQ(report.grid().cell(5, "Wartość netto"), "540,00");
}

TEST_F(Statements, SlowMovingStockIsAgedByItsLatestReceipts) {
    auto report = openWindow("RaportTerminarzaTowarow");
    EXPECT_EQ(report.title(), "Zestawienie towarów trudno zbywalnych [Spichrz 01 Główny]");
    // The 8 sold come off the oldest receipt, 100 − 8 = 92, while the 10 sent back stand at their
    // own date, 31 days ago. Past the limit of 45 days, the 92 are slow and worth 92 × 6 = 552.
    // KLEJ has no limit and so no slow value; its 45 left are worth 45 × 2.15 = 96.75.
    EXPECT_EQ(
        rowsOf(report, {"Indeks", "Wartość towaru zakupionego do 30 dni temu",
                        "Ilość towaru zakupionego 31-60 dni temu", "Ilość towaru zakupionego ponad 90 dni temu",
                        "Normalny okres zbywania towaru", "Wartość towaru trudno zbywalnego", "Ostatni obrót towarem"}),
        (Texts{"DESKA|0,00|-10,000|92,000|45 dni|552,00|Dzisiaj", "KLEJ|96,75|0,000|0,000|Brak||8 dni temu"}));
    EXPECT_EQ(report.grid().background(0), (Color{217, 83, 79}));

    report.key(Key::F6);
    top().tick("Towary").choose("Towary", "łatwo zbywalne").screenshot("age filter").key(Key::F2);
    EXPECT_EQ(report.grid().column("Indeks"), Texts{"KLEJ"});

    report.key(Key::F2);
    top().type("Utwórz na dzień", "19.03.2025").press("OK");
    expectError("Nie można utworzyć zestawienia towarów trudno zbywalnych z przyszłą datą");
    // A third threshold of 45 pushes the second from 60 down to 44, so the heading reads 45-45. On
    // 24 January the purchase of 10 December is exactly 45 days old.
    top().type("Utwórz na dzień", "24.01.2025").type("Próg 3", "45").press("OK");
    EXPECT_THAT(report.title(), HasSubstr(" na dzień 24.01.2025]"));
    EXPECT_EQ(rowsOf(report, {"Indeks", "Ilość towaru zakupionego 45-45 dni temu"}), Texts{"DESKA|100,000"});
    report.key(Key::F6);
    EXPECT_TRUE(top().has("Wartość towaru zakupionego od 30 do 44 dni temu"));
    top().press("Anuluj");

    // The date is not carried over to a new run but the filter is, as KLEJ stands alone again.
    report.key(Key::F2);
    top().press("OK");
    EXPECT_EQ(report.title(), "Zestawienie towarów trudno zbywalnych [Spichrz 01 Główny]");
    EXPECT_EQ(report.grid().column("Indeks"), Texts{"KLEJ"});
}

TEST_F(Statements, SlowMovingTextsKeepTheirFiguresInLine) {
    auto report = openWindow("RaportTerminarzaTowarow");
    Texts shown;
    for (int row = 0; row < report.grid().rowCount(); ++row) {
        // paddedCell keeps the blanks around the figures, which the cells read through column() in
        // the test above come without.
        shown.push_back(report.grid().paddedCell(row, "Normalny okres zbywania towaru") + "|" +
                        report.grid().paddedCell(row, "Ostatni obrót towarem"));
    }
    EXPECT_EQ(shown, (Texts{"   45 dni  |Dzisiaj", "   Brak   |  8 dni temu"}));
}

}  // namespace
}  // namespace sp::test
