/*
 * Exercises the offer list: changing state, cloning, deleting, the pane of lines, and making a pro
 * forma or an order from an offer. The fixture stores one gross offer for ALFA before each test.
 * derive then walks through the button, the choice of year and the confirmation, and the test
 * answers what follows in order: first the notice about deleted goods, if there is one, then the
 * question about opening the new document. The results are read back from the stored rows.
 */
#include "support/firm.h"

namespace sp::test {
namespace {

using namespace ofertad;

class OfferRegister : public FirmTest {
protected:
    // Stops before the question about opening the new document, because a notice may come first
    // and the answer differs between tests.
    static void derive(std::string_view button, const std::string& year = "2025") {
        openWindow("PlanOfert").press(button);
        window("Wybór roku").choose("Rok", year).press("OK");
        answerYes("dla oferty OF");
    }

    /// Worth 200.00 net.
    DocumentBuilder offer = firm.document("OF")
                                .gross()
                                .due({2025, 4, 1})
                                .set(NR_ZAM_K, "pytanie 1")
                                .set(UWAGI, "Z dowozem")
                                .line("STARA", 1, 123)
                                .line("DESKA", 2, 123, {.discount = 50});
};

TEST_F(OfferRegister, ARealisedOfferCanOnlyBeReopenedClonedOrDeleted) {
    Screen list = openWindow("PlanOfert").press("Zmień stan");
    answerYes("zmienić stan realizacji oferty " + offer.key().fullNumber() + " dla kontrahenta ALFA?");
    EXPECT_EQ(list.grid().current("Zrealizowano"), "x");
    for (const char* button : {"Pro forma", "Zamówienie"}) {
        list.press(button);
        expectError("dla kontrahenta ALFA została już zrealizowana.");
    }
    list.press("Nagłówek");
    expectError("Nie można edytować nagłówka zrealizowanej oferty.");

    list.press("Klonuj");
    window("Klonowanie oferty").type("Kontrahent", "BETA").press("OK");
    // The clone is the second offer. It takes the lines' value but not the realised state.
    const Row copy = firm.header(firm.documents("OF").at(1));
    EXPECT_EQ(copy[WARTOSC_D], 200);
    EXPECT_EQ(copy[NAZWA_SKR], "BETA");
    EXPECT_FALSE(copy[ZREALIZ]);

    // The original is selected again before the delete; afterwards the pane shows the two lines of
    // the clone.
    list.grid().select(0);
    list.key(Key::F8);
    answerYes("usunąć ofertę");
    EXPECT_FALSE(findHeader(offer) || linesOf(offer).exists());
    EXPECT_EQ(list.grid(1).rowCount(), 2);
}

TEST_F(OfferRegister, TheLinesPaneNeverStandsEmpty) {
    // This offer is the current one when the list opens, so the pane shows a single blank row
    // numbered 1 and, as the offer is not gross, net headings.
    firm.document("OF");
    Screen list = openWindow("PlanOfert").screenshot("Oferta bez pozycji");
    GridProbe lines = list.grid(1);
    EXPECT_EQ(lines.column("Lp"), Texts{"1"});
    EXPECT_EQ(lines.column("Indeks"), Texts{""});
    EXPECT_THAT(lines.headings(), testing::IsSupersetOf({"Cena netto", "Cena netto po rabacie", "Wartość netto"}));

    list.grid().select(0);
    EXPECT_EQ(lines.column("Lp"), (Texts{"1", "2"}));
    EXPECT_THAT(lines.headings(), testing::Contains("Wartość brutto"));

    // F8 deletes both offers one after the other; with no offer left the pane still keeps its
    // blank row.
    for (int left = 2; left > 0; --left) {
        list.key(Key::F8);
        answerYes("usunąć ofertę");
    }
    EXPECT_EQ(list.grid().rowCount(), 0);
    EXPECT_EQ(lines.column("Lp"), Texts{"1"});
    EXPECT_EQ(lines.column("Nazwa"), Texts{""});
}

TEST_F(OfferRegister, AProFormaNamesDeletedGoodsAndAvoidsATakenKey) {
    // The offer line for STARA stays although the goods are gone, so the new document has to do
    // without it and a notice names it.
    remove(firm.goodsRow("STARA"));
    const DocumentKey taken = firm.document("FP").invoiced("bez numeru");
    derive("Pro forma");
    expectNotice("STARA");
    answerNo("otworzyć utworzony dokument");

    const Row made = firm.header(firm.documents("FP").at(1));
    // "bez numeru" is not a number of the series, so the invoice number starts at 1, while the
    // document itself needs a key other than the taken one.
    EXPECT_EQ(made[obrotyd::FAKTURA], "1/2025");
    EXPECT_EQ(made[obrotyd::WARTOSC_F], 123);
    EXPECT_EQ(made[obrotyd::STAN], posting_state::notPosted);
    EXPECT_EQ(made[obrotyd::OPIS], "Z dowozem");
    EXPECT_EQ(made[NR_ZAM_K], "");
    EXPECT_TRUE(firm.lines(taken).empty());
    EXPECT_FALSE(offer.row()[ZREALIZ]);
}

TEST_F(OfferRegister, AnOrderIsMadeInTheChosenYearAndOpened) {
    // The accounting year and today's date differ, so the result shows that the chosen year
    // decides the key and, as today lies in that year, today becomes the document date.
    ZmianaRokuKsiegowego(2025);
    setToday(Date(2026, 1, 5));
    derive("Zamówienie", "2026");
    answerYes("otworzyć utworzony dokument ZO");

    EXPECT_FALSE(isOpen("Zestawienie ofert"));
    EXPECT_EQ(top().grid().column("Indeks"), (Texts{"STARA", "DESKA"}));
    const Row order = firm.header({2026, "ZO", 0, 1});
    EXPECT_EQ(order[DATA_DOK], Date(2026, 1, 5));
    // The due date is copied as it stands, even though it is now earlier than the order's date.
    EXPECT_EQ(order[TERMIN], Date(2025, 4, 1));
    EXPECT_EQ(order[WARTOSC_D], 200);
    EXPECT_EQ(order[UWAGI], "Z dowozem");
}

TEST_F(OfferRegister, AnOrderGoesIntoANextYearThatHoldsNothingButAnOrder) {
    firm.document("ZO").on({2026, 2, 1});
    derive("Zamówienie", "2026");
    answerNo("otworzyć utworzony dokument ZO");

    // The accounting year moves to 2026 although the new order is not opened. Today lies outside
    // that year, so the order is dated 1 January.
    EXPECT_EQ(RokKsiegowy(), 2026);
    EXPECT_EQ(firm.header({2026, "ZO", 0, 2})[DATA_DOK], Date(2026, 1, 1));
}

TEST_F(OfferRegister, AnOrderLeavesOutDeletedGoodsAndNamesThem) {
    remove(firm.goodsRow("STARA"));
    derive("Zamówienie");
    expectNotice("STARA");
    answerNo("otworzyć utworzony dokument ZO");

    const DocumentKey made = firm.documents("ZO").at(0);
    ASSERT_EQ(firm.lines(made).size(), 1);
    EXPECT_EQ(firm.lines(made).at(0)[zamowt::INDEX], "DESKA");
    // Only DESKA's 100 net is left of the offer's 200.
    EXPECT_EQ(firm.header(made)[WARTOSC_D], 100);
}

TEST_F(OfferRegister, AnOfferInEuroKeepsItsCurrencyPricesAndDiscountsInBothDocuments) {
    offer.currency("EUR", 4.3_d);
    remove(firm.goodsRow("STARA"));
    // Stock and reservation get known values here, so the checks at the end can show that neither
    // document moves goods or reserves them.
    firm.goods("DESKA").stock(5).reserved(1);
    derive("Pro forma");
    expectNotice("STARA");
    answerNo("otworzyć utworzony dokument");
    derive("Zamówienie");
    expectNotice("STARA");
    answerNo("otworzyć utworzony dokument ZO");

    const DocumentKey proForma = firm.documents("FP").at(0);
    const DocumentKey order = firm.documents("ZO").at(0);
    for (const DocumentKey& made : {proForma, order}) {
        const Row header = firm.header(made);
        EXPECT_EQ(header[WALUTA], "EUR") << made.fullNumber();
        EXPECT_EQ(header[KURS], 4.3_d) << made.fullNumber();
        EXPECT_TRUE(header[CENA_BRT]) << made.fullNumber();
        EXPECT_EQ(header[TERMIN], Date(2025, 4, 1)) << made.fullNumber();
        // Amounts stay in euro: DESKA is still 100, not the 430 that the rate of 4.3 would make of
        // it.
        EXPECT_EQ(header[WARTOSC_D], 100) << made.fullNumber();
    }
    EXPECT_EQ(firm.header(proForma)[obrotyd::WARTOSC_F], 123);
    // Price and discount are carried over separately; the price is not reduced to 61.50.
    EXPECT_EQ(firm.lines(proForma).at(0)[line::CENA], 123);
    EXPECT_EQ(firm.lines(proForma).at(0)[line::RABAT], 50);
    EXPECT_EQ(firm.lines(order).at(0)[zamowt::CENA], 123);
    EXPECT_EQ(firm.lines(order).at(0)[zamowt::ILOSC], 2);
    EXPECT_FALSE(firm.header(order)[zamowd::ZAREZERW] || firm.header(order)[zamowd::ZREALIZ]);
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    EXPECT_EQ(firm.reservedOf("DESKA"), 1);
    EXPECT_FALSE(offer.row()[ZREALIZ]);
}

TEST_F(OfferRegister, AOneOffCustomerKeepsTheNameTypedOnTheOffer) {
    // For a customer with this flag the name typed on the offer, not the one in the customer's
    // record, has to reach the order.
    firm.customer("ALFA").set(klient::INCYDENT, true);
    offer.set(NAZWA_PEL, "Jan Kowalski");
    derive("Zamówienie");
    answerNo("otworzyć");

    EXPECT_EQ(firm.header(firm.documents("ZO").at(0))[NAZWA_PEL], "Jan Kowalski");
}

}  // namespace
}  // namespace sp::test
