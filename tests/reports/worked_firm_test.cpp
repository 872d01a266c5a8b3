/*
 * Checks the sales, purchase, ABC, turnover, slow-moving stock and customer reports against one
 * set of documents whose results can be recomputed by hand. The fixture adds its documents to
 * those of SmallFirmTest, so the totals mix both sets. The same sale, correction, farmer's receipt
 * and production document pass through several reports, which differ in what they count and with
 * which sign. Changing a quantity or price in the constructor therefore shifts figures in many
 * tests at once.
 */
#include "navigation/goods.h"
#include "reports/turnover_statement.h"
#include "small_firm.h"

namespace sp::test {
namespace {

/// The small firm with the documents it still lacks, each worked out by hand:
///
///     13.03  WZ   BETA, gross   4 KLEJ at 4.92 less 10% = 4.43 gross = 3.60 net; cost 2
///     14.03  FA   BETA          3 DESKA at 10; cost 6
///     15.03  KFA                the price lowered to 8
///     16.03  RR   BETA          20 KLEJ at 1.50 from a farmer
///     today  PR                 3 KLEJ go into production
class WorkedFirm : public SmallFirmTest {
protected:
    WorkedFirm() {
        firm.document("WZ", "BETA").on({2025, 3, 13}).gross().line("KLEJ", 4, 4.92_d, {.discount = 10});
        // The key is kept because the correction below has to refer to this invoice.
        const DocumentKey invoice = firm.document("FA", "BETA").on({2025, 3, 14}).line("DESKA", 3, 10, {.cost = 6});
        firm.correction(invoice).on({2025, 3, 15}).change(0, {.price = 8});
        firm.document("RR", "BETA").on({2025, 3, 16}).line("KLEJ", 20, 1.50_d);
        // One document carries both sides of production: the product with a plus and the substrate
        // used up with a minus.
        firm.document("PR").line("STÓŁ", 1, 1).line("KLEJ", -3, 2);
    }
};

// For reports that ask for their criteria first: F2 accepts the proposed ones, and the report is
// then the window on top.
Screen created(std::string_view className) {
    openWindow(className).key(Key::F2);
    return top();
}

TEST_F(WorkedFirm, SalesShowAGrossDiscountedIssueAndALoweredPrice) {
    auto sales = created("RaportSprzedazy");
    const Texts rows =
        rowsOf(sales, {"Symbol dokumentu", "Ilość", "Cena sprzedaży netto", "Wartość sprzedaży netto",
                       "Wartość sprzedaży brutto", "Koszt całkowity sprzedaży", "Zysk", "Narzut", "Marża"});
    // Five rows of the small firm, four of the worked one and the total. The check must stop the
    // test here, since the slice below starts at the sixth row.
    ASSERT_EQ(rows.size(), 10);
    // For the WZ, 4 x 3.60 = 14.40 net less a cost of 4 x 2 = 8.00 leaves 6.40, which is 80% of
    // the cost and 44.44% of the sale. The KFA takes two rows, the old price reversed and the new
    // one. The total's percentages come from the summed amounts, 66.36 / 84.00 = 79%, and are not
    // averages of the rows.
    EXPECT_EQ(Texts(rows.begin() + 5, rows.end()), (Texts{
                                                       "WZ|4,000|3,60|14,40|17,72|8,00|6,40|80,00%|44,44%",
                                                       "FA|3,000|10,00|30,00|36,90|18,00|12,00|66,67%|40,00%",
                                                       "KFA|-3,000|10,00|-30,00|-36,90|-18,00|-12,00|66,67%|40,00%",
                                                       "KFA|3,000|8,00|24,00|29,52|18,00|6,00|33,33%|25,00%",
                                                       "R A Z E M|22,000|0,00|150,36|184,92|84,00|66,36|79,00%|44,13%",
                                                   }));

    sales.key(Key::F6);
    top().tick("Symbol dokumentu").choose("Symbol dokumentu", "KFA").key(Key::F2);
    EXPECT_EQ(sales.grid().column("Zysk"), (Texts{"-12,00", "6,00", "-6,00"}));
}

TEST_F(WorkedFirm, PurchasesLeaveTheFarmerOut) {
    auto purchases = created("RaportZakupow");
    EXPECT_EQ(purchases.grid().column("Symbol dokumentu"), (Texts{"PZ", "KPZ", "KPZ", "PZ", "R A Z E M"}));
    // DESKA 600 - 600 + 540 and KLEJ 107.50. The farmer's 20 x 1.50 would have made it 677.50.
    EXPECT_EQ(purchases.grid().cell(-1, "Wartość zakupu netto"), "647,50");
}

TEST_F(WorkedFirm, AbcValuesTheCorrectionsAtTheirNetPrices) {
    // DESKA is 72.00 from the small firm plus 30 - 30 + 24 from the invoice and its correction.
    EXPECT_EQ(rowsOf(openWindow("RaportABC"), {"Indeks", "Wartość sprzedaży", "Klasa"}),
              (Texts{"DESKA|96,00|A", "KLEJ|34,40|A", "MONTAŻ|19,96|B"}));
}

TEST_F(WorkedFirm, TurnoverOfAnItemCountsTheFarmerAndProduction) {
    act([] { open<ZestawienieObrotow>(ReportSubject{.goods = Item("KLEJ")}); });
    // Here the farmer's 20 pieces do count: 50 - 5 - 4 + 20 - 3 = 58.
    EXPECT_EQ(rowsOf(window("Zestawienie obrotów dla towaru KLEJ z spichrzu 01"), {"Cena", "Ilość", "Wartość"}),
              (Texts{"2,15|50,000|107,50", "4,00|-5,000|-20,00", "3,60|-4,000|-14,40", "1,50|20,000|30,00",
                     "2,00|-3,000|-6,00", "0,00|58,000|97,10"}));
}

TEST_F(WorkedFirm, GoodsTurnoverTakesSubstratesAsIssuesAndLeavesTheFarmerOut) {
    auto report = created("RaportObrotowPodsumowany");
    // KLEJ is 5 + 4 pieces sold plus the 3 used in production, shown as a positive quantity.
    EXPECT_EQ(rowsOf(report, {"Indeks", "Ilość"}), (Texts{"DESKA|8,000", "KLEJ|12,000"}));

    report.key(Key::F2);
    top().choose("Typ operacji", "Wszystkie przyjęcia towaru").tick("Od").key(Key::F2);
    // With a starting date DESKA's first 100 pieces fall outside, leaving -100 + 90. KLEJ stays at
    // 50, as the farmer's 20 are not added.
    EXPECT_EQ(rowsOf(report, {"Indeks", "Ilość"}), (Texts{"DESKA|-10,000", "KLEJ|50,000", "STÓŁ|1,000"}));
}

TEST_F(WorkedFirm, SlowMovingStockTakesTheFarmerFirstAndTheEuroReceiptInZloty) {
    // The stock of 58 KLEJ is valued from the newest receipt back: 20 x 1.50 + 38 x 2.15 = 111.70.
    EXPECT_EQ(rowsOf(openWindow("RaportTerminarzaTowarow"),
                     {"Indeks", "Ilość towaru zakupionego do 30 dni temu", "Wartość towaru zakupionego do 30 dni temu",
                      "Ostatni obrót towarem"}),
              (Texts{"DESKA|0,000|0,00|Dzisiaj", "KLEJ|58,000|111,70|Dzisiaj", "STÓŁ|1,000|1,00|Dzisiaj"}));
}

TEST_F(WorkedFirm, TheShortHistoriesShowTheLoweredPriceAndEveryMovement) {
    act([] { navigation::showSalesHistory(Item("DESKA")); });
    EXPECT_EQ(rowsOf(top(), {"Cena sprzedaży", "Ilość", "Zysk", "Narzut"}),
              (Texts{"9,00|10,000|30,00|50,00%", "9,00|-10,000|-30,00|50,00%", "9,00|8,000|24,00|50,00%",
                     "10,00|3,000|12,00|66,67%", "10,00|-3,000|-12,00|66,67%", "8,00|3,000|6,00|33,33%"}));
    top().press("Zamknij");

    act([] { navigation::showTurnoverHistory(Item("KLEJ")); });
    EXPECT_EQ(rowsOf(top(), {"Cena", "Ilość", "Wartość"}),
              (Texts{"2,15|50,000|107,50", "4,00|-5,000|-20,00", "3,60|-4,000|-14,40", "1,50|20,000|30,00",
                     "2,00|-3,000|-6,00"}));
}

TEST_F(WorkedFirm, CustomersCountTheFarmerAmongPurchasesAndTheCorrectionAsADocument) {
    openWindow("RaportPodsumowaniaObrotowKontrachentow")
        .tick("Uwzględniaj podział na symbole dokumentów spichrzowych", false)
        .key(Key::F2);
    // The quantity column counts documents. BETA's four sales are 20.00 + 14.41 + 30.00 - 6.00 =
    // 58.41, the correction entering once with its difference. The euro purchase stays in its own
    // currency on a separate row.
    const Texts rows =
        rowsOf(top(), {"Nazwa skrócona kontrahenta", "Typ", "Waluta", "Ilość", "Wartość netto", "Wartość brutto"});
    // The headers' own values: the gross issue's 17.72 makes 14.41 net as a whole, though 3.60 a piece.
    EXPECT_THAT(rows, testing::IsSupersetOf(
                          {"BETA|Sprzedaż||4|58,41|71,84", "|Zakupy||2|-30,00|-36,90", "|Zakupy|EUR|1|25,00|30,75"}));
}

}  // namespace
}  // namespace sp::test
