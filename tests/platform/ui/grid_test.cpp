/*
 * Exercises the list grids: those that show a query on the parts table and those that show rows
 * held in memory. The tests work through a GridProbe, which sorts, selects, types and reads cells
 * as shown, and compare this with what the grid reports to code. `openList` builds a list over the
 * parts and lets a test set up its grid before it is shown. A recurring point is where the cursor
 * goes when rows are sorted, added, deleted or filtered, and whether callbacks fire once.
 */
#include "platform/files/preferences.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/search_window.h"
#include "sample_list.h"

namespace sp::test {
namespace {

using testing::ElementsAre;

class QueryGrid : public PartsTest {};

TEST_F(QueryGrid, SortsByAHeadingKeepingTheRowAndFindsByTyping) {
    addFewParts();
    GridProbe grid = openList().grid();
    EXPECT_THAT(grid.column("Cena netto"), ElementsAre("12,00", "7,00", "1,50", "0,25"));

    grid.select("Kod", "C").sortBy("Nazwa");
    // Polish order: Ł and Ś are letters of their own after L and S. The cursor stays on part C
    // while the rows move around it.
    EXPECT_THAT(grid.column("Nazwa"), ElementsAre("Łata", "Sworzeń", "Śruba", "Zawias"));
    EXPECT_EQ(grid.current("Kod"), "C");
    grid.sortBy("Nazwa");
    EXPECT_THAT(grid.column("Kod"), ElementsAre("A", "C", "BB", "B"));

    // Capitals do not matter in the search, and a text that matches nothing leaves the cursor
    // where it was.
    EXPECT_EQ(grid.type("ła").current("Kod"), "B");
    EXPECT_EQ(grid.type("x").current("Kod"), "B");
    EXPECT_EQ(grid.sortBy("Numer").type("30").current("Kod"), "C");
}

TEST_F(QueryGrid, RereadsOnFocusKeepingTheRowOrElseItsPlace) {
    addFewParts();
    GridProbe grid = openList().grid();
    grid.select("Kod", "B");

    act([] { open<PartEditor>(Row(part::table)); });
    window("Część").type("Kod", "NOWA").press("OK");
    // The new part comes in above B, which moves from place 1 to 2, and the cursor goes with it.
    EXPECT_EQ(grid.position(), 2);
    EXPECT_EQ(grid.current("Kod"), "B");

    // The row that moves up into the freed place becomes current: C after B, then BB after C. BB
    // is the last row, so its deletion takes the cursor back to A.
    for (const auto& [removed, next] : {std::pair{"B", "C"}, {"C", "BB"}, {"BB", "A"}}) {
        remove(part::withCode(removed));
        act([&] { list->grid.refreshAll(); });
        EXPECT_EQ(grid.current("Kod"), next);
    }
}

TEST_F(QueryGrid, TellsOfAMarkedRowOnceAndRunsKeysOnlyOnRows) {
    addFewParts();
    Texts calls;
    GridProbe grid = openList([&](List& own) {
                         // Refreshing inside the callback must not tell of the same row again, or
                         // the call would repeat itself without end.
                         own.grid.itemMarked = own.grid.onCurrent([&](const Row& row) {
                             calls.push_back(row[part::CODE]);
                             own.grid.refreshAll();
                         });
                         own.grid.itemSelected = [&] { calls.push_back("enter"); };
                         own.grid.onInsert = [&] { calls.push_back("insert"); };
                         own.grid.skoczNaKoniec();
                     }).grid();
    // Down on the last row changes nothing and is not told; Up marks C.
    grid.key(Key::Down).key(Key::Up).activate();
    act([&] { list->grid.setQuery(from(part::table).where(Condition::never())); });
    // The list is now empty: Enter has no row to run on, while Insert still works.
    grid.key(Key::Enter).key(Key::Insert);

    EXPECT_THAT(calls, ElementsAre("BB", "C", "enter", "insert"));
}

TEST_F(QueryGrid, ALongListReadsOnlyTheRowsAroundTheScreen) {
    addManyParts(5000);
    int rowsRead = 0;
    GridProbe grid = openList([&](List& own) {
                         // Lets every row through and serves to count the rows that are read.
                         own.grid.setQuery(own.grid.query().keep([&](const Row&) { return ++rowsRead > 0; }));
                         own.grid.skoczNaKoniec();
                     }).grid();
    grid.key(Key::PageUp).key(Key::Home).key(Key::Down);
    EXPECT_EQ(list->grid.current().value()[part::NUMBER], 2);
    grid.key(Key::End);
    EXPECT_EQ(list->grid.current().value()[part::NUMBER], 5000);
    // Stands before the checks below, so rows that they read are not counted.
    EXPECT_LT(rowsRead, 5000);

    EXPECT_EQ(grid.rowCount(), 5000);
    EXPECT_EQ(grid.position(), 4999);
    EXPECT_EQ(grid.cell(2500, "Numer"), "2501");
}

TEST_F(QueryGrid, PagingMeetsEveryRowThoughTheCountWasAGuess) {
    addManyParts(1200);
    GridProbe grid = openList([](List& own) { own.grid.seek(part::NUMBER == 600); }).grid();
    const auto number = [&] { return list->grid.current().value()[part::NUMBER]; };

    grid.key(Key::PageUp);
    // The page size depends on the window, so it is measured by one step up from row 600.
    const int page = 600 - number();

    for (const auto& [key, step] : {std::pair{Key::PageUp, -page}, {Key::PageDown, page}}) {
        // Goes on until the key no longer moves the cursor; numbers start at 1, so 0 lets the loop
        // begin. With a page of 20, number 15 would go to 1, as a step must stop at the ends and
        // may skip nothing in between.
        for (int former = 0; former != number();) {
            former = number();
            grid.key(key);
            ASSERT_EQ(number(), std::clamp(former + step, 1, 1200));
        }
    }
    EXPECT_EQ(grid.rowCount(), 1200);
}

TEST_F(QueryGrid, RowsDeletedElsewhereDoNotLeaveBlankRows) {
    addManyParts(400);
    GridProbe grid = openList().grid();
    // Done without telling the grid, which was opened on 400 rows and finds out as it pages.
    removeAll(from(part::table).where(part::NUMBER > 100));

    for (int page = 0; page < 15; ++page) grid.key(Key::PageDown);

    EXPECT_EQ(grid.rowCount(), 100);
    EXPECT_EQ(grid.current("Numer"), "100");
}

TEST_F(QueryGrid, AFailingCellIsReportedOnce) {
    addFewParts();
    act([&] {
        list = build<List>();
        // The second column throws for each row it is asked about, but one message must do for all
        // the cells, also after the refresh. The cells show "?" instead.
        list->grid.setColumns(
            {{"Kod", 5, part::CODE}, {"Zła", 5, [](const Row&) -> int { throw Failure("Usterka"); }}});
        list->grid.setQuery(from(part::table));
        list->show();
    });
    expectError("Usterka");
    act([&] { list->grid.refreshAll(); });
    EXPECT_EQ(window("Lista").grid().key(Key::Down).current("Zła"), "?");
}

TEST_F(QueryGrid, AStoredLayoutCannotShowAColumnThatCodeHid) {
    // A leading 1 shows a column and 0 hides it; a line break in a heading is stored as a tab. A
    // heading the grid does not have and a line of another shape are passed over. Kod is not
    // mentioned and stays, while the price stays hidden because code hid it.
    preferences::set("columns/parts", "1||Numer\n0||Nazwa\n1|90|Cena\tnetto\n||Usunięta\nrubbish\n");
    GridProbe grid = openList([](List& own) {
                         own.grid.rememberLayout("parts");
                         own.grid.showColumn("Cena\nnetto", false);
                     }).grid();
    EXPECT_THAT(grid.headings(), ElementsAre("Kod", "Numer"));
    // Keeps the stored layout from reaching later tests.
    preferences::reset();
}

TEST_F(QueryGrid, MarksAreSetByKeyOrClickAndAnsweredInTheListsOrder) {
    addFewParts();
    std::optional<PlanZaznaczanie> marks;
    Screen screen = openList([&](List& own) {
        // The right side of `||` is reached for part B alone; it shows the message and refuses the
        // mark.
        marks.emplace(own.grid).mayMark = [](const Row& row) { return row[part::CODE] != "B" || niepowodzenie("Nie"); };
        own.grid.addColumn(marks->column("Wybór"));
    });
    GridProbe grid = screen.grid();
    grid.click(2, "Wybór").select(0).key(Key::Space).select(1).key(Key::Space);
    expectError("Nie");

    EXPECT_THAT(grid.column("Wybór"), ElementsAre("x", "", "x", ""));
    // Row 2 was marked before row 0, but the rows come in the order of the list, A first.
    ASSERT_EQ(marks->rows().size(), 2U);
    EXPECT_EQ(marks->rows()[0][part::CODE], "A");
    // Totals cover all the rows and not just the marked ones: 12,00 + 7,00 + 1,50 + 0,25.
    EXPECT_THAT(list->grid.contents().totals, ElementsAre("", "", "", "20,75", ""));
    screen.screenshot("grid-marks").close();
}

TEST_F(QueryGrid, SearchGoesToTheNextMatchAndRoundTheEnd) {
    addFewParts();
    GridProbe grid = openList().grid();
    act([&] { OknoSzukania::open(list->grid, {{"Nazwa", {part::NAME}}, {"Wszystko", {part::CODE, part::NAME}}}); });
    Screen search = window("Wyszukiwanie");

    // The search starts after the current row. Zawias, where the cursor stands, has a "w" too but
    // is found last, once the search has gone round the end.
    search.type("Tekst", "W").press("Szukaj");
    EXPECT_EQ(grid.current("Nazwa"), "Sworzeń");
    search.press("Szukaj");
    EXPECT_EQ(grid.current("Nazwa"), "Zawias");
    // The words may match in different fields, here "c" in the code and "śr" in the name.
    search.choose("Szukaj w", "Wszystko").type("Tekst", "c śr").press("Szukaj");
    EXPECT_EQ(grid.current("Nazwa"), "Śruba");
    // The percent sign is an ordinary character and not a wildcard, so nothing is found.
    search.type("Tekst", "%").press("Szukaj");
    expectNotice("Nie znaleziono");
}

struct Sale {
    std::string name;
    Decimal value;
    int account = 0;
};

// Opens a list over sales held in memory; the grid takes over the vector.
class RowGrid : public WindowTest {
protected:
    Screen openSales(std::vector<Sale> sales) {
        act([&] {
            list = build<TestList<PrzegladarkaEdytowalna<Sale>>>();
            list->grid.setColumns({{"Nazwa", 30, &Sale::name, {.frozen = true}},
                                   {"Wartość", 12, &Sale::value},
                                   {"Konto", 9, &Sale::account}});
            list->grid.setRows(std::move(sales));
            list->show();
        });
        return window("Lista");
    }

    std::shared_ptr<TestList<PrzegladarkaEdytowalna<Sale>>> list;
};

TEST_F(RowGrid, SortsStablyByValueWithTheTotalOfTheFilteredRowsLast) {
    Screen screen = openSales({{"Żyto", 100}, {"Mak", 9}, {"Łubin", 100}, {"Len", -5}});
    GridProbe grid = screen.grid();
    act([&] {
        // Worked out anew from the rows that are showing, so a filter changes the total.
        list->grid.setTotalRow([](const std::vector<const Sale*>& shown) {
            Sale total{"Razem"};
            for (const Sale* sale : shown) total.value += sale->value;
            return total;
        });
    });
    EXPECT_THAT(grid.sortBy("Nazwa").column("Nazwa"), ElementsAre("Len", "Łubin", "Mak", "Żyto", "Razem"));
    // Sorting twice by the same heading turns the order round. Żyto and Łubin tie at 100 and stand
    // as they were given, and the total stays last in either direction.
    EXPECT_THAT(grid.sortBy("Wartość").sortBy("Wartość").column("Nazwa"),
                ElementsAre("Żyto", "Łubin", "Mak", "Len", "Razem"));

    grid.select("Nazwa", "Mak");
    act([&] { list->grid.setFilter([](const Sale& sale) { return sale.value < 50; }); });
    EXPECT_THAT(grid.column("Wartość"), ElementsAre("9,00", "-5,00", "4,00"));
    // The index counts the rows as given, where Mak is second, although it is now first on the
    // screen.
    EXPECT_EQ(list->grid.currentIndex(), 1);
    EXPECT_THAT(list->grid.contents().totals, ElementsAre("Razem", "4,00", "0"));
    screen.screenshot("grid-total");

    grid.key(Key::End);
    // The cursor can stand on the total, but that is no row, so there is nothing current.
    EXPECT_FALSE(list->grid.current());
}

TEST_F(RowGrid, FewerRowsLeaveTheCursorOnTheLastOrIfTheGridSaysSoOnTheFirst) {
    const std::vector<Sale> three{{"Żyto", 100}, {"Mak", 9}, {"Len", -5}};
    Screen screen = openSales(three);
    GridProbe grid = screen.grid();
    // Restores three rows, puts the cursor on `row` and takes the last one away; gives back where
    // the cursor ends up.
    const auto placeAfterTwoRemain = [&](int row) {
        act([&] { list->grid.setRows(three); });
        grid.select(row);
        act([&] { list->grid.setRows({three[0], three[1]}); });
        return grid.position();
    };

    EXPECT_EQ(placeAfterTwoRemain(2), 1);
    act([&] { list->grid.firstRowWhenPlaceGone(); });
    EXPECT_EQ(placeAfterTwoRemain(2), 0);
    // Place 1 still exists, so the setting does not apply.
    EXPECT_EQ(placeAfterTwoRemain(1), 1);
}

TEST_F(RowGrid, CellsAreFilledInFromTheKeyboard) {
    Screen screen = openSales({{"WZ", 1}, {"PZ", 2}});
    int changes = 0;
    act([&] {
        list->grid.edytuj<PoleZlotowki>("Wartość", &Sale::value);
        list->grid.edytuj<PoleObrotowe>("Konto", &Sale::account, 0, 999);
        list->grid.bZmiana = [&] { ++changes; };
        list->addButtons({{"Zapisz", Icon::Save, Key::F2, [] {}}});
    });
    GridProbe grid = screen.grid();

    // Enter takes in the cell and goes on to the next one that can be edited, from the value to
    // the account and then to the row below.
    grid.key(Key::Left).key(Key::Right).type("7,5").key(Key::Enter).type("201").key(Key::Enter);
    // The "x" is no amount and changes nothing. The "8" is not confirmed with Enter: F2 has to
    // take it in before its button runs, which makes the third change.
    grid.type("x").key(Key::Enter).key(Key::Up).key(Key::Down).type("8");
    screen.screenshot("grid-editable").key(Key::F2);

    EXPECT_THAT(grid.column("Nazwa"), ElementsAre("WZ", "PZ"));
    EXPECT_THAT(grid.column("Wartość"), ElementsAre("7,50", "8,00"));
    EXPECT_THAT(grid.column("Konto"), ElementsAre("201", "0"));
    EXPECT_EQ(changes, 3);
}

TEST_F(RowGrid, TheEmptyRowStandsInForNoRowsAndIsNoRow) {
    using Lines = TestList<Przegladarka<Sale>>;
    std::shared_ptr<Lines> lines;
    int selected = 0;
    act([&] {
        lines = build<Lines>();
        lines->grid.setColumns(
            {{"Lp", 3, rowNumber, {.frozen = true}}, {"Nazwa", 30, &Sale::name}, {"Wartość", 12, &Sale::value}});
        // The grid draws one row numbered 1 with blank cells. To code it does not exist: the count
        // is 0, the position -1, and activating it calls nothing.
        lines->grid.showEmptyRow();
        lines->grid.itemSelected = [&] { ++selected; };
        lines->show();
    });
    GridProbe grid = window("Lista").grid();
    EXPECT_EQ(grid.column("Lp"), Texts{"1"});
    EXPECT_EQ(grid.column("Wartość"), Texts{""});
    grid.select(0).activate();
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.position(), -1);
    EXPECT_TRUE(lines->grid.jestPusta());
    EXPECT_FALSE(lines->grid.current());
    EXPECT_THAT(lines->grid.contents().rows, testing::IsEmpty());

    act([&] { lines->grid.setRows({{"Żyto", 100}, {"Mak", 9}}); });
    // The number belongs to the row as given and moves with it, so sorting by name shows 2 before
    // 1.
    EXPECT_THAT(grid.sortBy("Nazwa").column("Lp"), ElementsAre("2", "1"));
    EXPECT_THAT(lines->grid.contents().rows.at(0), ElementsAre("2", "Mak", "9,00"));
    act([&] { lines->grid.setRows({}); });
    EXPECT_EQ(grid.column("Lp"), Texts{"1"});
}

// A window with parts above and, below, one line that repeats the name of the current part, which
// makes it easy to see whether the lower pane follows.
class PartsWithHistory : public PlanPodwojny {
public:
    PartsWithHistory() : PlanPodwojny("Podwójna", {600, 450}) {}

private:
    bool init() override {
        band_.place("Opis", 5, note_, {60, 35, 200});
        band_.dodajPoleWiecejMniej(band_.place("Uwagi", 5, detail_, {60, 5, 200}));
        setBand(band_, 60);
        przegladarka_.setColumns(part::columns());
        przegladarka_.setQuery(from(part::table));
        lower_.setColumns({{"Nazwa", 30, &Sale::name}});
        utworzZakladke(lower_, "Pozycje");
        // Nine long captions need more room than one line of this window has.
        for (int n = 1; n <= 9; ++n) addButtons({{"Długi przycisk " + std::to_string(n), Icon::New, Key(n), [] {}}});
        return true;
    }
    // Without a current row the lower pane is emptied, so it never shows the name of an earlier
    // one.
    void aktualizujPrzegladarkeDodatkowa(const std::optional<Row>& current) override {
        lower_.setRows(current ? std::vector<Sale>{{(*current)[part::NAME]}} : std::vector<Sale>());
    }

    RamkaWiecejMniej band_;
    PoleTekstowe note_{20};
    PoleTekstowe detail_{20};
    Przegladarka<Sale> lower_;
};

TEST_F(QueryGrid, TheLowerPaneFollowsTheCurrentRow) {
    addFewParts();
    act([] { open<PartsWithHistory>(); });
    Screen screen = window("Podwójna");
    // Grid 1 is the lower pane; it must be filled for the first row before any key is pressed.
    EXPECT_THAT(screen.grid(1).column("Nazwa"), ElementsAre("Śruba"));
    screen.key(Key::Down).screenshot("plan-double");
    EXPECT_THAT(screen.grid(1).column("Nazwa"), ElementsAre("Zawias"));
}

}  // namespace
}  // namespace sp::test
