/*
 * Checks the list of stock levels on a chosen day, which is worked out from dated documents and
 * not from the present stock. The fixture lays receipts and issues on both sides of 28.02.2025, so
 * that a wrong cut-off shows in the quantities. Tests open the list through its date dialog, then
 * change prices, filter or warehouse in the open window and compare rows and totals.
 */
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class StockAtDate : public FirmTest {
protected:
    void SetUp() override {
        firm.warehouse("02").name("Plac");
        firm.service("TRANSPORT");
        firm.goods("DESKA").price(20).barcode("5901234123457").set(towar::MINIM, 12).set(towar::MARZA, 30);
        firm.goods("KLEJ").stock(-2);
        // DESKA comes in at two prices, 10 at 4 and here 6 more at 5 in February, so that its
        // value shows which receipts are taken as used up.
        firm.document("PZ").on({2025, 1, 10}).line("DESKA", 10, 4).line("LATA", 3, 2).line({"02", "BAL"}, 1, 99);
        firm.document("PZ").on({2025, 2, 1}).line("DESKA", 6, 5);
        firm.document("WZ").on({2025, 2, 10}).line("DESKA", 6, 20);
        firm.document("WZ").on({2025, 3, 5}).line("DESKA", 9, 20);
    }

    Screen listOn(std::string_view day) {
        openWindow("PlanStanowSpichrzowych").type("Na dzień", day).press("OK");
        return window("Stany spichrzowe");
    }
};

TEST_F(StockAtDate, ListsAndValuesTheGoodsOfTheDay) {
    Screen list = listOn("28.02.2025");

    EXPECT_EQ(list.title(), "Stany spichrzowe [Spichrz 01 Główny na dzień 28.02.2025 w cenach zakupu]");
    EXPECT_EQ(list.grid().column("Indeks"), (Texts{"DESKA", "KLEJ", "LATA"}));
    // DESKA on that day is 10 + 6 − 6 = 10, as the March issue is still ahead. KLEJ has no
    // document, and its −2 is not shown.
    EXPECT_EQ(list.grid().column("Stan"), (Texts{"10,000", "0,000", "3,000"}));
    // The issue of 6 uses up the oldest receipt first, which leaves 4 × 4 + 6 × 5 = 46.
    EXPECT_EQ(list.grid().column("Wartość"), (Texts{"46,00", "0,00", "6,00"}));
    EXPECT_EQ(list.value("Stan spichrzowy"), "10,000");
    // Only DESKA is coloured: its 10 is below its MINIM of 12.
    EXPECT_EQ(list.grid().background(0), (Color{217, 83, 79}));
    EXPECT_EQ(list.grid().background(1), std::nullopt);
    list.screenshot("stock-at-date").key(Key::F5);
    EXPECT_THAT(readPreview("stock-at-date"), AllOf(HasSubstr("52,00"), Not(HasSubstr("5901234123457"))));

    list.key(Key::F2);
    top().choose("Według cen", "bez ceny").press("OK");
    EXPECT_THAT(list.grid().headings(), Not(testing::Contains("Wartość")));
    list.key(Key::F2);
    top().choose("Według cen", "sprzedaży").press("OK");
    // 20,00 is one piece at the sale price of 20, the stock left after the March issue, 10 − 9 =
    // 1; the 10 of 28.02 would give 200,00.
    EXPECT_EQ(list.grid().cell(0, "Wartość"), "20,00");
}

TEST_F(StockAtDate, TotalsFollowTheFilterAndRowsTheWarehouse) {
    Screen list = listOn("28.02.2025");
    list.press("Suma");
    EXPECT_EQ(top().value("Całkowita ilość"), "13,000");
    top().key(Key::Escape);

    list.key(Key::F6);
    // LATA, with 3, falls short of the 5, so the total is DESKA's 46,00 alone.
    top().tick("Nazwa").type("Nazwa", "A").tick("Stan").type("Stan", "5").press("OK");
    list.press("Suma");
    EXPECT_EQ(top().value("Wartość w cenach zakupu"), "46,00");
    top().press("OK");

    // The warehouse is switched while the list is open; the rows are compared after the filter has
    // been confirmed again.
    firm.warehouse("02").current();
    list.key(Key::F6);
    top().tick("Stan", false).press("OK");
    EXPECT_THAT(list.title(), HasSubstr("Spichrz 02 Plac"));
    EXPECT_EQ(list.grid().column("Wartość"), Texts{"99,00"});
}

TEST_F(StockAtDate, FiltersByTheMarkupOfTheGoods) {
    changeSettings([](Settings& all) { all.SystemMarz = true; });
    Screen list = listOn("28.02.2025");
    list.key(Key::F6);
    top().tick("Narzut").type("Narzut", "20").press("OK");
    EXPECT_EQ(list.grid().column("Indeks"), Texts{"DESKA"});
}

TEST_F(StockAtDate, RefusesTheFutureAndClosesOnlyWithoutAList) {
    // 19.03 is refused and 18.03 accepted below, so the limit lies between these two days.
    Screen dialog = openWindow("PlanStanowSpichrzowych").type("Na dzień", "19.03.2025").press("OK");
    expectError("Nie można utworzyć stanów spichrzowych z przyszłą datą");
    dialog.press("Anuluj");
    EXPECT_EQ(openWindows(), Texts{});

    Screen list = listOn("18.03.2025").key(Key::F2);
    top().key(Key::Escape);
    EXPECT_EQ(list.grid().rowCount(), 3);
}

}  // namespace
}  // namespace sp::test
