/*
 * Drives the picker windows and the price pop-up through a simulated screen. A test opens one
 * inside act, works it with keys, buttons or grid rows, and then reads the choice from a local
 * variable. The choice arrives either as a return value, once the picker has closed, or through a
 * callback that captures the local by reference, so the variable is declared before the window
 * opens.
 */
#include "lines/pickers.h"

#include "data/ledger_tables.h"
#include "lines/preferred_price.h"
#include "navigation/goods.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

using Pickers = FirmTest;

TEST_F(Pickers, WithoutACallbackAPickerWaitsForTheChoice) {
    // A start value that is neither a customer nor nullopt shows that act comes back while the
    // assignment is still pending.
    std::optional<std::string> chosen = "waiting";
    act([&] { chosen = WybierzPozycje().wybierzKontrahenta(); });
    EXPECT_EQ(chosen, "waiting");
    EXPECT_EQ(window("Wybierz kontrahenta").screenshot("picker-customer").grid().current("Preferowana cena"),
              "Cena sprzedaży 1");
    top().grid().select("Nazwa skrócona", "BETA").activate();
    EXPECT_EQ(chosen, "BETA");

    act([&] { chosen = WybierzPozycje().wybierzGrupeKontrahentow(); });
    // OK with no group selected leaves the picker open, so Anuluj can still be pressed and turns
    // the earlier BETA into nullopt.
    window("Wybierz grupę kontrahentów").press("OK").press("Anuluj");
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(Pickers, GoodsWithoutStockAreListedOnRequest) {
    firm.goods("DESKA").stock(1);
    firm.goods("KANT");
    firm.service("TRANSPORT");
    GoodsKey chosen;
    const auto take = [&](const GoodsKey& goods) { chosen = goods; };

    act([&] { WybierzPozycje{.cTekst = "Wskaż towar dla pozycji „Kantówka”"}.wybierzTowar(take); });
    // KANT is left out for want of stock, while the service is listed without any; F8 then brings
    // KANT in.
    EXPECT_THAT(top().screenshot("picker-goods-prompt").grid().column("Indeks"), ElementsAre("DESKA", "TRANSPORT"));
    top().key(Key::F8).grid().select("Indeks", "KANT");
    top().key(Key::F2);
    EXPECT_EQ(chosen, Item("KANT"));

    act([&] { navigation::pickGoods(true, take); });
    EXPECT_EQ(top().title(), "Wybierz towar [Spichrz 01 Główny - wszystkie pozycje]");
    EXPECT_THAT(top().grid().column("Nazwa usługi"), ElementsAre("TRANSPORT"));
    EXPECT_FALSE(top().has("Wszystko"));
}

TEST_F(Pickers, InvoicesOfOneSymbolAreListedByYearOnFiles) {
    const DocumentKey old = firm.document("FZ").on({2024, 5, 1}).line("ZALICZKA", 1, 100);
    firm.document("FZ").line("ZALICZKA", 1, 200);
    firm.document("FZ").line("ZALICZKA", 1, 300);
    firm.document("FA").line("TRANSPORT", 1, 400);
    DocumentKey chosen;
    act([&] {
        WybierzPozycje().wybierzFakture([&](const Row& header) { chosen = DocumentKey::of(header); },
                                        "Wybierz fakturę zaliczkową", "FZ");
    });
    auto picker = window("Wybierz fakturę zaliczkową").screenshot("picker-invoice");

    EXPECT_EQ(picker.grid().current("Wartość brutto"), "369,00");
    // An SQL table lists both years, three FZ invoices in all; otherwise only the two of 2025 show
    // and 2024 has to be chosen first.
    EXPECT_EQ(picker.grid().rowCount(), xdlIsSqlTable() ? 3 : 2);
    if (!xdlIsSqlTable()) picker.choose("Rok", "2024");
    picker.grid().select(0).activate();
    EXPECT_EQ(chosen, old);
}

TEST_F(Pickers, SettlementsCanBeNarrowedToACustomer) {
    for (const std::string customer : {"ALFA", "BETA"}) {
        Row settlement(rozrach::table);
        settlement[rozrach::NAZWA_SKR] = customer;
        settlement[rozrach::NUMER_DOK] = "1/" + customer;
        append(settlement);
    }
    std::string chosen;
    act([&] {
        WybierzPozycje().wybierzRozrachunek(
            [&](const std::string& number, const std::string& customer) { chosen = number + " " + customer; }, "BETA");
    });
    // F2 takes the current row with nothing selected by hand, so the filter has to leave BETA's
    // settlement there.
    window("Wybierz dokument").screenshot("picker-settlement").key(Key::F2);

    EXPECT_EQ(chosen, "1/BETA BETA");
}

TEST_F(Pickers, ThePricePopUpOffersTheCustomersPricesOnTheDocumentsBasis) {
    const GoodsKey goods = firm.goods("DESKA").price(100).price(17.30_d, 2).priceFor("ALFA", 90);
    Decimal chosen;
    act([&] {
        const auto editor = open<OknoModalne>("Pozycja", Size{300, 80});
        auto& field = editor->form().place("Cena", 10, editor->form().make<PoleZlotowki>(), {100, 50, 100});
        // The captured field is itself a reference, so the capture binds to the widget and stays
        // valid after the enclosing lambda has returned.
        const auto popUp = [&field, &goods, &chosen] {
            open<WyborCenyPreferowanej>(field, WyborCenyPreferowanej::Line{"ALFA", goods, true, vat_code::standard},
                                        [&chosen](Decimal price) { chosen = price; });
        };
        editor->addButtons({{"Ceny", Icon::List, Key::None, popUp}});
    });
    top().press("Ceny");
    // ALFA's own 90 replaces the general 100 and is shown gross: 90 × 1.23 = 110.70. Price 2 comes
    // from 17.30 × 1.23 = 21.279, rounded to 21.28.
    EXPECT_EQ(top().screenshot("price-pop-up").value("Cena sprzedaży 1"), "110,70");
    top().key(Key::Enter);
    EXPECT_EQ(chosen, 110.70_d);

    window("Pozycja").press("Ceny");
    top().press("Wybierz: Cena sprzedaży 2");
    EXPECT_EQ(chosen, 21.28_d);
    EXPECT_TRUE(top().focused("Cena"));
}

}  // namespace
}  // namespace sp::test
