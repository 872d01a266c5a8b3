/*
 * Opens one window holding three detail rows, a grid, a bar of buttons and a total, and checks
 * where the controls end up. SetUp opens a new window for each test. The tests press buttons by
 * caption through the driver and then read the resulting rectangles from the Qt widgets.
 */
#include "platform/ui/fields.h"
#include "platform/ui/plan.h"
#include "platform/ui/qt/window_impl.h"
#include "support/driver.h"

namespace sp::test {
namespace {

// QWidget geometry is relative to the parent, so compare positions only between controls that
// share one.
QRect placeOf(const Control& control) {
    return control.impl().widget->geometry();
}

class Document : public Plan {
public:
    Document() : Plan("Dokument", {795, 600}) {
        FormColumn rows = header.column({10, 100}, 120);
        rows.add("Numer", number, 205);
        rows.add("Nr zamówienia kth", order, 205);
        rows.add("Forma płatności", payment, 205);
        header.dodajPoleWiecejMniej(order);
        setBand(header, 130);
        lines.setColumns({{"Ilość", 9, [](int row) { return row; }}});
        setGrid(lines);
        for (const char* caption : {"Wstaw", "Edytuj", "Usuń", "Drukuj", "Faktura", "Uwagi", "Księguj", "Zamknij"}) {
            // Each of these buttons replaces the whole bar, itself included, while its own action
            // is still running.
            ramka().dodaj({caption, Icon::Edit, Key::F4, [this] { ramka().set({{"Gotowe"}}); }});
        }
        ramka().addTotal("Razem brutto", total);
    }

    RamkaWiecejMniej header;
    PoleTekstowe number{20}, order{20}, payment{20};
    Przegladarka<int> lines;
    PoleZlotowki total{{.unit = "zł"}};
};

class Layout : public WindowTest {
protected:
    void SetUp() override {
        // The shared pointer from open is dropped at once, so the raw pointer is good only while
        // the window stays open.
        act([&] { document = open<Document>().get(); });
    }
    Document* document = nullptr;
};

TEST_F(Layout, TheLargestWindowFitsASmallScreen) {
    const QWidget* frame = document->impl().frame;
    EXPECT_TRUE(frame->parentWidget()->rect().contains(frame->geometry()));
}

TEST_F(Layout, DetailRowsCloseUpAndTheGridTakesTheirRoom) {
    // Measured before the fold, since payment must land exactly where order stood.
    const QRect secondRow = placeOf(document->order);
    const int gridHeight = placeOf(document->lines).height();

    top().press("Mniej");
    EXPECT_FALSE(top().has("Nr zamówienia kth"));
    EXPECT_EQ(placeOf(document->payment), secondRow);
    // The grid should gain the 30 units of the folded row, converted to pixels; one pixel of slack
    // allows for rounding.
    EXPECT_NEAR(placeOf(document->lines).height(), gridHeight + qt::pixels(30), 1);

    top().press("Więcej");
    EXPECT_EQ(placeOf(document->order), secondRow);
    EXPECT_EQ(placeOf(document->lines).height(), gridHeight);
}

TEST_F(Layout, AButtonMayReplaceItsOwnBar) {
    top().press("Usuń");
    // "Mniej" survives because it belongs to the header, not to the bar.
    EXPECT_THAT(top().buttons(), testing::ElementsAre("Mniej", "Gotowe"));
}

}  // namespace
}  // namespace sp::test
