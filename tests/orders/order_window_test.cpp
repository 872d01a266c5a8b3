/*
 * Tests the window in which an order is entered, edited or previewed, together with its line and
 * header editors and the list of reservations. A new order has no header until its first line is
 * accepted, after which changes are written as they are made. Many tests therefore compare the
 * window with the stored header and lines. Others alter the database while a dialog is open, to
 * prove that state, number and locks are checked at the moment of writing.
 */
#include "orders/order_window.h"

#include "navigation/goods.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The key that the first customer order of 2025 receives, known before the window stores anything.
const DocumentKey firstOrder{2025, "ZO", 0, 1};

class OrderWindow : public FirmTest {
protected:
    // Gives DESKA a sale price of 20 and a cost of 12, so a test can tell from the number which of
    // them was used.
    OrderWindow() { firm.goods("DESKA").stock(10).price(20).cost(12); }

    static Screen newOrder(const char* symbol, const char* customer = "ALFA") {
        return openWindow("NoweZamowienie").choose("Symbol", symbol).type("Kontrahent", customer);
    }
    // Opens an order without asking for the resulting window, which lets a test expect an error
    // instead. The lambda copies key and mode, so it does not depend on the caller's variables.
    static void start(const DocumentKey& key, EntryMode mode) {
        act([=] { open<NoweZamowienie>(EntryRequest{mode, key}); });
    }
    static Screen edit(const DocumentKey& key, EntryMode mode = EntryMode::Edit) {
        start(key, mode);
        return top();
    }
    // Leaves the line editor open and unsaved. The order behind it must be in a state that accepts
    // a new line.
    static Screen pickItem(Screen& order, const char* index = "DESKA") {
        order.key(Key::F2);
        window("Wybierz towar").grid().select("Indeks", index).activate();
        return window("Podaj cenę oraz ilość");
    }
};

TEST_F(OrderWindow, ACustomerOrderIsStoredWithItsFirstLineAndMovesNoStock) {
    firm.customer("ALFA").discount(10).set(klient::ZAPLATA, "przelew");
    Screen order = openWindow("NoweZamowienie");
    EXPECT_EQ(order.value("Symbol"), "ZD");
    EXPECT_TRUE(order.focused("Symbol"));
    order.choose("Symbol", "ZO").type("Kontrahent", "ALFA").type("Numer zamówienia kontrahenta", "A/7");
    order.type("Termin realizacji", "25.03.2025");

    Screen line = pickItem(order);
    // The customer's 10% discount is applied before anything is typed: 20 becomes 18.00. Three
    // pieces give 54 net and 66.42 with 23% VAT.
    EXPECT_EQ(line.value("Cena z rabatem"), "18,00");
    line.type("Ilość", "3").press("OK");

    const Row header = firm.header(firstOrder);
    EXPECT_EQ(header[zamowd::TERMIN], Date(2025, 3, 25));
    EXPECT_EQ(header[zamowd::ZAPLATA], "przelew");
    EXPECT_EQ(header[zamowd::NR_ZAM_K], "A/7");
    EXPECT_EQ(header[zamowd::WARTOSC_D], 54);
    EXPECT_EQ(order.value("Brutto"), "66,42");
    EXPECT_EQ(order.grid().cell(0, "Wartość netto"), "54,00");
    // Once the header is stored its payment form is locked in this window; the header editor tests
    // below change it there.
    EXPECT_FALSE(order.enabled("Forma płatności"));
    // An order by itself neither issues nor reserves goods, so both counters are as they were.
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
    EXPECT_EQ(firm.reservedOf("DESKA"), 0);

    order.key(Key::F10);
    answerNo("Czy chcesz wydrukować teraz dokument?");
    order = openWindow("NoweZamowienie");
    // The first window offered ZD; the next one offers the symbol used last and the next free
    // number.
    EXPECT_EQ(order.value("Symbol"), "ZO");
    EXPECT_EQ(order.value("Numer dokumentu"), "2");
}

TEST_F(OrderWindow, UntilItsFirstLineANewOrderShowsOneEmptyRow) {
    Screen order = newOrder("ZO");
    EXPECT_EQ(order.grid().column("Lp"), Texts{"1"});
    EXPECT_EQ(order.grid().column("Indeks"), Texts{""});

    // OK without a typed quantity is enough here because DESKA is in stock. The placeholder row
    // must be replaced, not followed by a second one.
    pickItem(order).press("OK");
    EXPECT_EQ(order.grid().column("Lp"), Texts{"1"});
    EXPECT_EQ(order.grid().column("Indeks"), Texts{"DESKA"});
}

TEST_F(OrderWindow, ADiscountAboveAHundredIsRefusedWhereItIsTyped) {
    Screen order = newOrder("ZO");
    // The refusal comes on leaving the field, before OK. The discount goes back to 0, so the three
    // pieces are stored at the full price, 60 in total.
    Screen line = pickItem(order).type("Rabat", "150");
    expectError("Rabat nie może przekraczać 100%.");
    EXPECT_EQ(line.value("Rabat"), "0,00");
    EXPECT_EQ(line.value("Cena z rabatem"), "20,00");

    line.type("Ilość", "3").press("OK");
    EXPECT_EQ(firm.lines(firstOrder).at(0)[line::RABAT], 0);
    EXPECT_EQ(firm.header(firstOrder)[zamowd::WARTOSC_D], 60);
}

TEST_F(OrderWindow, OnlyACustomerOrderMayBeGross) {
    changeSettings([](Settings& all) { all.CenyBrutto = true; });
    firm.document("ZO").line("DESKA", 1, 20);
    Screen order = openWindow("NoweZamowienie");
    EXPECT_TRUE(order.ticked("W cenach brutto"));

    // Switching to a supplier order clears and locks the gross tick. Switching back unlocks it but
    // does not restore the tick. Numbers run separately for each symbol, so ZD offers 1 although a
    // ZO exists.
    order.choose("Symbol", "ZD");
    EXPECT_FALSE(order.ticked("W cenach brutto"));
    EXPECT_FALSE(order.enabled("W cenach brutto"));
    EXPECT_EQ(order.value("Numer dokumentu"), "1");

    order.choose("Symbol", "ZO");
    EXPECT_FALSE(order.ticked("W cenach brutto"));
    EXPECT_TRUE(order.enabled("W cenach brutto"));
}

TEST_F(OrderWindow, ASupplierOrderInEuroMirrorsItsPriceInZloty) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4.3_d);
    firm.customer("BETA").set(klient::WALUTA, "EUR");
    Screen order = newOrder("ZD", "BETA").key(Key::F2);
    GridProbe goods = window("Wybierz towar").grid();
    EXPECT_THAT(goods.headings(), ElementsAre("Indeks", "Nazwa", "Cena", "Dostępny stan", "Minimalny stan", "JM",
                                              "Ilość zarezerwowana", "Stawka VAT"));
    // For a supplier order the price column shows the cost of 12, not the sale price of 20.
    EXPECT_EQ(goods.cell(0, "Cena"), "12,00");
    goods.activate();

    Screen line = top();
    EXPECT_FALSE(line.has("Cena sprzedaży netto"));
    // 12 zloty at 4.3 is 2.79 euro after rounding.
    EXPECT_EQ(line.value("Cena zakupu netto"), "2,79");
    // Typing zloty sets the euro price, and the zloty field is then worked out from the rounded
    // result: 10 / 4.3 gives 2.33, and 2.33 x 4.3 gives 10.02. The stored price is the euro one.
    line.type("W złotych", "10").screenshot("supplier-line");
    EXPECT_EQ(line.value("Cena zakupu netto"), "2,33");
    EXPECT_EQ(line.value("W złotych"), "10,02");
    line.press("OK");

    const DocumentKey key{2025, "ZD", 0, 1};
    EXPECT_EQ(firm.header(key)[zamowd::KURS], 4.3_d);
    EXPECT_EQ(firm.lines(key).at(0)[zamowt::CENA], 2.33_d);
    order.screenshot("supplier-order");
}

TEST_F(OrderWindow, ASupplierLineShowsTheSalePriceThatTheMarkupGives) {
    changeSettings([](Settings& all) { all.SystemMarz = all.CenyBrutto = true; });
    firm.goods("DESKA").cost(100).set(towar::MARZA, 20);
    Screen order = newOrder("ZD");
    Screen line = pickItem(order);
    // With both settings on, the sale price follows from cost, markup and VAT: 100 plus 20% is
    // 120, and 23% VAT makes 147.60. A markup of 50 gives 150 and 184.50.
    EXPECT_EQ(line.value("Cena sprzedaży netto"), "147,60");
    line.type("Narzut", "50");
    EXPECT_EQ(line.value("Cena sprzedaży netto"), "184,50");
    line.press("OK");
    // The new sale price is a preview in the line editor; saving the line leaves the price in the
    // goods record at 20.
    EXPECT_EQ(firm.goodsRow("DESKA")[towar::CENA], 20);
}

TEST_F(OrderWindow, AnEarlyTermAndATakenNumberStopTheFirstLine) {
    // A term one day before the order date is refused when F2 asks for a line, and the field
    // returns to the order date.
    Screen order = newOrder("ZO").type("Termin realizacji", "17.03.2025").key(Key::F2);
    expectError("Termin realizacji zamówienia nie może być wcześniejszy od daty zamówienia.");
    EXPECT_EQ(order.value("Termin realizacji"), "18.03.2025");

    order.key(Key::F2);
    // Another order takes number 1 while the goods list is open. The choice must fail, move this
    // order on to number 2 and add nothing to the other order's single line.
    firm.document("ZO", "BETA").line("DESKA", 1, 20);
    window("Wybierz towar").press("Wybierz");
    expectError("Dokument zamówienia " + firstOrder.fullNumber() + " już istnieje.");
    EXPECT_EQ(order.value("Numer dokumentu"), "2");
    EXPECT_EQ(firm.lines(firstOrder).size(), 1);
}

TEST_F(OrderWindow, ALineWithoutQuantityLeavesNoOrderBehind) {
    // With no stock the line editor starts from a quantity of 0, which the last part of the test
    // relies on.
    firm.goods("DESKA").stock(0);
    // With wersjaSieciowa on, the header is already stored when F2 opens the goods list. Each way
    // of ending without a line then has to remove it again: cancelling the list, cancelling the
    // editor, or accepting a quantity of 0.
    changeFirm([](CompanySettings& company) { company.wersjaSieciowa = true; });
    Screen order = newOrder("ZO").key(Key::F2);
    EXPECT_THAT(firm.documents("ZO"), ElementsAre(firstOrder));
    window("Wybierz towar").press("Anuluj");
    EXPECT_THAT(firm.documents("ZO"), IsEmpty());

    pickItem(order).press("Anuluj");
    EXPECT_THAT(firm.documents("ZO"), IsEmpty());

    Screen line = pickItem(order).type("Nazwa", "").press("OK");
    expectError("Proszę wypełnić pole nazwy towaru");
    line.type("Nazwa", "Deska").press("OK");
    answerYes("Podana ilość wynosi 0 i towar nie zostanie dodany.");
    EXPECT_THAT(firm.documents("ZO"), IsEmpty());
    // With the header gone the order counts as new again, so the customer can still be changed.
    EXPECT_TRUE(order.enabled("Kontrahent"));
}

TEST_F(OrderWindow, AnItemHeldElsewhereGetsNoLine) {
    // Holds the item's stock record until the end of the test. The choice in the goods list must
    // fail and name the item, leaving no header without lines.
    const auto other = OtherWorkstation::holding(firm.storage(), stockSection(Item("DESKA")));
    newOrder("ZO").key(Key::F2);
    window("Wybierz towar").press("Wybierz");
    expectError("DESKA");
    EXPECT_THAT(firm.documents("ZO"), IsEmpty());
}

TEST_F(OrderWindow, TheTermTheTaxNumberAndTheCustomersNumberAreStoredAsTheyChange) {
    const DocumentKey key = firm.document("ZO").line("DESKA", 1, 20);
    // There is no OK in this test; leaving a field is what stores it. The tax number is split at
    // the country prefix into two columns.
    Screen order = edit(key).type("Termin realizacji", "31.03.2025").type("NIP", "DE 811907980");
    // The second term is earlier than the order date. The refusal must leave the 31.03 stored
    // before it in place.
    order.type("Numer zamówienia kontrahenta", "B/12").type("Termin realizacji", "01.03.2025");
    expectError("nie może być wcześniejszy");

    const Row header = firm.header(key);
    EXPECT_EQ(header[zamowd::TERMIN], Date(2025, 3, 31));
    EXPECT_EQ(header[zamowd::NIP_KOD] + "|" + header[zamowd::NIP], "DE|811907980");
    EXPECT_EQ(header[zamowd::NR_ZAM_K], "B/12");
}

TEST_F(OrderWindow, TheLastLineTakesTheHeaderAndTheAdvancesWithIt) {
    const DocumentKey key = firm.document("ZO").number(4, 3).line("DESKA", 1, 20).line("BELKA", 2, 5).advance(10);
    // The line for BELKA loses its goods record, yet it must still be possible to delete it. The
    // order's value drops from 30 to 20.
    remove(firm.goodsRow("BELKA"));
    Screen order = edit(key);

    order.grid().select(1).key(Key::Delete);
    answerYes("usunąć ten towar");
    EXPECT_EQ(firm.header(key)[zamowd::WARTOSC_D], 20);

    // F4 deletes like the Delete key. An order without lines may not exist, so this removes the
    // header and the advances and closes the window.
    order.key(Key::F4);
    answerYes("usunąć ten towar");
    EXPECT_FALSE(order.isOpen());
    EXPECT_FALSE(findHeader(key));
    EXPECT_FALSE(advancesOf(key).exists());
}

// Runs the same refusals for both flags that freeze an order. The text shown on opening differs
// from the one shown while editing, hence two strings per case.
TEST_F(OrderWindow, ARealisedOrReservingOrderKeepsItsLines) {
    struct Case {
        Field<bool> flag;
        std::string onOpening;
        std::string reason;
    };
    firm.goods("DESKA").barcode("5901234123457");
    for (const Case& frozen : {Case{zamowd::ZREALIZ, "zrealizowanego zamówienia.", "który został zrealizowany."},
                               Case{zamowd::ZAREZERW, "zamówienia, którego pozycje zostały zarezerwowane.",
                                    "którego pozycje zostały zarezerwowane."}}) {
        DocumentBuilder stored = firm.document("ZO").line("DESKA", 2, 20);
        Screen order = edit(stored).key(Key::F3);
        // The flag is set behind a window that is already open with a line in the editor. Saving
        // must therefore look at the stored header again and not at what the window loaded.
        stored.set(frozen.flag, true);
        Screen line = top().type("Ilość", "5").press("OK");
        expectError("Nie można edytować pozycji dokumentu, " + frozen.reason);
        line.press("Anuluj");

        order.press("Zmień");
        expectError("Nie można edytować pozycji dokumentu, " + frozen.reason);
        order.press("Usuń");
        expectError("Nie można usunąć pozycji z dokumentu, " + frozen.reason);
        order.press("Dodaj");
        expectError("Nie można dodać pozycji do dokumentu, " + frozen.reason);
        // A scanned barcode adds a line without the Dodaj button, so it needs the same refusal.
        order.scan("5901234123457");
        expectError("Nie można dodać pozycji do dokumentu, " + frozen.reason);
        // The quantity is still 2: neither the 5 typed earlier nor the scan reached the database.
        EXPECT_EQ(linesOf(stored).sum(zamowt::ILOSC), 2);

        start(stored, EntryMode::Edit);
        expectError("Nie można edytować " + frozen.onOpening);
    }
}

TEST_F(OrderWindow, OnlyAStoredOrderIsReservedTakesAdvancesAndIsDeleted) {
    // On an order without a header the three buttons put up nothing that would stop the chain, and
    // the error expected next is the one from F7.
    Screen order = newOrder("ZO").press("Rezerwuj").press("Realizuj").press("Pro forma").key(Key::F7);
    expectError("Należy wprowadzić dane zamówienia przed wprowadzeniem zaliczek.");

    pickItem(order).type("Ilość", "4").press("OK");
    order.key(Key::F7);
    window("Zaliczki").close();
    order.key(Key::F5);
    answerYes(firstOrder.fullNumber());
    EXPECT_EQ(firm.reservedOf("DESKA"), 4);

    order.press("Usuń dok.");
    // Two questions have to be confirmed. Deleting a reserved order also gives its 4 pieces back.
    answerYes("Czy naprawdę chcesz usunąć dokument?");
    answerYes("Czy chcesz teraz usunąć zamówienie");
    EXPECT_FALSE(order.isOpen());
    EXPECT_FALSE(findHeader(firstOrder));
    EXPECT_EQ(firm.reservedOf("DESKA"), 0);
}

TEST_F(OrderWindow, APreviewShowsTheStoredValueAndWritesNothing) {
    const DocumentKey key = firm.document("ZO").gross().line("DESKA", 3, 10, {.discount = 33.33_d}).realised();
    // Makes the stored net value disagree with the lines, to show which figures the preview reads
    // and that closing it does not correct the header.
    update(firm.header(key), [](Row& header) { header[zamowd::WARTOSC_D] = 1; });
    Screen order = edit(key, EntryMode::Preview);

    EXPECT_THAT(order.buttons(), testing::IsSupersetOf({"Zaliczki", "Pro forma", "Rezerwuj", "Realizuj", "Drukuj"}));
    EXPECT_TRUE(order.focused("Realizuj"));
    for (const char* field : {"Termin realizacji", "NIP", "Numer zamówienia kontrahenta", "Symbol"})
        EXPECT_FALSE(order.enabled(field)) << field;
    // 10 less 33.33% is 6.667, rounded to 6.67 before multiplying, so three pieces come to 20.01.
    // That gross total comes from the lines, while the net total is the 1 stored in the header.
    EXPECT_EQ(order.grid().cell(0, "Cena brutto po rabacie"), "6,67");
    EXPECT_EQ(order.value("Netto"), "1,00");
    EXPECT_EQ(order.value("Brutto"), "20,01");
    order.press("OK");
    EXPECT_EQ(firm.header(key)[zamowd::WARTOSC_D], 1);
}

TEST_F(OrderWindow, AFirmThatPaysNoVatStoresExemptLinesAndSeesOneTotal) {
    const DocumentKey key = firm.document("ZO").line("DESKA", 2, 20);
    changeFirm([](CompanySettings& company) { company.CzyWVAT = false; });
    // The line was entered while the firm still paid VAT. Opening it and pressing OK is enough to
    // store the exempt code.
    Screen order = edit(key).key(Key::F3);
    EXPECT_FALSE(top().enabled("Stawka VAT"));
    top().press("OK");

    EXPECT_EQ(firm.lines(key).at(0)[zamowt::STAWKAVAT], vat_code::exempt);
    EXPECT_EQ(order.value("Razem"), "40,00");
    EXPECT_THAT(order.grid().headings(), ElementsAre("Lp", "Spi", "Indeks", "Cena", "Rabat", "Cena po rabacie", "Ilość",
                                                     "JM", "Wartość", "Nazwa"));
}

TEST_F(OrderWindow, TheHeaderEditorMovesLinesAndAdvancesAndTheWindowFollows) {
    firm.exchangeRate("EUR", {2025, 3, 17}, 4);
    const DocumentKey old = firm.document("ZO").line("DESKA", 1, 20).line("DESKA", 2, 20).advance(10);
    firm.document("ZO").line("DESKA", 1, 1);
    Screen order = edit(old).press("Edytuj nagłówek");
    // Number 2 belongs to the other order, so the field falls back to 1; the free number 7 is
    // accepted.
    Screen editor = window("Edycja nagłówka zamówienia").type("Numer dokumentu", "2");
    EXPECT_EQ(editor.value("Numer dokumentu"), "1");
    editor.type("Numer dokumentu", "7").type("Kontrahent", "BETA").type("Waluta", "EUR");
    editor.type("Forma płatności", "przelew").press("OK");

    const DocumentKey key{2025, "ZO", 0, 7};
    // The number is part of the key, so lines and advances must move with the header. Nothing may
    // remain under the old key, and the open window has to go on with the new one.
    EXPECT_FALSE(linesOf(old).exists());
    EXPECT_EQ(advancesOf(key).count(), 1);
    EXPECT_EQ(order.value("Kontrahent"), "BETA");
    EXPECT_THAT(order.title(), testing::EndsWith("7/2025"));
    pickItem(order).press("OK");
    // A line added afterwards already uses the new currency: 20 zloty at a rate of 4 is 5 euro.
    EXPECT_EQ(firm.lines(key).at(2)[zamowt::CENA], 5);
}

TEST_F(OrderWindow, TheHeaderEditorRefusesWhatIsIncompleteAndStoresAllOrNothing) {
    // The sole rate is dated well after the order, so none applies in March 2025 and the rate
    // field stays empty until it is typed.
    firm.exchangeRate("EUR", {2026, 6, 1}, 4);
    const DocumentKey key = firm.document("ZO").line("DESKA", 1, 20).line("DESKA", 2, 20);
    Screen order = edit(key).press("Edytuj nagłówek");
    // Several faults are entered at once. Each OK reports the next one in turn (year, rate,
    // payment form, blocked customer), and the editor stays open for the correction.
    Screen editor = top().type("Data dokumentu", "02.01.2026").type("Waluta", "EUR").type("Forma płatności", "");
    editor.press("OK");
    expectError("Dokument może być wystawiony jedynie w roku 2025");
    editor.type("Data dokumentu", "19.03.2025").press("OK");
    expectError("Pole kursu nie zostało wypełnione");
    editor.type("Kurs", "4,2").press("OK");
    expectError("Podaj formę płatności.");
    firm.customer("ALFA").set(klient::BLOKADA, true);
    editor.type("Forma płatności", "przelew").press("OK");
    expectError("Nie można zmienić kontrahenta, gdyż został on zablokowany.");

    // Another workstation holds the second line, so renumbering to 9 cannot finish. Both lines
    // must still be found under the old key and the header must still name ALFA.
    const auto other = OtherWorkstation::holding(firm.storage(), firm.lines(key).at(1));
    editor.type("Kontrahent", "BETA").type("Numer dokumentu", "9").press("OK");
    expectError("");
    EXPECT_EQ(firm.lines(key).size(), 2);
    EXPECT_EQ(firm.header(key)[zamowd::NAZWA_SKR], "ALFA");
    editor.press("Anuluj");
    answerNo("Czy zapisać zmiany?");
    EXPECT_EQ(order.value("Numer dokumentu"), "1");
}

TEST_F(OrderWindow, ASupplierOrderRedatedIntoAnotherYearKeepsItsKeyAndLines) {
    const DocumentKey key = firm.document("ZD").line("DESKA", 1, 12);
    Screen order = edit(key).press("Edytuj nagłówek");
    // Unlike a customer order, a supplier order may take a date in another year. Its key keeps
    // 2025, and the line added next must land beside the first.
    top().type("Data dokumentu", "02.01.2026").type("Forma płatności", "przelew").press("OK");
    pickItem(order).press("OK");
    EXPECT_EQ(firm.lines(key).size(), 2);
}

TEST_F(OrderWindow, ReservationsListTheLinesOfOpenReservingOrders) {
    const auto show = [] { act([] { navigation::showReservations(Item("DESKA")); }); };
    firm.document("ZO").line("DESKA", 7, 20);
    // This order is reserved but already realised, and the one before it is not reserved at all.
    // With nothing to list, no window opens.
    firm.document("ZO").line("DESKA", 8, 20).reserved().realised();
    show();
    EXPECT_THAT(openWindows(), IsEmpty());

    // The BELKA line and the DESKA line with quantity 0 must be left out of the list.
    firm.document("ZO", "BETA").line("DESKA", 2, 20).line("BELKA", 4, 5).line("DESKA", 0, 20).reserved();
    firm.document("ZO").line("DESKA", 1, 20).line("DESKA", 1.5_d, 20).reserved();
    show();
    GridProbe list = window("Rezerwacje towaru DESKA z spichrzu 01").grid();
    // Orders come in the sequence they were entered, not by customer name, and two lines of one
    // order stay two rows instead of being added up to 2.500.
    EXPECT_THAT(list.column("Kontrahent"), ElementsAre("BETA", "ALFA", "ALFA"));
    EXPECT_THAT(list.column("Ilość"), ElementsAre("2,000", "1,000", "1,500"));
}

}  // namespace
}  // namespace sp::test
