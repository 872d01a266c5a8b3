/*
 * Drives the goods picker through its window. The fixture fills a small firm with goods, services
 * and a second warehouse, and prepares a setup whose callbacks write what the picker reports into
 * one event list. A test adjusts the setup or the options first, opens the picker afterwards, and
 * then reads rows, cells and colours from the grid or checks the events. One test opens the picker
 * from the entry windows instead, to see which of them ask for coloured prices.
 */
#include "lines/goods_picker.h"

#include "support/entry_driver.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using enum PickerColumn;

class GoodsPicker : public FirmTest {
protected:
    GoodsPicker() {
        // More is reserved than is in stock: 5 less 8 would be -3, yet the grid shows 0,000, and
        // the available-only list still holds DESKA because it has stock.
        firm.goods("DESKA").name("Sosna").stock(5).reserved(8).price(100).cost(43);
        firm.goods("KANT").name("Buk").price(10);
        firm.service("TRANSPORT").price(50);
        firm.warehouse("02").name("Usługi").kind(warehouse_kind::services);
        firm.service({"02", "MONTAŻ"});

        // The layout key is the running test's name, so pickers opened one after another in a test
        // share it while other tests of this fixture use their own. Both callbacks capture the
        // fixture and append to its events in the order they fire.
        setup = {
            .layoutKey = testing::UnitTest::GetInstance()->current_test_info()->name(),
            .symbol = "WZ",
            .marksIndividualPrices = true,
            .columns = {Index, Name, SalePrice, PurchasePrice, Available, Unit, Reserved, Ean, Vat},
            .buttons = {PickerButton::New, PickerButton::Clone, PickerButton::Edit, PickerButton::Turnover,
                        PickerButton::Search, PickerButton::All, PickerButton::Reservations, PickerButton::Warehouse},
            .chosen = [this](const GoodsKey& goods) { events.push_back(goods.index); },
            .cancelled = [this] { events.emplace_back("cancelled"); },
        };
    }

    Screen pick() {
        act([&] { open<OknoWyboruTowaru>(setup); });
        return window("Wybierz");
    }

    GoodsPickerSetup setup;
    Texts events;
};

// F8 narrows the list to what is available. Under WZ only KANT, which has no stock, drops out and
// the service stays; RW and PW list no services at all; PR lists TRANSPORT at first but loses it
// with F8.
TEST_F(GoodsPicker, ListsWhatSuitsTheDocument) {
    const struct {
        Symbol symbol;
        bool servicesOnly;
        Texts everything;
        Texts available;
    } cases[] = {
        {"WZ", false, {"DESKA", "KANT", "TRANSPORT"}, {"DESKA", "TRANSPORT"}},
        {"RW", false, {"DESKA", "KANT"}, {"DESKA"}},
        {"PW", false, {"DESKA", "KANT"}, {"DESKA"}},
        {"PR", false, {"DESKA", "KANT", "TRANSPORT"}, {"DESKA"}},
        {"FA", true, {"TRANSPORT"}, {"TRANSPORT"}},
    };
    for (const auto& one : cases) {
        setup.symbol = one.symbol;
        setup.servicesOnly = one.servicesOnly;
        auto picker = pick();
        EXPECT_EQ(picker.grid().column("Indeks"), one.everything) << one.symbol;
        EXPECT_EQ(picker.key(Key::F8).grid().column("Indeks"), one.available) << one.symbol;
        // The second F8 returns to the full list before F10 closes, so no case depends on whether
        // the switch outlives its picker.
        picker.key(Key::F8).key(Key::F10);
    }
}

TEST_F(GoodsPicker, RemembersTheSwitchTheSortAndTheLastChoice) {
    changeOptions([](Options& options) { options.ZapamietajPozycjeWyboruTowaru = true; });
    pick().key(Key::F8).grid().sortBy("Nazwa").select("Indeks", "TRANSPORT").activate();
    EXPECT_THAT(events, ElementsAre("TRANSPORT"));
    EXPECT_EQ(OknoWyboruTowaru::oInstance(), nullptr);

    auto picker = pick();
    EXPECT_NE(OknoWyboruTowaru::oInstance(), nullptr);
    EXPECT_EQ(picker.title(), "Wybierz towar bądź usługę [Spichrz 01 Główny - tylko dostępne pozycje]");
    EXPECT_EQ(picker.grid().current("Indeks"), "TRANSPORT");
    // The first picker left the switch on, so F8 widens the list here. By name KANT (Buk) comes
    // before DESKA (Sosna); by index the two would stand the other way round.
    EXPECT_THAT(picker.key(Key::F8).grid().column("Indeks"), ElementsAre("KANT", "DESKA", "TRANSPORT"));
}

TEST_F(GoodsPicker, ShowsTheCustomersPricesOnTheDocumentsTerms) {
    changeOptions([](Options& options) { options.WyroznijCenyIndywidualne = true; });
    firm.goods("DESKA").priceFor("ALFA", 86);
    firm.goods("KANT").priceFor("ALFA", 10, price_change::percent);
    // DESKA costs ALFA 86 instead of 100: 86 / 4.3 is 20.00 EUR, and 23% VAT makes it 24,60. The
    // purchase price is only converted: 43 / 4.3 gives 10,00.
    setup.prices = {.customer = "ALFA", .currency = "EUR", .rate = 4.3_d, .saleGross = true};
    auto grid = pick().grid();

    EXPECT_EQ(grid.cell(0, "Cena sprzedaży 1"), "24,60");
    EXPECT_EQ(grid.cell(0, "Cena"), "10,00");
    EXPECT_THAT(grid.column("Dostępny stan"), ElementsAre("0,000", "0,000", "Usługa"));
    // Row 0 is cheaper for this customer than the list price, row 1 is 10% dearer, and the service
    // in row 2 has no price of its own and so no colour.
    EXPECT_EQ(grid.background(0), (Color{128, 128, 255}));
    EXPECT_EQ(grid.background(1), (Color{255, 128, 128}));
    EXPECT_EQ(grid.background(2), std::nullopt);
}

TEST_F(GoodsPicker, WithoutTheOptionOnlyAServerShowsEveryoneTheListPrice) {
    firm.goods("DESKA").priceFor("ALFA", 86);
    setup.prices = {.customer = "ALFA"};
    auto grid = pick().grid();

    // With the option off the result depends on the storage: SQL tables give the list price, other
    // tables ALFA's own. Neither colours the row.
    EXPECT_EQ(grid.cell(0, "Cena sprzedaży 1"), xdlIsSqlTable() ? "100,00" : "86,00");
    EXPECT_EQ(grid.background(0), std::nullopt);
}

TEST_F(GoodsPicker, TheEntryWindowsMarkOwnPricesOnlyWhenTheOptionsAskForIt) {
    firm.goods("DESKA").priceFor("ALFA", 86);
    // With stock of its own KANT would also appear in a list narrowed to available goods, so both
    // rows can be checked either way.
    firm.goods("KANT").stock(3).priceFor("ALFA", 10, price_change::percent);
    const auto invoice = [](const char* className) {
        return openWindow(className).type("Kontrahent", "ALFA").type("Forma płatności", "Przelew 14 dni");
    };
    const auto order = [](const char* symbol) {
        return openWindow("NoweZamowienie").choose("Symbol", symbol).type("Kontrahent", "ALFA");
    };
    const struct {
        const char* name;
        std::function<void()> openPicker;
        bool marks;
    } windows[] = {
        {"WZ", [] { newDocument("WZ").press("Dodaj"); }, true},
        {"ZO", [&] { order("ZO").key(Key::F2); }, true},
        {"RR", [&] { invoice("FakturaRR").press("Dodaj"); }, true},
        {"FP", [&] { invoice("FakturaProForma").press("Dodaj"); }, true},
        {"OF", [] { openWindow("NowaOferta").type("Kontrahent", "ALFA").key(Key::F2); }, true},
        {"PZ", [] { newDocument("PZ").press("Dodaj"); }, false},
        {"ZD", [&] { order("ZD").key(Key::F2); }, false},
    };
    const std::optional<Color> none;
    const struct {
        bool marked;
        bool colourless;
        std::optional<Color> cheaper;
        std::optional<Color> dearer;
    } cases[] = {
        {false, false, none, none},
        {true, false, Color{128, 128, 255}, Color{255, 128, 128}},
        {true, true, none, none},
    };
    // Each option set is tried on every window. A colour needs WyroznijCenyIndywidualne on and
    // tabelaBezKoloru off; PZ and ZD stay plain under all three sets.
    for (const auto& one : cases) {
        changeOptions([&](Options& options) {
            options.WyroznijCenyIndywidualne = one.marked;
            options.tabelaBezKoloru = one.colourless;
        });
        for (const auto& entry : windows) {
            entry.openPicker();
            Screen picker = window("Wybierz");
            const GridProbe grid = picker.grid();
            const Texts rows = grid.column("Indeks");
            ASSERT_THAT(rows, IsSupersetOf({"DESKA", "KANT"})) << entry.name;
            const auto colourOf = [&](const std::string& index) {
                // The row number is the position of the index in the column just read. The
                // assertion above guarantees a hit; without it a missing index would give a row
                // past the end.
                return grid.background(static_cast<int>(std::ranges::find(rows, index) - rows.begin()));
            };
            const std::string when =
                std::string(entry.name) + (one.marked ? " marked" : "") + (one.colourless ? " colourless" : "");
            EXPECT_EQ(colourOf("DESKA"), entry.marks ? one.cheaper : none) << when;
            EXPECT_EQ(colourOf("KANT"), entry.marks ? one.dearer : none) << when;
            picker.key(Key::F10);
            // The entry window under the picker has to go too, or the next round would start on
            // top of it.
            top().close();
        }
    }
}

TEST_F(GoodsPicker, FollowsTheWarehouse) {
    auto picker = pick().key(Key::F9);
    top().grid().select("Spichrz", "02").activate();

    EXPECT_THAT(picker.grid().column("Indeks"), ElementsAre("MONTAŻ"));
    EXPECT_THAT(picker.grid().headings(), Not(Contains("Dostępny stan")));

    setup.symbol = "RW";
    picker.close();
    // The first cancellation comes from closing the picker, the second from pressing the choose
    // button: no item is handed over, as RW lists no services and warehouse 02 holds nothing else.
    EXPECT_FALSE(pick().press("Wybierz").isOpen());
    EXPECT_THAT(events, ElementsAre("cancelled", "cancelled"));
}

TEST_F(GoodsPicker, AnItemMadeOnTheSpotIsReadyToBeChosen) {
    setup.symbol = "FA";
    setup.servicesOnly = true;
    // With services only, TRANSPORT is the single row, so it is the one cloned. The copy takes
    // over its price of 50 and becomes the current row, which F4 then edits and F2 chooses.
    auto picker = pick().press("Klonuj");
    window("Klonowanie usługi").type("Indeks", "WYWÓZ").type("Nazwa", "Wywóz").press("OK");
    EXPECT_EQ(picker.grid().current("Cena sprzedaży 1"), "50,00");

    picker.key(Key::F4);
    window("Edycja danych usługi").type("Nazwa", "Wywóz trocin").press("OK");
    EXPECT_EQ(picker.grid().current("Nazwa"), "Wywóz trocin");
    picker.key(Key::F2);
    EXPECT_THAT(events, ElementsAre("WYWÓZ"));
}

TEST_F(GoodsPicker, HandsAScanToItsOwnerAfterClosing) {
    EXPECT_TRUE(pick().scan("5901234123457").isOpen());
    top().close();

    // The callback looks for a living picker at the moment it is called, so the event is the code
    // itself only if the window was already gone. Without a callback, as above, a scan leaves the
    // picker open.
    setup.scanned = [this](const std::string& code) { events = {OknoWyboruTowaru::oInstance() ? "open" : code}; };
    pick().scan("5901234123457");
    EXPECT_THAT(events, ElementsAre("5901234123457"));
}

}  // namespace
}  // namespace sp::test
