/*
 * Turns orders, offers, pro formas and internet orders into issues, receipts and invoices, and
 * checks what is stored: lines, totals, stock, reservations and the mark on the source. Most tests
 * start with confirm() or dialogFor(), press OK in the dialog and let declineFollowUp() turn down
 * the closing questions and return the key of the new document. Prompts have to be answered in the
 * order they appear. Builders also change stored data while a dialog is open, which is how the
 * refusals are provoked.
 */
#include "conversion/realisation.h"

#include <gmock/gmock.h>

#include "conversion/advances.h"
#include "navigation/documents.h"
#include "suite/extensions/extensions.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace obrotyd;
using testing::ElementsAre;
using testing::IsEmpty;

class Realisation : public FirmTest {
protected:
    // Stock 10 and cost 12 are the base of the numbers below. The list price of 99 appears in no
    // expected total, so a line priced from the goods record instead of its source would show up.
    Realisation() { firm.goods("DESKA").stock(10).cost(12).price(99); }

    static void confirm(const DocumentKey& source) {
        // Passing the year skips the "Wybór roku" window; tests that call realizuj() without it
        // have to answer that window first.
        act([=] { Realizuj::realizuj(source, 2025); });
        answerYes("Czy chcesz teraz");
    }

    static Screen dialogFor(const DocumentKey& source) {
        confirm(source);
        return window("Wystawianie dokumentu");
    }

    DocumentKey declineFollowUp(const Symbol& symbol) {
        // An FA is an invoice already, so the question about invoicing is not asked for it. The
        // last document of the symbol is returned, so at least one has to be stored by then.
        if (symbol != "FA") answerNo("Czy chcesz teraz zafakturować dokument?");
        answerNo("Czy chcesz teraz otworzyć utworzony dokument?");
        return firm.documents(symbol).back();
    }

    void addAdvance(DocumentBuilder& order, Decimal amount, const DocumentKey& invoice) {
        order.advance(amount);
        // The invoice is written only to the advance added just before. Its key need not belong to
        // a stored document, which one of the tests relies on.
        update(*advancesOf(order).last(), [&](Row& advance) { invoice.writeAsInvoice(advance); });
    }

    void createAdvanceItem() {
        answerYes("Nie został określony indeks");
        expectNotice("Utworzono nową pozycję");
    }

    // Gives one text per line with name, quantity, price and stored VAT rate, such as "DESKA: 5 x
    // 100 @22", so that a single ordered comparison covers the whole document.
    Texts linesAsText(const DocumentKey& key) {
        Texts texts;
        for (const Row& row : firm.lines(key)) {
            texts.push_back(row[line::NAZWA] + ": " + row[line::ILOSC].toString() + " x " + row[line::CENA].toString() +
                            " @" + std::to_string(row[line::STAWKAVAT]));
        }
        return texts;
    }
};

TEST_F(Realisation, AReservingOrderIsIssuedAndReleasesItsReservationOnce) {
    firm.customer("ALFA").set(klient::PRZED_HAND, "JAN").set(klient::ZAPLATA, "Przelew 14 dni");
    // BETA's order holds 4 pieces of its own and takes number 1, so the order under test becomes
    // ZO 2/2025 and 7 pieces are reserved in total.
    firm.document("ZO", "BETA").line("DESKA", 4, 20).reserved();
    const DocumentKey order = firm.document("ZO")
                                  .line("DESKA", 3, 20, {.discount = 10})
                                  .reserved()
                                  .set(NR_ZAM_K, "K/7")
                                  .set(NIP, "5260001246")
                                  .set(zamowd::UWAGI, "Pilne");

    act([&] { Realizuj::realizuj(order); });
    window("Wybór roku").press("OK");
    answerYes("Czy chcesz teraz zrealizować zamówienie ZO        2/2025?");
    EXPECT_THAT(top().items("Symbol dokumentu"), ElementsAre("WZ"));
    top().press("OK");
    const Row issue = firm.header(declineFollowUp("WZ"));

    // 3 x 20 less the 10% discount is 54, and with 23% VAT that makes 66.42.
    EXPECT_EQ(issue[WARTOSC_D], 54);
    EXPECT_EQ(issue[WARTOSC_F], 66.42_d);
    EXPECT_THAT((Texts{issue[PRZED_HAND], issue[NR_ZAM_K], issue[NIP], issue[OPIS], issue[ZAPLATA], issue[FAKTURA]}),
                ElementsAre("JAN", "K/7", "5260001246", "Pilne", "Przelew 14 dni", ""));
    EXPECT_TRUE(issue[LFAKT]);
    EXPECT_TRUE(issue[TERMIN].empty());
    EXPECT_EQ(firm.lines(DocumentKey::of(issue)).at(0)[obrotyt::CENA_WAZ], 12);
    EXPECT_EQ(firm.stockOf("DESKA"), 7);
    // Of the 7 reserved pieces only the 3 of this order are released; BETA's 4 remain.
    EXPECT_EQ(firm.reservedOf("DESKA"), 4);

    // A second run needs an extra consent and issues another 3 pieces, so stock falls from 7 to 4.
    // The reservation was released the first time and must not drop again, or it would eat into
    // BETA's 4.
    act([&] { Realizuj::realizuj(order); });
    answerYes("Zamówienie ZO        2/2025 dla kontrahenta ALFA jest już zrealizowane.");
    window("Wybór roku").press("OK");
    answerYes("Czy mimo to chcesz kontynuować?");
    answerYes("Czy chcesz teraz zrealizować");
    top().press("OK");
    declineFollowUp("WZ");
    EXPECT_EQ(firm.stockOf("DESKA"), 4);
    EXPECT_EQ(firm.reservedOf("DESKA"), 4);
}

TEST_F(Realisation, TheDocumentIsOfferedOnceItsInvoicingWindowHasClosed) {
    dialogFor(firm.document("ZO").line("DESKA", 1, 20)).press("OK");

    answerYes("Czy chcesz teraz zafakturować dokument?");
    // Cancelling leaves the WZ uninvoiced but stored. The offer to open it comes after this window
    // has closed, so the two do not compete for the user.
    window("Fakturowanie dokumentu WZ").press("Anuluj");
    answerYes("Czy chcesz teraz otworzyć utworzony dokument?");

    EXPECT_TRUE(isOpen("Edycja dokumentu spichrzowego"));
}

TEST_F(Realisation, ShortagesAreListed) {
    firm.goods("DESKA").reserved(4);
    firm.service("TRANSPORT");
    // The two DESKA lines are added up: 3 + 4 = 7 are needed, 10 - 4 reserved = 6 are free, so 1
    // is missing. TRANSPORT is a service and has no stock to run short of. The list follows the
    // first appearance of the items.
    confirm(firm.document("OF").line("KANT", 2, 5).line("DESKA", 3, 20).line("TRANSPORT", 9, 1).line("DESKA", 4, 20));

    EXPECT_THAT(
        expectError("Nie można obecnie zrealizować dokumentu"),
        testing::EndsWith("Brakuje:\n- 2,00 [szt.] towaru KANT z spichrzu 01\n"
                          "- 1,00 (4,00 zarezerwowano w innych zamówieniach) [szt.] towaru DESKA z spichrzu 01"));
}

TEST_F(Realisation, EachLineOfOneItemMovesItsStock) {
    // Lines of the same item are neither merged nor dropped, not even the one with quantity 0.
    // Together they take 4 + 0 + 6 = 10, exactly the stock.
    dialogFor(firm.document("ZO").line("DESKA", 4, 20).line("DESKA", 0, 20).line("DESKA", 6, 19)).press("OK");

    EXPECT_EQ(firm.lines(declineFollowUp("WZ")).size(), 3U);
    EXPECT_EQ(firm.stockOf("DESKA"), 0);
}

TEST_F(Realisation, ARefusedLineStoresNothing) {
    firm.goods("KANT").stock(5);
    const DocumentKey order = firm.document("ZO").line("DESKA", 3, 20).line("KANT", 5, 7).reserved();

    Screen dialog = dialogFor(order);
    // With 5 pieces the order passes the check made before the dialog; 4 are too few when OK is
    // pressed. Stock therefore has to be checked again while storing.
    firm.goods("KANT").stock(4);
    dialog.press("OK");
    expectError("\"KANT\"");

    // With the goods record gone the dialog still opens, and the refusal comes with OK.
    remove(firm.goodsRow("KANT"));
    dialogFor(order).press("OK");
    expectError("\"KANT\"");

    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
    // DESKA is the first line and could have been issued on its own. Its untouched stock and
    // reservation show that the line was rolled back with the rest.
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
    EXPECT_EQ(firm.reservedOf("DESKA"), 3);
    EXPECT_FALSE(firm.header(order)[ZREALIZ]);
}

TEST_F(Realisation, ASourceThatChangesDuringTheDialogIsRefused) {
    // The realised mark, the reservation, the lines and the advances are altered one at a time, so
    // a comparison that overlooked one of them would fail here.
    const std::function<void(DocumentBuilder&)> changes[] = {
        [](DocumentBuilder& order) { order.realised(); },
        [](DocumentBuilder& order) { order.reserved(); },
        [](DocumentBuilder& order) { order.line("DESKA", 1, 20); },
        [](DocumentBuilder& order) { order.advance(5); },
    };
    for (const auto& change : changes) {
        // A fresh order per round keeps one change from hiding the effect of the next.
        auto order = firm.document("ZO").line("DESKA", 1, 20);
        Screen dialog = dialogFor(order);
        change(order);
        dialog.press("OK");
        expectError("został w międzyczasie zmieniony");
    }
    EXPECT_THAT(firm.documents("WZ"), IsEmpty());
}

TEST_F(Realisation, AdvancesBecomeNegativeLines) {
    firm.service("USLUGA");
    auto order = firm.document("ZO").line("DESKA", 5, 100);
    // The advance of 177 is the gross total of this invoice: 100 x 1.23 + 50 x 1.08 = 123 + 54.
    // Stored rates 22 and 7 are thus reckoned as 23% and 8%, and the deduction is split into one
    // net line per rate.
    addAdvance(order, 177, firm.document("FZ").line("USLUGA", 1, 100).line("USLUGA", 1, 50, {.vat = 7}));
    // No FZ with number 99 is stored, so there are no lines to split by. The sum becomes one line
    // without an invoice number: 24.60 / 1.23 = 20.
    addAdvance(order, 24.60_d, {2025, "FZ", 0, 99});

    confirm(order);
    createAdvanceItem();
    top().press("OK");

    EXPECT_THAT(linesAsText(declineFollowUp("WZ")),
                ElementsAre("DESKA: 5 x 100 @22", "Faktura zaliczkowa 1/2025: 1 x -100 @22",
                            "Faktura zaliczkowa 1/2025: 1 x -50 @7", "Faktura zaliczkowa: 1 x -20 @22"));
    // AsPaid keeps the advance as one gross sum of 177, where the document above splits it by
    // rate.
    EXPECT_EQ(advancesToDeduct(order, AdvanceAmounts::AsPaid)->amounts.at(0), (Advance{177, 22, "1/2025", today()}));

    // 50 pieces also exceed the stock, yet the error is about the advance, so advances are checked
    // before shortages.
    confirm(firm.document("ZO").line("DESKA", 50, 100).advance(10));
    expectError("Dla zaliczek do zamówienia nie zostały wprowadzone faktury zaliczkowe.");
}

TEST_F(Realisation, AFiscalReceiptIsGrossAndTakesAdvancesOffItsPrices) {
    changeSettings([](Settings& changed) { changed.lDrukarkaFiskalna = true; });
    firm.service("USLUGA");
    auto order = firm.document("ZO").line("DESKA", 2, 100);
    // The advance invoice is gross: 46 at stored rate 22 and 10 at rate 7, together 56.
    addAdvance(order, 56, firm.document("FZ").gross().line("USLUGA", 1, 46).line("USLUGA", 1, 10, {.vat = 7}));

    confirm(order);
    createAdvanceItem();
    top().choose("+", "paragon").press("OK");
    expectNotice("ceny zostaną automatycznie przeliczone na ceny brutto");
    // The order has no line at rate 7 from whose price the 10 could be taken, so that part is
    // reported and left out.
    expectNotice("Zaliczka 10,00 z faktury zaliczkowej 1/2025 nie została odliczona");
    answerNo("Czy chcesz teraz wystawić paragon?");
    answerYes("Czy chcesz teraz otworzyć utworzony dokument?");

    EXPECT_EQ(top().grid().rowCount(), 1);
    const Row receipt = firm.header(firm.documents("WZ").at(0));
    EXPECT_TRUE(receipt[LPARA] && receipt[CENA_BRT]);
    // Two pieces at 100 net are 246 gross, and less the deductible 46 that leaves 200. The advance
    // adds no line of its own, hence the single row above.
    EXPECT_EQ(receipt[WARTOSC_F], 200);
}

TEST_F(Realisation, ServicesAreInvoicedAtOnceAlsoToAnotherCustomer) {
    firm.service("MONTAZ");
    firm.customer("BETA").set(klient::NIP, "111").set(klient::NIP_KOD, "DE").set(klient::ZAPLATA, "Przelew 7 dni");
    // This issue uses up invoice number 1/2025, so the invoice made below gets 2/2025.
    firm.document("WZ").line("DESKA", 1, 20).invoiced();
    const DocumentKey proForma = firm.document("FP").line("MONTAZ", 2, 50).set(NIP, "5260001246");

    act([&] { navigation::realiseProForma(proForma); });
    window("Wybór roku").press("OK");
    answerYes("Czy chcesz teraz wystawić dokument na podstawie fakturę proformę 1/2025?");
    EXPECT_THAT(top().items("Symbol dokumentu"), ElementsAre("FA", "WZ"));
    top().type("Kontrahent", "BETA").type("Data dostawy", "15.03.2025").tick("Metoda kasowa").press("OK");
    const Row invoice = firm.header(declineFollowUp("FA"));

    // With the customer changed to BETA, name and tax number come from BETA's record and no longer
    // from the pro forma.
    EXPECT_THAT((Texts{invoice[FAKTURA], invoice[NAZWA_PEL], invoice[NIP_KOD], invoice[NIP]}),
                ElementsAre("2/2025", "Beta S.A.", "DE", "111"));
    // The typed delivery date becomes the document date, while the invoice keeps 18 March. Payment
    // within 7 days counts from the invoice date: 18 + 7 = 25 March.
    EXPECT_THAT((std::vector{invoice[DATA_FAKT], invoice[DATA_DOK], invoice[TERMIN]}),
                ElementsAre(Date(2025, 3, 18), Date(2025, 3, 15), Date(2025, 3, 25)));
    EXPECT_FALSE(invoice[FAKTURA_MP]);
    EXPECT_TRUE(firm.header(proForma)[ZREALIZ]);
}

TEST_F(Realisation, AForeignSupplierOrderValuesTheStockInZloty) {
    const DocumentKey order = firm.document("ZD").currency("EUR", 4.25_d).line("KANT", 4, 10);

    dialogFor(order).press("OK");
    const Row received = firm.lines(declineFollowUp("PZ")).at(0);

    // The line keeps its price of 10 EUR; only the stock value is converted, 10 x 4.25 = 42.5, and
    // it is also what the goods record takes over as cost and purchase price.
    EXPECT_THAT((std::vector{received[obrotyt::CENA], received[obrotyt::CENA_RZ], received[obrotyt::CENA_WAZ]}),
                ElementsAre(10, 10, 42.5_d));
    EXPECT_EQ(firm.stockOf("KANT"), 4);
    EXPECT_EQ(firm.costOf("KANT"), 42.5_d);
    EXPECT_EQ(firm.goodsRow("KANT")[towar::CENA_ZAK], 42.5_d);

    changeFirm([](CompanySettings& changed) { changed.gospodarkaSpichrzowa = false; });
    // The order is already realised, but the refusal comes first, before the question about
    // repeating and before the choice of year.
    act([&] { Realizuj::realizuj(order); });
    expectError("Nie można zrealizować zamówienia do dostawcy");
}

TEST_F(Realisation, AnotherYearClosesTheWindowsAndNumbersThere) {
    changeSettings([](Settings& changed) { changed.PreferowanaNumeracja = 1; });
    const DocumentKey offer = firm.document("OF").line("DESKA", 1, 20);
    // This window shows data of the current year. It has to be gone at the end, because realising
    // into 2026 switches the accounting year.
    openWindow("PlanSpichrzu");

    act([&] { Realizuj::realizuj(offer, 2026); });
    answerYes("Czy chcesz teraz zrealizować dokument OF");
    // The proposed date has to lie in the target year, so it is the first day of 2026.
    EXPECT_EQ(top().value("Data dokumentu"), "01.01.2026");
    top().press("OK");

    EXPECT_EQ(declineFollowUp("WZ"), (DocumentKey{2026, "WZ", 1, 1}));
    EXPECT_EQ(RokKsiegowy(), 2026);
    EXPECT_THAT(openWindows(), IsEmpty());
}

// Assigns the internet order to BETA and knows just one product. The empty result for the other
// one makes the program ask the user to pick an item.
struct Shop : ECommerceZamowienie {
    std::string kontrahent(const ZamowienieInternetowe&) override { return "BETA"; }
    std::optional<GoodsKey> znajdzTowar(const ZamowienieInternetowe::Product& product) override {
        return product.cName == "Deska dębowa" ? std::optional<GoodsKey>(Item("DESKA")) : std::nullopt;
    }
};

TEST_F(Realisation, AnInternetOrderIsSoldGrossToItsBuyer) {
    firm.goods("KANT").stock(5).vat(3);
    Shop shop;
    // Declared after shop and therefore destroyed before it, so the registration ends while the
    // object still exists.
    const SuppliedExtension supplied(shop);
    const ZamowienieInternetowe order{
        .nOrderId = 77,
        .oBillingAddress = {.cLastName = "Nowak",
                            .cFirstName = "Jan",
                            .cCity = "Ełk",
                            .cTaxIdentificationNumber = "123"},
        .aProducts = {{"Deska dębowa", "8%", 2, 54}, {"Kantówka", "", 1, 21}},
    };

    act([&] { Realizuj::realizuj(order); });
    answerYes("Czy chcesz teraz zrealizować zamówienie internetowe Internet 77?");
    EXPECT_TRUE(top().has("Nie można odnaleźć pozycji w kartotece towarów dla \"Kantówka\", wskaż pozycję:"));
    top().grid().select("Indeks", "KANT").activate();
    window("Wystawianie dokumentu").press("OK");
    const DocumentKey made = declineFollowUp("WZ");

    // "8%" is stored as rate 7. The product without a rate takes the 3 of the goods record picked
    // for it.
    EXPECT_THAT(linesAsText(made), ElementsAre("Deska dębowa: 2 x 54 @7", "Kantówka: 1 x 21 @3"));
    const Row issue = firm.header(made);
    // The short name is that of the customer the extension returned; full name, city and tax
    // number come from the billing address.
    EXPECT_THAT((Texts{issue[NAZWA_SKR], issue[NAZWA_PEL], issue[MIASTO], issue[NIP]}),
                ElementsAre("BETA", "Nowak Jan", "Ełk", "123"));
    // The prices are gross, so the net value is 108 / 1.08 + 21 / 1.05 = 100 + 20 = 120.
    EXPECT_EQ(issue[WARTOSC_D], 120);
}

TEST_F(Realisation, AProFormaTakesAnotherKeyWhenThatOfItsNumberIsTaken) {
    const DocumentKey order = firm.document("ZO").line("DESKA", 1, 20);
    // Key number and invoice number run apart here: key 2 bears invoice number 1/2025. The next
    // invoice number is 2/2025, but key 2 is taken, so the new document gets key 3.
    firm.document("FP").number(2).invoiced("1/2025");

    const DocumentKey made = storeDraft({headerFrom(firm.header(order)), draftLinesOf(order), numberAsProForma});

    EXPECT_EQ(made.number, 3);
    EXPECT_EQ(firm.header(made)[FAKTURA], "2/2025");
    // A pro forma moves no stock, although its lines come from an order for goods.
    EXPECT_EQ(firm.stockOf("DESKA"), 10);
}

}  // namespace
}  // namespace sp::test
