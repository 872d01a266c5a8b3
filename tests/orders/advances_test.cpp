/*
 * Drives the window of advances paid towards an order, and the PlanZaliczek register that lists
 * advances across years. The fixture stores one customer order worth 1000 net. A test opens its
 * window, sends keys or edits fields, then answers the messages in the order they appear. Results
 * are checked both in the grid and in the stored rows, because some tests change the table
 * underneath an open list.
 */
#include "orders/advances.h"

#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using namespace zaliczk;

class Advances : public FirmTest {
protected:
    // Goes through the same call a program window would make, so the refusals tested below come
    // from zaliczki itself.
    Screen openAdvances() {
        act([this] { zaliczki(order.key()); });
        return window("Zaliczki");
    }
    // Reads the table afresh instead of trusting the grid, which may be stale; at(0) fails the
    // test if no advance was stored.
    std::vector<Row> stored() const { return advancesOf(order).all(); }

    /// Worth 1230.00 gross.
    DocumentBuilder order = firm.document("ZO").line("DESKA", 10, 100);
};

TEST_F(Advances, OnlyAStoredCustomerOrderHasThem) {
    act([] { zaliczki(std::nullopt); });
    expectError("Należy wprowadzić dane zamówienia");
    act([this] { zaliczki(firm.document("ZD").key()); });
    expectError("tylko dla zamówień od odbiorców");
    // The window still opens for a realised order. F4, F6 and F8 have no advance to act on and
    // raise nothing, so the one error expected here belongs to F2.
    order.realised();
    openAdvances().key(Key::F4).key(Key::F6).key(Key::F8).key(Key::F2);
    expectError("Nie można dodać zaliczki do zrealizowanego zamówienia.");
}

TEST_F(Advances, WithoutAdvancesTheListShowsOneEmptyRowThatNothingActsOn) {
    Screen list = openAdvances();
    EXPECT_EQ(list.grid().column("Lp"), Texts{"1"});
    EXPECT_EQ(list.grid().column("Zaliczka"), Texts{""});
    // The empty row is a placeholder without a record. Activating it or pressing the edit, invoice
    // and delete keys must leave the list on top, and the first real advance must replace it, so
    // Lp stays at 1.
    list.grid().select(0).activate();
    list.key(Key::F4).key(Key::F6).key(Key::F8);
    EXPECT_EQ(top().title(), "Zaliczki");

    list.key(Key::F2);
    window("Nowa zaliczka").type("Wartość zaliczki", "100").type("Forma płatności", "przelew").press("OK");
    EXPECT_EQ(list.grid().column("Lp"), Texts{"1"});
    EXPECT_EQ(list.grid().current("Zaliczka"), "100,00");
}

TEST_F(Advances, AnAdvanceIsEnteredAsAShareAndChangedAsAnAmount) {
    Screen list = openAdvances().key(Key::F2);
    window("Nowa zaliczka").press("Anuluj");
    EXPECT_TRUE(stored().empty());

    list.key(Key::F2);
    Screen editor = window("Nowa zaliczka").press("OK");
    expectError("Proszę podać wartość zaliczki.");
    // The share is taken of the gross value: 30% of 1230.00 is 369.00. Choosing the 8% rate
    // afterwards leaves that amount alone.
    editor.type("Udział zaliczki", "30").press("OK");
    expectError("Proszę wybrać formę płatności.");
    editor.type("Forma płatności", "przelew").choose("Stawka VAT", "8%").press("OK");
    EXPECT_EQ(list.grid().column("Zaliczka"), Texts{"369,00"});
    EXPECT_EQ(list.grid().current("Data"), "18.03.2025");

    list.grid().activate();
    // The conversion also runs backwards and has no ceiling at the order's value: 2460 / 1230
    // gives 200%.
    editor = window("Edycja zaliczki").type("Wartość zaliczki", "2460");
    EXPECT_EQ(editor.value("Udział zaliczki"), "200");
    editor.press("OK");
    EXPECT_EQ(stored().at(0)[ZALICZKA], 2460);
    EXPECT_EQ(stored().at(0)[STAWKAVAT], vat_code::reduced);
}

TEST_F(Advances, AFirmThatPaysNoVatTakesExemptAdvances) {
    changeFirm([](CompanySettings& company) { company.CzyWVAT = false; });
    order.advance(100);
    Screen list = openAdvances();
    EXPECT_THAT(list.grid().headings(), testing::Not(testing::Contains("Stawka VAT")));
    // The advance was stored before this edit. The rate field is locked, and saving is what is
    // checked to leave the exempt code in the row.
    list.key(Key::F4);
    EXPECT_FALSE(top().enabled("Stawka VAT"));
    top().type("Forma płatności", "przelew").press("OK");
    EXPECT_EQ(stored().at(0)[STAWKAVAT], vat_code::exempt);
}

TEST_F(Advances, AnInvoicedAdvanceIsOnlyDeletedAndItsInvoiceStays) {
    order.advance(100).advance(200);
    const DocumentKey invoice = firm.document("FZ").invoiced("5/2025");
    // Marks the first advance as invoiced directly in the table, so the window finds a finished
    // invoice without having issued one.
    update(stored().at(0), [&](Row& advance) { invoice.writeAsInvoice(advance); });

    Screen list = openAdvances().key(Key::F4);
    expectError("wystawiono już fakturę zaliczkową 5/2025. Usuń");
    list.key(Key::F6);
    expectNotice("wystawiono już fakturę zaliczkową " + invoice.fullNumber() + ".");
    list.key(Key::F8);
    answerYes("faktura nie zostanie usunięta");

    // The remaining advance moves up and is numbered 1 again; the invoice header outlives the
    // advance that pointed to it.
    EXPECT_EQ(list.grid().column("Lp"), Texts{"1"});
    EXPECT_EQ(list.grid().current("Zaliczka"), "200,00");
    EXPECT_TRUE(findHeader(invoice));
}

TEST_F(Advances, InvoicingLeavesTheListForTheAdvanceInvoice) {
    order.advance(100).advance(246);
    Screen list = openAdvances();
    list.grid().select(1);
    list.key(Key::F6);
    answerYes("Nie został określony indeks");
    expectNotice("Utworzono nową pozycję");
    window("Wybór roku").press("OK");

    // Once the year is accepted the list closes itself, and the window left on top is already
    // filled with the order's customer.
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(top().value("Kontrahent"), "ALFA");
}

TEST_F(Advances, AStaleListTouchesNoOtherAdvance) {
    order.advance(100);
    const DocumentKey other = firm.document("ZO").line("DESKA", 1, 1).advance(50);
    Screen list = openAdvances();
    // Hands the listed advance over to another order while the list still shows it. F8 must notice
    // this: the row disappears from the grid, but the other order ends with 2 advances, its own
    // and the moved one.
    update(stored().at(0), [&](Row& advance) { other.writeTo(advance); });

    list.key(Key::F8);
    EXPECT_EQ(list.grid().rowCount(), 0);
    EXPECT_EQ(advancesOf(other).count(), 2);

    list.key(Key::F2);
    // The order is realised while the editor is open, so the state has to be checked again on OK
    // and not just when F2 is pressed.
    order.realised();
    top().type("Wartość zaliczki", "10").type("Forma płatności", "przelew").press("OK");
    expectError("Nie można dodać zaliczki do zrealizowanego zamówienia.");
    EXPECT_TRUE(stored().empty());
}

TEST_F(Advances, TheRegisterListsAllYearsAndPreviewsTheOrder) {
    firm.document("ZO").on({2024, 5, 1}).line("LATA", 1, 1).advance(50);
    order.advance(100);
    Screen list = openWindow("PlanZaliczek");
    EXPECT_EQ(list.grid().column("Zaliczka"), (Texts{"50,00", "100,00"}));
    list.key(Key::F5);
    EXPECT_THAT(readPreview(), testing::HasSubstr("01.05.2024"));

    // Nothing is selected first, so the current row is that of the DESKA order, not the 2024 one.
    list.grid().activate();
    EXPECT_EQ(top().grid().column("Indeks"), Texts{"DESKA"});
}

}  // namespace
}  // namespace sp::test
