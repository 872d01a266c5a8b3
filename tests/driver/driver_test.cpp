/*
 * Tries the test driver on windows made for the purpose. A test opens a window inside act(), works
 * it through a Screen by labels and captions, and compares what the window's fields hold with what
 * the driver reads from the screen. Other tests make steps fail on purpose, collect the messages
 * with failuresOf, and check that the teardown leaves no window or waiting dialog behind. The last
 * test checks the documents that the firm helper builds.
 */
#include <gtest/gtest-spi.h>

#include "platform/ui/filter.h"
#include "platform/ui/lookup_field.h"
#include "platform/ui/plan.h"
#include "support/firm.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A field made of two others. Only the year has a label, so tests reach it as Okres/Rok, while
// plain Okres types into the month and Okres/1 and Okres/2 read the parts by position.
class Period : public Pole {
public:
    Period() {
        place(month_, {0, 0, 60});
        place(year_, {70, 0, 70}).setLabel("Rok");
    }

private:
    PoleObrotowe month_{1, 12};
    PoleObrotowe year_{2000, 2100};
};

class Form : public OknoModalne {
public:
    Form() : OknoModalne("Próba", {440, 340}, Kind::Modeless) {}

    bool init() override {
        form().place(tabs, {10, 50, 420, 280});
        auto rows = tabs.addPage("Dane").column({10, 220}, 130);
        rows.add("Nazwa", name, 200);
        rows.add("Kwota", amount, 120);
        rows.add("Data", date);
        rows.add("Rodzaj", kind, 150);
        rows.add("Okres", period, 140);
        rows.add("Kontrahent", customer, 200);
        auto more = tabs.addPage("Więcej").column({10, 220}, 130);
        more.add(urgent);
        more.add("Uwagi", notes, 200);
        name.onMenu = [this] { popUpMenu({{"Wyczyść", [this] { name.ustawDana(""); }}}); };
        // The question and the file dialog follow each other inside one handler, which is how the
        // nested dialogs are tried. A refusal leaves file without a value.
        addOkCancel([this] {
            if (pytanie("Zapisać?")) file = chooseFileToSave({"Zapisz", {"Tekst (*.txt)"}, "a.txt"});
        });
        return true;
    }
    bool barcode(const std::string& code) override {
        scanned = code;
        return true;
    }

    GrupaZakladek tabs;
    PoleTekstowe name{30};
    PoleZlotowki amount;
    PoleDaty date;
    PoleZwijane kind{{"zwykły", "łączony", "inny"}};
    Period period;
    PolePrzegladarki customer{
        {"Kontrahenci", [] { return from(klient::table); }, klient::NAZWA_SKR, {{"Skrót", 25, klient::NAZWA_SKR}}}};
    PoleZaznaczenia urgent{"Pilne"};
    PoleOpisu notes;
    std::string scanned;
    std::optional<std::string> file;
};

class GoodsList : public Plan {
public:
    GoodsList() : Plan("Towary", {600, 300}) {}

    bool init() override {
        // The heading has a line break here, and the driver reports it with a space instead.
        grid_.setColumns({marks_.column("Wybór"), {"Indeks", 12, towar::INDEX}, {"Stan\nbieżący", 10, towar::STAN}});
        grid_.setQuery(from(towar::table));
        grid_.itemSelected = grid_.onCurrent([](const Row& row) { powiadomienie(row[towar::INDEX]); });
        grid_.onMenu = [this] { popUpMenu({{"Zaznacz wszystko", [this] { marks_.markAll(); }}}); };
        filter_.add<PoleTekstowe>(
            "Indeks", [](const std::string& index) { return towar::INDEX == index; }, {}, 30);
        setGrid(grid_);
        const Action apply = [this] { grid_.setQuery(from(towar::table).where(filter_.condition())); };
        // The lambda copies apply, a local of init() that is gone by the time the button is
        // pressed.
        addButtons({{"Filtr", Icon::Filter, Key::F5, [=, this] { filter_.ustawFiltr(apply); }}});
        return true;
    }

private:
    ProstaPrzegladarka grid_;
    // Takes a reference to grid_, so it has to be declared after it.
    PlanZaznaczanie marks_{grid_};
    QueryFilter filter_;
};

/// What the driver reports for the steps.
std::string failuresOf(const Action& steps) {
    testing::TestPartResultArray results;
    {
        // Takes over the failures reported in this block, so they do not fail the calling test.
        // Leaving the block gives reporting back before the messages are joined.
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        try {
            steps();
        } catch (const testing::AssertionException&) {
            // It has been reported.
        }
    }
    std::string text;
    for (int i = 0; i < results.size(); ++i) text += results.GetTestPartResult(i).message();
    return text;
}

class Driver : public FirmTest {
protected:
    Screen openForm() {
        // The member shares ownership of the window, so a test can still read its fields after it
        // has closed.
        act([this] { form = open<Form>(); });
        return window("Próba");
    }
    void TearDown() override {
        form.reset();
        FirmTest::TearDown();
    }

    std::shared_ptr<Form> form;
};

TEST_F(Driver, FillsInEveryKindOfField) {
    auto screen = openForm();

    // 12.5 is typed with a point and shown as 12,50. The choice łączony is the second in its list,
    // so its stored value is 1.
    screen.type("Nazwa", "Żółć i gęś").type("Kwota", "12.5").type("Data", "07.03.2025").choose("Rodzaj", "łączony");
    screen.tick("Pilne").type("Uwagi", "raz").type("Okres", "7").type("Okres/Rok", "2031").type("Kontrahent", "BETA");

    EXPECT_EQ(form->name.pobierzDana(), "Żółć i gęś");
    EXPECT_EQ(screen.value("Kwota"), "12,50");
    EXPECT_EQ(form->date.pobierzDana(), Date(2025, 3, 7));
    EXPECT_EQ(form->kind.pobierzDana(), 1);
    EXPECT_TRUE(form->urgent.pobierzDana());
    EXPECT_EQ(form->notes.pobierzDana(), "raz");
    EXPECT_EQ(screen.value("Okres/1") + "/" + screen.value("Okres/2"), "7/2031");
    EXPECT_EQ(form->customer.pobierzDana(), "BETA");

    screen.type("Data", "").type("Nazwa", "x").menu("Nazwa", "Wyczyść").scan("5901234123457");
    EXPECT_EQ(form->date.pobierzDana(), Date());
    EXPECT_EQ(screen.value("Nazwa"), "");
    // The chain ends on Kwota, the field that follows Nazwa in the form.
    EXPECT_TRUE(screen.focused("Kwota"));
    EXPECT_EQ(form->scanned, "5901234123457");

    screen.press("Kontrahent/…");
    window("Kontrahenci").grid().select("Skrót", "ALFA").activate();
    EXPECT_EQ(screen.value("Kontrahent"), "ALFA");
}

TEST_F(Driver, ReadsStraightThroughNestedDialogs) {
    auto screen = openForm();
    const std::string path = firm.storage().folder() / "wynik.txt";

    // The handler is still waiting in its question when press returns. Each answer below lets it
    // run on to the next dialog, and the form takes input again once the file is chosen.
    screen.press("OK");
    answerYes("Zapisać?");
    chooseFile(path);
    screen.type("Nazwa", "dalej").key(Key::Escape);

    EXPECT_EQ(form->file, path);
    EXPECT_FALSE(screen.isOpen());
}

TEST_F(Driver, WorksAGridAndItsFilter) {
    firm.goods("KLEJ").stock(3);
    firm.goods("DESKA").stock(10);
    act([] { open<GoodsList>(); });
    auto list = top();
    // Puts another window above the list, so the steps below show that a Screen works its own
    // window and not simply the top one.
    openForm();

    EXPECT_THAT(list.grid().headings(), ElementsAre("Wybór", "Indeks", "Stan bieżący"));
    // KLEJ was added first, so DESKA with its 10,00 leads only if the sorting worked.
    EXPECT_THAT(list.grid().sortBy("Indeks").column("Stan bieżący"), ElementsAre("10,00", "3,00"));
    EXPECT_THAT(list.grid().click(0, "Wybór").select(1).column("Wybór"), ElementsAre("x", ""));
    EXPECT_THAT(list.grid().menu("Zaznacz wszystko").column("Wybór"), ElementsAre("x", "x"));
    // Row 1, KLEJ, was current. Typing DE has to move to DESKA before the activation, or the
    // notice would name the wrong goods.
    list.grid().type("DE").activate();
    expectNotice("DESKA");

    list.key(Key::F5);
    window("Wybierz filtr").tick("Indeks").type("Indeks", "KLEJ").press("OK");
    EXPECT_THAT(list.grid().column("Indeks"), ElementsAre("KLEJ"));
}

TEST_F(Driver, AFailedStepTellsWhatIsOnTheScreen) {
    auto screen = openForm();

    EXPECT_THAT(failuresOf([&] { screen.press("Zapisz"); }), HasSubstr(R"(buttons: "OK", "Anuluj")"));
    EXPECT_THAT(failuresOf([] { expectError("Brak"); }), HasSubstr("no box is shown"));
    // Leaves the question unanswered on purpose: the next step has to report it, and so does the
    // teardown, which then closes everything. The fixture runs the teardown once more afterwards,
    // so it has to bear a second call.
    screen.press("OK");
    EXPECT_THAT(failuresOf([&] { screen.type("Nazwa", "x"); }), HasSubstr(R"(Unexpected box: "Zapisać?")"));
    EXPECT_THAT(failuresOf([this] { FirmTest::TearDown(); }), HasSubstr("Unexpected box at the end"));
    EXPECT_THAT(openWindows(), ElementsAre());
}

TEST_F(Driver, NothingIsLeftWaiting) {
    int returned = 0;
    // Counts only after wait() has returned. The lambda refers to a local of the test, so both
    // dialogs must be released before the test ends.
    const Action waitInDialog = [&] {
        build<OknoModalne>("Czekam", Size{200, 100})->wait();
        ++returned;
    };
    act(waitInDialog);
    act(waitInDialog);

    FirmTest::TearDown();

    EXPECT_EQ(returned, 2);
    EXPECT_THAT(failuresOf([] { powiadomienie("Bez act"); }), HasSubstr("wrap it in act()"));
}

TEST_F(Driver, OverlappingControlsFailOnAnyTabPage) {
    const std::string failures = failuresOf([] {
        act([] {
            const auto crowded = build<Form>();
            // A third page, after the two made by init(). Lewy reaches from 10 to 110 and Prawy
            // starts at 60 in the same row, so they share 50.
            Panel& page = crowded->tabs.addPage("Tłok");
            page.button({"Lewy"}, {10, 100, 100});
            page.button({"Prawy"}, {60, 100, 100});
            crowded->show();
        });
    });

    EXPECT_THAT(failures, HasSubstr(R"("Lewy" overlaps "Prawy")"));
}

TEST_F(Driver, TheFirmsDocumentsAgreeWithItsStock) {
    firm.goods("DESKA").stock(10).cost(12);
    // Takes invoice number 1/2025, which is why the sale below gets 2/2025. The invoice of
    // December 2024 starts its own year at 1.
    firm.document("FA").line(firm.service("TRANSPORT").key(), 1, 50);
    const DocumentKey sale =
        firm.document("WZ").on({2025, 3, 1}).line("DESKA", 7, 19.99_d, {.discount = 12.5_d}).invoiced();
    const DocumentKey back = firm.correction(sale).change(0, {.quantity = 5}).invoiced();
    const DocumentKey old = firm.document("FA", "BETA").line("TRANSPORT", 1, 123).gross().on({2024, 12, 30});
    firm.document("ZO").line("DESKA", 2, 20).reserved().advance(10);

    // The discounted price is rounded first: 19.99 less 12.5% is 17.49, and 7 times that is
    // 122.43. Discounting the whole 139.93 would give 122.44.
    EXPECT_EQ(firm.header(sale)[obrotyd::WARTOSC_D], 122.43_d);
    EXPECT_EQ(firm.header(sale)[obrotyd::FAKTURA], "2/2025");
    // The correction takes back 2 of the 7, so it is worth minus 2 times 17.49, and the stock is
    // 10 - 7 + 2 = 5. The reserved 2 are counted apart and do not lower it.
    EXPECT_EQ(firm.header(back)[obrotyd::WARTOSC_D], -34.98_d);
    EXPECT_EQ(firm.lines(sale)[0][obrotyt::ILOSC_RZ], 5);
    EXPECT_EQ(firm.header(old)[obrotyd::FAKTURA], "1/2024");
    // The 123 was given as gross, which leaves 100 net at 23% VAT.
    EXPECT_EQ(firm.header(old)[obrotyd::WARTOSC_D], 100);
    EXPECT_EQ(firm.stockOf("DESKA"), 5);
    EXPECT_EQ(firm.reservedOf("DESKA"), 2);
}

}  // namespace
}  // namespace sp::test
