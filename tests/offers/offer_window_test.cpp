/*
 * Drives the offer window from a new document to its deletion: typing the header, picking or
 * scanning goods, editing the header again, previewing and deleting. New offers are opened by
 * window name, stored ones through edit with an entry mode and a key. After each step the tests
 * compare what the window shows with the stored header and lines.
 */
#include "offers/offer_window.h"

#include "support/firm.h"

namespace sp::test {
namespace {

// The key the first new offer gets under yearly numbering, where the month is 0.
const DocumentKey firstOffer{2025, "OF", 0, 1};

class OfferWindow : public FirmTest {
protected:
    // The tests' sums rest on these values: 3 in stock and net prices of 20 and 18.
    OfferWindow() { firm.goods("DESKA").stock(3).price(20).price(18, 2).cost(12); }

    static Screen edit(const DocumentKey& key, EntryMode mode = EntryMode::Edit) {
        act([=] { open<NowaOferta>(EntryRequest{mode, key}); });
        return top();
    }
};

TEST_F(OfferWindow, AGrossOfferIsPricedWithVatAndStoredWithItsFirstLine) {
    changeSettings([](Settings& all) { all.SpichrzDomyslnaIloscTowaruNaDokumencie = 5; });
    Screen offer = openWindow("NowaOferta").type("Kontrahent", "ALFA").tick("W cenach brutto");
    // An empty due date is refused before the goods picker opens, so nothing is stored yet and the
    // customer's NIP can still be edited.
    offer.type("Numer zapytania kontrahenta", "Z/3").type("Termin realizacji", "").key(Key::F2);
    expectError("Termin realizacji oferty nie może być wcześniejszy od daty oferty.");
    EXPECT_TRUE(offer.enabled("NIP"));

    offer.key(Key::F2);
    GridProbe goods = window("Wybierz towar").grid();
    // The gross setting reaches the picker as well: 20 × 1.23 = 24.60.
    EXPECT_EQ(goods.cell(0, "Cena sprzedaży 1"), "24,60");
    goods.activate();
    Screen line = window("Podaj cenę oraz ilość").press("Ceny sprzedaży");
    top().press("Wybierz: Cena sprzedaży 2");
    EXPECT_EQ(line.value("Cena sprzedaży brutto"), "22,14");
    // The default quantity is 5, but only 3 are in stock, so 3 is proposed.
    EXPECT_EQ(line.value("Ilość"), "3,000");
    line.press("OK");

    // The header is stored in net, 3 × 18 = 54, while the window shows 3 × 22.14 = 66.42 gross.
    EXPECT_EQ(firm.header(firstOffer)[ofertad::WARTOSC_D], 54);
    EXPECT_EQ(firm.header(firstOffer)[ofertad::NR_ZAM_K], "Z/3");
    EXPECT_EQ(offer.value("Brutto"), "66,42");
    EXPECT_FALSE(offer.enabled("NIP"));
    EXPECT_TRUE(offer.enabled("Termin realizacji"));
}

TEST_F(OfferWindow, ChoosingInAnEmptyPickerTouchesNoLine) {
    const DocumentKey key = firm.document("OF").line("DESKA", 2, 20);
    // DESKA is not in warehouse 02, so the picker opens empty; "Wybierz" then only leads back to
    // the offer.
    firm.warehouse("02").current();
    Screen offer = edit(key).key(Key::F2);
    window("Wybierz towar").press("Wybierz");
    EXPECT_EQ(top().title(), offer.title());
    EXPECT_EQ(linesOf(key).sum(ofertat::ILOSC), 2);
}

TEST_F(OfferWindow, AScannedCodeBringsItsQuantity) {
    firm.goods("DESKA").barcode("2912345000004");
    // Both codes begin with 2912345; the digits 01250 that follow in the scanned one give a
    // quantity of 1.250, and 1.250 × 20 = 25.
    openWindow("NowaOferta").type("Kontrahent", "ALFA").scan("2912345012502");
    window("Podaj cenę oraz ilość").press("OK");
    EXPECT_EQ(firm.header(firstOffer)[ofertad::WARTOSC_D], 25);
}

TEST_F(OfferWindow, AChangeOfTheMonthAloneIsAskedAboutAndMovesTheLines) {
    changeSettings([](Settings& all) { all.PreferowanaNumeracja = 1; });
    Screen offer = edit(firm.document("OF").number(4, 3).line("DESKA", 2, 20)).press("Edytuj nagłówek");
    Screen editor = window("Edycja nagłówka oferty").type("Data dokumentu", "31.12.2024").press("OK");
    expectError("Dokument może być wystawiony jedynie w roku 2025");
    // Anuluj asks about saving when something has changed, and here a different month is enough.
    // Saving moves the key from month 3 to month 2, and the lines have to follow it.
    editor.type("Data dokumentu", "18.03.2025").type("Numer dokumentu/Miesiąc", "2").press("Anuluj");
    answerYes("Czy zapisać zmiany?");

    EXPECT_EQ(firm.lines({2025, "OF", 2, 4}).size(), 1);
    EXPECT_EQ(offer.value("Numer dokumentu/Miesiąc"), "2");
    EXPECT_EQ(offer.value("Netto"), "40,00");
}

TEST_F(OfferWindow, DeletingAsksTwiceAndClosesWhateverTheAnswer) {
    const DocumentKey key = firm.document("OF").line("DESKA", 2, 20);
    Screen offer = edit(key).press("Usuń dok.");
    answerNo("Czy naprawdę chcesz usunąć dokument?");
    EXPECT_FALSE(offer.isOpen());

    // The first round closed the window but kept the document, so it can be opened again. Now both
    // questions are answered with yes, and only then is it gone.
    edit(key).press("Usuń dok.");
    answerYes("Czy naprawdę chcesz usunąć dokument?");
    answerYes("Czy chcesz teraz usunąć ofertę");
    EXPECT_FALSE(findHeader(key));
}

TEST_F(OfferWindow, ARealisedOfferCanOnlyBePreviewed) {
    const DocumentKey key = firm.document("OF").line("DESKA", 2, 20).realised();
    act([=] { open<NowaOferta>(EntryRequest{EntryMode::Edit, key}); });
    expectError("Nie można edytować zrealizowanej oferty.");

    Screen offer = edit(key, EntryMode::Preview);
    EXPECT_TRUE(offer.focused("OK"));
    EXPECT_FALSE(offer.has("Edytuj nagłówek"));
    // F5 still works in a preview: it puts another window on top.
    offer.key(Key::F5);
    EXPECT_NE(top().title(), offer.title());
}

}  // namespace
}  // namespace sp::test
