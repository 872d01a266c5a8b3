/*
 * Exercises the order register: its list, filter and printout, and the actions that reserve,
 * release, realise, clone, delete and invoice an order. Tests seed documents through the firm
 * fixture, press a button in the list and answer the dialogs in sequence, then compare stock, the
 * reserved counter and document headers. That counter is shared by all orders for an item, so
 * several tests check that an order gives back just its own part. Orders appear in the sequence in
 * which they were entered, and the row numbers used here rely on that.
 */
#include "navigation/goods.h"
#include "support/firm.h"
#include "support/printouts.h"

namespace sp::test {
namespace {

using namespace zamowd;

class OrderRegister : public FirmTest {
protected:
    static Screen orders() { return openWindow("PlanZamowien"); }

    // Issues an FZ under the given number and writes it into the order's last advance. The order
    // needs an advance already, and with several of them the call must come right after the one it
    // is meant for.
    DocumentKey invoiceLastAdvance(const DocumentKey& order, const std::string& number) {
        const DocumentKey invoice = firm.document("FZ").invoiced(number);
        update(*advancesOf(order).last(), [&](Row& advance) { invoice.writeAsInvoice(advance); });
        return invoice;
    }
};

TEST_F(OrderRegister, ListsTheYearWithDaysLeftAndOverdueOrdersInRed) {
    // Belongs to 2024 and must not be listed, which leaves four rows, numbered 0 to 3 below.
    firm.document("ZO").on({2024, 12, 1}).line("STARA", 1, 1);
    firm.document("ZO").due(today() - 1).line("DESKA", 1, 1);
    firm.document("ZO").due(today()).line("DESKA", 1, 1);
    firm.document("ZO").due(today()).line("DESKA", 1, 1).realised();
    firm.document("ZD", "BETA").due(today() + 1).line("GWOZDZ", 1, 1);
    Screen list = orders();

    // Row 0 is a day late and has no count, row 1 is due today and shows 0, row 2 is realised and
    // has none, and row 3 has one day left.
    EXPECT_EQ(list.grid().column("Pozostało do realizacji dni"), (Texts{"", "0", "", "1"}));
    // Due today already counts as red, so rows 0 and 1 are marked. Row 2 has the same due date but
    // is realised and keeps its normal colour.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(list.grid().background(row) == (Color{217, 83, 79}), row < 2) << row;
    // The second grid follows the current order, here the last row, without any selection.
    EXPECT_EQ(list.grid(1).column("Indeks"), Texts{"GWOZDZ"});

    list.key(Key::F6);
    EXPECT_EQ(top().value("Symbol"), "ZO");
    // Symbol ZO drops row 3 and the state drops row 2, leaving the two open customer orders. The
    // chosen state must also be printed in the preview.
    top().tick("Symbol").tick("Zamówienia#2").choose("Zamówienia#2", "nie zrealizowane").press("OK");
    EXPECT_EQ(list.grid().rowCount(), 2);
    list.key(Key::F5);
    EXPECT_THAT(readPreview(), testing::HasSubstr("nie zrealizowane"));
}

TEST_F(OrderRegister, ReservingAndReleasingMoveEveryLineOnce) {
    firm.goods("DESKA").reserved(1);
    const DocumentKey order = firm.document("ZO").line("DESKA", 2, 1).line("STARA", 1, 1).line("DESKA", 3, 1);
    // Leaves one order line without a goods record; reserving and releasing must still get through
    // the other lines.
    remove(firm.goodsRow("STARA"));
    Screen list = orders().press("Odrezerwuj");
    expectError("dla kontrahenta ALFA nie są zarezerwowane.");

    list.press("Rezerwuj");
    answerYes("zarezerwować towar z zamówienia " + order.fullNumber() + " dla kontrahenta ALFA?");
    // One unit was reserved beforehand and the two DESKA lines add 2 and 3, giving 6. Releasing
    // takes off 5 and leaves the original 1.
    EXPECT_EQ(firm.reservedOf("DESKA"), 6);
    EXPECT_EQ(list.grid().current("Towar zarezerwowano"), "x");
    list.press("Zmień stan");
    expectError("Usuń rezerwację towaru.");

    list.press("Odrezerwuj");
    answerYes("usunąć rezerwacje");
    EXPECT_EQ(firm.reservedOf("DESKA"), 1);
    EXPECT_FALSE(firm.header(order)[ZAREZERW]);
}

TEST_F(OrderRegister, AEuroOrderWithADiscountIsValuedInEuroAndRealisedOutOfItsOwnReservation) {
    // The rate carries the date of the day before the order and is still the one applied. At 4
    // zloty, the price of 20 becomes 5.00 euro, the 10% discount makes it 4.50, and three pieces
    // come to 13.50.
    firm.exchangeRate("EUR", {2025, 3, 17}, 4);
    firm.goods("DESKA").stock(10).price(20);
    firm.customer("ALFA").discount(10).set(klient::WALUTA, "EUR");
    Screen order = openWindow("NoweZamowienie").choose("Symbol", "ZO").type("Kontrahent", "ALFA");
    EXPECT_EQ(order.value("Waluta"), "EUR");
    order.key(Key::F2);
    window("Wybierz towar").grid().select("Indeks", "DESKA").activate();
    Screen line = window("Podaj cenę oraz ilość");
    EXPECT_EQ(line.value("Cena sprzedaży netto"), "5,00");
    EXPECT_EQ(line.value("Cena z rabatem"), "4,50");
    line.type("Ilość", "3").press("OK");
    order.key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");

    const DocumentKey euro{2025, "ZO", 0, 1};
    EXPECT_EQ(firm.header(euro)[WARTOSC_D], 13.5_d);
    EXPECT_EQ(firm.header(euro)[KURS], 4);
    firm.document("ZO", "BETA").line("DESKA", 2, 20).reserved();
    // Puts the counter at exactly the 2 pieces of BETA's order, so reserving the euro order must
    // bring it to 5.
    firm.goods("DESKA").reserved(2);

    Screen list = orders();
    list.grid().select(0);
    EXPECT_EQ(list.grid().current("Wartość netto"), "13,50");
    EXPECT_EQ(list.grid().current("Waluta"), "EUR");
    list.press("Rezerwuj");
    answerYes("zarezerwować towar z zamówienia " + euro.fullNumber() + " dla kontrahenta ALFA?");
    EXPECT_EQ(firm.reservedOf("DESKA"), 5);
    act([] { navigation::showReservations(Item("DESKA")); });
    EXPECT_THAT(window("Rezerwacje towaru DESKA z spichrzu 01").grid().column("Kontrahent"),
                testing::ElementsAre("ALFA", "BETA"));
    top().key(Key::Escape);

    list.press("Realizuj");
    window("Wybór roku").press("OK");
    answerYes("zrealizować zamówienie");
    top().press("OK");
    answerNo("Czy chcesz teraz");
    answerNo("otworzyć");
    // Issuing 3 pieces takes stock from 10 to 7 and the counter from 5 to 2. BETA's reservation
    // has to survive, as the list at the end confirms.
    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    EXPECT_EQ(firm.reservedOf("DESKA"), 2);
    EXPECT_TRUE(firm.header(euro)[ZREALIZ]);
    const DocumentKey issue = firm.documents("WZ").at(0);
    // The issue document keeps the order's rate, euro value, undiscounted price and discount
    // rather than deriving them from the goods record again.
    EXPECT_EQ(firm.header(issue)[KURS], 4);
    EXPECT_EQ(firm.header(issue)[WARTOSC_D], 13.5_d);
    EXPECT_EQ(firm.lines(issue).at(0)[line::CENA], 5);
    EXPECT_EQ(firm.lines(issue).at(0)[line::RABAT], 10);
    act([] { navigation::showReservations(Item("DESKA")); });
    EXPECT_THAT(window("Rezerwacje towaru DESKA z spichrzu 01").grid().column("Kontrahent"),
                testing::ElementsAre("BETA"));
}

TEST_F(OrderRegister, NothingIsReservedTwiceOrByHalves) {
    DocumentBuilder order = firm.document("ZO").line("DESKA", 2, 1).line("LATA", 1, 1);
    Screen list = orders();
    {
        // Another workstation holds the goods row of the second line. The first line must then not
        // stay reserved either, so DESKA is expected at 0. The braces end the hold before the next
        // attempt.
        const auto other = OtherWorkstation::holding(firm.storage(), firm.goodsRow("LATA"));
        list.press("Rezerwuj");
        answerYes("zarezerwować");
        expectError("");
    }
    EXPECT_EQ(firm.reservedOf("DESKA"), 0);

    list.press("Rezerwuj");
    // The order becomes reserved while the question is still open. The flag must be read again
    // after the answer, otherwise DESKA would be counted twice and reach 4 instead of 2.
    order.reserved();
    answerYes("zarezerwować");
    expectError("zostały już zarezerwowane.");
    EXPECT_EQ(firm.reservedOf("DESKA"), 2);
}

TEST_F(OrderRegister, RefusesWhatTheKindOrTheStateForbids) {
    firm.document("ZD").line("DESKA", 1, 1);
    // The reservation flag is set on the realised order so that releasing it is refused for being
    // realised, not for lacking a reservation.
    const DocumentKey realised = firm.document("ZO").line("DESKA", 1, 1).realised().set(ZAREZERW, true);
    // Row 0 is the supplier order, refused because of its kind; row 1 is the realised customer
    // order, refused because of its state.
    const struct {
        int row;
        const char* button;
        const char* error;
    } cases[] = {
        {0, "Rezerwuj", "Rezerwacja możliwa jest jedynie"},
        {0, "Odrezerwuj", "Odrezerwowanie zamówienia możliwa"},
        {0, "Pro forma", "możliwe jest jedynie dla zamówień odbiorcy"},
        {1, "Odrezerwuj", "2025 zostało już zrealizowane."},
        {1, "Pro forma", "ALFA zostało już zrealizowane."},
        {1, "Nagłówek", "Nie można edytować nagłówka zrealizowanego zamówienia."},
    };
    Screen list = orders();
    for (const auto& [row, button, error] : cases) {
        list.grid().select(row);
        list.press(button);
        expectError(error);
    }

    // Reopening the order also clears its reservation flag, and the header that was refused above
    // can now be edited.
    list.press("Zmień stan");
    answerYes("zmienić stan realizacji");
    EXPECT_FALSE(firm.header(realised)[ZAREZERW]);
    list.press("Nagłówek");
    EXPECT_TRUE(isOpen("Edycja nagłówka zamówienia"));
}

TEST_F(OrderRegister, DeletingGivesBackOnlyALiveReservationAndKeepsAdvanceInvoices) {
    // This order has been realised, so deleting it must not touch the counter, although its 5
    // pieces are still in it.
    firm.document("ZO").line("DESKA", 5, 1).reserved().realised();
    DocumentBuilder order = firm.document("ZO").line("DESKA", 2, 1).reserved().advance(1).advance(2);
    const DocumentKey invoice = invoiceLastAdvance(order, "1/2025");
    // The list starts on the last order. Deleting it returns its 2 pieces, 7 - 2 = 5, and the
    // question names the invoice that will stay.
    Screen list = orders().key(Key::F8);
    answerYes("które nie zostaną usunięte:\n" + invoice.fullNumber());
    list.key(Key::F8);
    answerYes("usunąć zamówienie");

    EXPECT_EQ(firm.reservedOf("DESKA"), 5);
    // Adding the three counts checks in one go that no order line, advance or list row is left.
    EXPECT_EQ(from(zamowt::table).count() + from(zaliczk::table).count() + list.grid().rowCount(), 0);
    EXPECT_TRUE(findHeader(invoice));
}

TEST_F(OrderRegister, AProFormaDeductsTheInvoicedAdvances) {
    firm.goods("DESKA").stock(3);
    DocumentBuilder order = firm.document("ZO").line("DESKA", 10, 200, {.discount = 10}).reserved().advance(1230);
    order.set(NR_ZAM_K, "A/7");
    Screen list = orders();
    const auto askForProForma = [&] {
        list.press("Pro forma");
        window("Wybór roku").press("OK");
        answerYes("wystawić fakturę pro forma dla zamówienia");
    };
    askForProForma();
    // An advance without an invoice blocks the pro forma, so the same request is repeated once the
    // invoice exists.
    expectError("nie zostały wprowadzone faktury zaliczkowe.");

    invoiceLastAdvance(order, "4/2025");
    askForProForma();
    answerYes("Nie został określony indeks");
    expectNotice("Utworzono nową pozycję");
    answerYes("otworzyć utworzony dokument FP");
    EXPECT_EQ(top().grid().rowCount(), 2);

    const DocumentKey made = firm.documents("FP").at(0);
    EXPECT_EQ(firm.lines(made).at(1)[line::NAZWA], "Faktura zaliczkowa 4/2025");
    // The gross advance of 1230 is deducted as a net line of -1000. The goods come to 10 x 200
    // less 10%, or 1800, so 800 net remains, which is 984 with 23% VAT.
    EXPECT_EQ(firm.lines(made).at(1)[line::CENA], -1000);
    EXPECT_EQ(firm.header(made)[obrotyd::WARTOSC_F], 984);
    EXPECT_EQ(firm.header(made)[obrotyd::STAN], posting_state::notSubject);
    EXPECT_EQ(firm.header(made)[NR_ZAM_K], "A/7");
    // A pro forma moves no goods: 3 pieces in stock are enough for an order of 10, and the order's
    // reservation stays whole.
    EXPECT_EQ(firm.stockOf("DESKA"), 3);
    EXPECT_EQ(firm.reservedOf("DESKA"), 10);
}

TEST_F(OrderRegister, TwoAdvancesAreDeductedOnlyOnceBothAreInvoiced) {
    DocumentBuilder order = firm.document("ZO").line("DESKA", 10, 100).advance(246);
    invoiceLastAdvance(order, "1/2025");
    // Added after the first invoice, so one advance is invoiced and one is not. That mix must be
    // refused without leaving an FP behind.
    order.advance(123);
    Screen list = orders();
    const auto askForProForma = [&] {
        list.press("Pro forma");
        window("Wybór roku").press("OK");
        answerYes("wystawić fakturę pro forma dla zamówienia");
    };
    askForProForma();
    expectError("Dla zaliczek do zamówienia nie zostały wprowadzone faktury zaliczkowe.");
    EXPECT_TRUE(firm.documents("FP").empty());

    invoiceLastAdvance(order, "2/2025");
    askForProForma();
    answerYes("Nie został określony indeks");
    expectNotice("Utworzono nową pozycję");
    answerNo("otworzyć utworzony dokument FP");

    const DocumentKey made = firm.documents("FP").at(0);
    const std::vector<Row> lines = firm.lines(made);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1][line::NAZWA], "Faktura zaliczkowa 1/2025");
    EXPECT_EQ(lines[1][line::CENA], -200);
    EXPECT_EQ(lines[2][line::NAZWA], "Faktura zaliczkowa 2/2025");
    EXPECT_EQ(lines[2][line::CENA], -100);
    // Advances of 246 and 123 gross are 200 and 100 net. 1000 - 300 leaves 700 net, or 861 gross.
    EXPECT_EQ(firm.header(made)[obrotyd::WARTOSC_D], 700);
    EXPECT_EQ(firm.header(made)[obrotyd::WARTOSC_F], 861);
    EXPECT_FALSE(firm.header(order)[ZREALIZ]);
}

TEST_F(OrderRegister, ARealisedOrderIsTickedInTheList) {
    firm.goods("DESKA").stock(10);
    firm.document("ZO").line("DESKA", 4, 1).reserved().set(ZAPLATA, "Przelew 14 dni");
    Screen list = orders().press("Realizuj");
    window("Wybór roku").press("OK");
    answerYes("zrealizować zamówienie");
    top().press("OK");
    answerNo("Czy chcesz teraz");
    answerNo("otworzyć");

    // The list has to refresh its current row by itself after the dialogs; nothing reopens it
    // here.
    EXPECT_EQ(list.grid().current("Zrealizowano"), "x");
    EXPECT_EQ(firm.stockOf("DESKA"), 6);
    EXPECT_EQ(firm.reservedOf("DESKA"), 0);
}

TEST_F(OrderRegister, ACloneKeepsItsPricesUnlessItChangesKind) {
    firm.goods("DESKA").cost(43).price(60);
    firm.exchangeRate("EUR", today() - 1, 4.3_d);
    firm.document("ZO").gross().line("DESKA", 2, 99, {.discount = 5}).reserved().advance(10);
    Screen list = orders();
    // Selects the row explicitly, because earlier clones add rows to the same list.
    const auto clone = [&](int row) {
        list.grid().select(row);
        list.press("Klonuj");
        return window("Klonowanie zamówienia");
    };

    clone(0).type("Kontrahent", "").press("OK");
    expectError("Proszę wypełnić pole kontrahenta");
    // The refusal leaves the clone window open, so the missing customer is typed into the same
    // window.
    top().type("Kontrahent", "BETA").press("OK");
    const DocumentKey same = firm.documents("ZO").at(1);
    EXPECT_EQ(top().grid().rowCount(), 1);
    EXPECT_EQ(firm.lines(same).at(0)[line::CENA], 99);
    EXPECT_EQ(firm.header(same)[NAZWA_SKR], "BETA");
    EXPECT_TRUE(firm.header(same)[CENA_BRT]);
    // A clone starts without the reservation and the advances of its source, even though price,
    // discount and gross mode are carried over.
    EXPECT_FALSE(firm.header(same)[ZAREZERW] || advancesOf(same).exists());

    clone(0).choose("Symbol dokumentu", "ZD").type("Waluta", "EUR").press("OK");
    const DocumentKey toSupplier = firm.documents("ZD").at(0);
    EXPECT_FALSE(firm.header(toSupplier)[CENA_BRT]);
    // A change of kind prices the line again from the cost: 43 / 4.3 is 10 euro, two pieces make
    // 20, and the 5% discount leaves 19. Gross mode is dropped as well.
    EXPECT_EQ(firm.header(toSupplier)[WARTOSC_D], 19);

    // Row 2 is the supplier order just made. Turned back into a customer order in zloty, it takes
    // the sale price of 60, not the original 99.
    clone(2).choose("Symbol dokumentu", "ZO").type("Waluta", "").press("OK");
    EXPECT_EQ(firm.lines(firm.documents("ZO").at(2)).at(0)[line::CENA], 60);
}

}  // namespace
}  // namespace sp::test
