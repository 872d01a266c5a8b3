/*
 * Checks that an individual price is built in layers, the list price first, then the change for
 * the customer's group, then the customer's own change, and that the price windows agree with what
 * is stored. The fixture supplies two goods and customer ALFA in group HURT. Tests open a list
 * through its window or directly for a subject, change the current row, and then compare the grid,
 * the stored rows and the price returned for the customer.
 */
#include "prices/price_list.h"

#include "data/price_tables.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PriceList : public FirmTest {
protected:
    // DESKA is the row a newly opened list stands on, and change() acts on the current row without
    // selecting one, so goods that sorted before it would receive the changes instead.
    PriceList() {
        firm.goods("DESKA").name("Deska").stock(5).price(100).price(80, 2);
        firm.goods("KANT").name("Kantówka").price(10);
        firm.customer("ALFA").group("HURT");
    }

    static Screen listOf(const PriceListSubject& subject) {
        act([&] { open<PlanCennika>(subject); });
        return window("Cennik indywidualny");
    }
    /// Of the first level, on the current row.
    static void change(Screen list, std::string_view type, std::string_view value) {
        list.key(Key::F4);
        top().choose("Typ zmiany: Cena sprzedaży 1", type).type(price, value).press("OK");
    }
    static Decimal paidBy(std::string_view customer) {
        return FunkcjeSpichrzu::preferowanaCena(customer, 1, Item("DESKA"));
    }
    static std::int64_t storedRows() { return from(cennik::table).count(); }

    static constexpr char price[] = "Cena sprzedaży 1 netto";
};

TEST_F(PriceList, ACustomersChangeAppliesOnTopOfTheGroups) {
    openWindow("PlanCennika").press("Grupa");
    top().press("OK");
    auto list = window("Cennik indywidualny dla grupy kontrahentów HURT [01 Główny]");
    // The group's price becomes 100 − 12,5% = 87,50. ALFA's change of 2 further down is added to
    // that and gives 89,50; on the bare list price it would give 102,00.
    change(list, "Zmiana procentowa", "-12,5");
    EXPECT_EQ(list.grid().current("Zmiana Cena sprzedaży 1 netto"), "-12,50%");

    list.key(Key::F2);
    top().grid().select("Nazwa skrócona", "ALFA").activate();
    EXPECT_FALSE(list.isOpen());
    list = window("Cennik indywidualny dla kontrahenta ALFA");
    EXPECT_THAT(list.grid().column(price), ElementsAre("87,50", "10,00"));
    change(list, "Względna (waluta)", "2");
    EXPECT_EQ(list.grid().current(price), "89,50");
    EXPECT_EQ(paidBy("ALFA"), 89.5_d);

    list.key(Key::F3);
    top().press("OK");
    list = window("Cennik indywidualny dla towaru DESKA");
    EXPECT_THAT(list.grid().column(price), ElementsAre("89,50", "100,00"));
    EXPECT_THAT(list.grid().column("Ind"), ElementsAre("x", ""));

    list.key(Key::F4);
    // The dialog holds the change itself, 2,00, while the price it leads to stands in a separate
    // field.
    EXPECT_EQ(window("Edycja indywidualnych cen").value(price), "2,00");
    EXPECT_EQ(top().value("Po zmianie: Cena sprzedaży 1"), "89,50");
    top().press("Anuluj");

    // Deleting ALFA's change uncovers the group's, so the price falls back to 87,50 and not to
    // 100.
    list.key(Key::F8);
    answerYes("cenę indywidualną towaru DESKA - Deska z spichrzu 01 dla kontrahenta ALFA?");
    EXPECT_EQ(paidBy("ALFA"), 87.5_d);
}

TEST_F(PriceList, ARowIsKeptOnlyWhileItChangesAPrice) {
    auto group = listOf({.group = "HURT"});
    change(group, "Absolutna (waluta)", "90");
    // 100 is the list price again, so the change has no effect and its row is removed rather than
    // stored.
    change(group, "Absolutna (waluta)", "100");
    EXPECT_EQ(storedRows(), 0);
    EXPECT_EQ(group.grid().current("Ind"), "");

    change(group, "Absolutna (waluta)", "90");
    // The same 100 is kept for ALFA, because the price beneath it is now the group's 90.
    change(listOf({.customer = "ALFA"}), "Absolutna (waluta)", "100");
    EXPECT_EQ(paidBy("ALFA"), 100);
}

TEST_F(PriceList, APriceHeldElsewhereIsNotShownAsSaved) {
    firm.goods("DESKA").priceFor("BETA", 70);
    // The hold lasts until the test ends, so the write of 60 cannot succeed and the grid must go
    // on showing the stored 70,00.
    const auto other = OtherWorkstation::holding(firm.storage(), from(cennik::table).first().value());
    auto list = listOf({.customer = "BETA"});

    change(list, "Absolutna (waluta)", "60");

    expectError("");
    EXPECT_TRUE(isOpen("Edycja indywidualnych cen"));
    EXPECT_EQ(list.grid().current(price), "70,00");
}

TEST_F(PriceList, TheFilterNarrowsTheListAndItsPrintout) {
    firm.goods("KANT").priceFor("BETA", 7);
    auto list = listOf({.customer = "BETA"});
    list.key(Key::F6);
    EXPECT_FALSE(top().enabled("Kontrahent"));
    top().tick("Stan spichrzowy").press("OK");
    EXPECT_THAT(list.grid().column("Indeks"), ElementsAre("DESKA"));
    list.key(Key::F6);
    // The stock filter has to be unticked first, since it hides KANT, which the printout is
    // expected to contain.
    top().tick("Stan spichrzowy", false).tick("Rodzaj").press("OK");

    list.key(Key::F5);
    pick("Cena sprzedaży 1");
    const std::string sheet = readPreview("cennik");
    EXPECT_THAT(sheet, HasSubstr("KANT Kantówka 7,00\n"));
    EXPECT_THAT(sheet, Not(HasSubstr("DESKA")));
}

TEST_F(PriceList, AnotherWarehouseOpensItsGoods) {
    firm.warehouse("02").name("Plac");
    firm.goods({"02", "BAL"});
    listOf({.customer = "ALFA"}).key(Key::F9);
    top().grid().select("Spichrz", "02").activate();

    EXPECT_THAT(window("Cennik indywidualny dla kontrahenta ALFA [02 Plac]").grid().column("Indeks"),
                ElementsAre("BAL"));
}

}  // namespace
}  // namespace sp::test
