/*
 * Puts the kinds of field into one window and checks what they take from typing, what they take
 * from code, and when they report a change. EveryField counts reported changes in `changes` and
 * accepted OKs in `confirmed`; the tests type through the driver with `top()` and compare these
 * counts with the values the fields give back. Calls that touch the window from code go through
 * `act`. The Polish labels are how the driver finds a field, so changing a caption changes the
 * tests.
 */
#include "platform/ui/fields.h"

#include "platform/ui/window.h"
#include "support/driver.h"

namespace sp::test {
namespace {

// Two spin fields that act as one field under a single label; the driver reaches them as "Okres/1"
// and "Okres/2".
class Period : public Pole {
public:
    Period() {
        place(month, {0, 0, 40});
        label("/", {44, 3});
        // Starts after the measured width of the slash, so the year does not cover it.
        place(year, {48 + Napis::widthOf("/"), 0, 55});
    }
    PoleObrotowe month{1, 12};
    PoleObrotowe year{2000, 2099};
};

/// Its fields are placed out of reading order on purpose.
class EveryField : public OknoModalne {
public:
    EveryField() : OknoModalne("Pola", {560, 395}, Kind::Modeless) {
        form().place("Nazwa", 10, name, {120, 310, 430}).wymagane();
        form().place("Okres", 290, period, {400, 340});
        form().place("Indeks", 10, index, {120, 340, 150});
        form().place(tabs, {5, 45, 550, 250});
        Panel& basic = tabs.addPage("Dane podstawowe");
        basic.place("Cena", 10, price, {130, 175, 110});
        basic.place("Data", 280, date, {390, 175, 80});
        basic.place("Typ", 10, type, {130, 85, 130, 80});
        basic.place(gross, {280, 145});
        // Disabled, so that walking through the fields has one to pass over.
        basic.place("Stan spichrzowy", 280, stock, {390, 115, 90}).disable();
        basic.button({"", Icon::Edit}, {480, 115, 20});
        Panel& more = tabs.addPage("Opis i zdjęcie");
        more.place(memo, {10, 10, 210, 185}).setLabel("Uwagi");
        more.place(more.make<ImageView>(), {230, 10, 190, 185});
        addOkCancel([this] { ++confirmed; });
        // The year of the period is not among these, so a change to it would not be counted.
        for (Pole* field :
             std::initializer_list<Pole*>{&index, &name, &period.month, &price, &date, &type, &gross, &memo}) {
            field->bZmiana = [this] { ++changes; };
        }
    }
    using Window::nieprawidlowePole;

    PoleTekstowe index{5};
    PoleZOpisem name{40};
    Period period;
    GrupaZakladek tabs;
    PoleZlotowki price{{.digits = 4, .unit = "zł"}};
    PoleZlotowki stock;
    PoleDaty date;
    PoleZwijane type{{"Towar", "Usługa"}};
    PoleZaznaczenia gross{"W cenach brutto"};
    PoleOpisu memo;
    int changes = 0;
    int confirmed = 0;
};

class Fields : public WindowTest {
protected:
    void SetUp() override {
        act([&] { form = open<EveryField>().get(); });
    }
    // Keeps nothing alive: use it while the window is open.
    EveryField* form = nullptr;
};

// A drop-down reports a value set from code unless it is told `Notify::No`; the other fields set
// here stay silent.
TEST_F(Fields, SettersAreSilentExceptADropDowns) {
    act([&] {
        form->index.ustawDana("DŁUŻSZY  ");
        form->name.ustawDana("Deska");
        form->period.month.ustawDana(3);
        form->price.ustawDana(123456.785_d);
        form->date.ustawPustaDana();
        form->gross.ustawDana(true);
        form->memo.ustawDana("a\nb ");
        form->type.ustawDana(1, Notify::No);
    });
    // Moves the focus through the window, since leaving a field must not count a value set by code
    // as typed.
    for (int stop = 0; stop < 12; ++stop) top().key(Key::Tab);
    EXPECT_EQ(form->changes, 0);
    // The width of 5 limits typing, not the setter: all seven letters stay and the spaces at the
    // end go. In the same way the price keeps six digits before the comma although four can be
    // typed, and is rounded to two places.
    EXPECT_EQ(form->index.pobierzDana(), "DŁUŻSZY");
    EXPECT_EQ(form->price.pobierzDana(), 123456.79_d);
    EXPECT_EQ(form->memo.pobierzDana(), "a\nb ");

    // The space at the end does not keep the text from matching the choice "Towar", and this
    // change is reported.
    act([&] { form->type.ustawZawartosc("Towar "); });
    EXPECT_EQ(form->changes, 1);
}

TEST_F(Fields, EachChangeByTheUserFiresOnce) {
    top().type("Indeks", "ABCDEFG").type("Indeks", "ABCDE").type("Okres", "7").choose("Typ", "Usługa");
    top().tick("W cenach brutto").type("Uwagi", "a\nb").press("Nazwa/…");
    window("Opis").type("Opis", "sosnowa").press("OK");
    // Index, month, type, tick, memo and description make six. Typing "ABCDE" adds none, because
    // "ABCDEFG" had already been cut to it.
    EXPECT_EQ(form->changes, 6);
    EXPECT_EQ(form->index.pobierzDana(), "ABCDE");
    EXPECT_EQ(form->period.month.pobierzDana(), 7);
    // A line break that is typed comes back as "\r\n", while one set from code stays as it was
    // given.
    EXPECT_EQ(form->memo.pobierzDana(), "a\r\nb");
    EXPECT_EQ(form->name.opis(), "sosnowa");
}

TEST_F(Fields, AmountsAreTypedWithACommaOrAPointWithinTheirFormat) {
    // Typing stops at the format instead of rounding: of "123456,789" four digits and two decimals
    // remain. A minus is ignored until negative amounts are allowed below.
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12,50"}, {",5", "0,50"}, {"7,", "7,00"}, {"-3", "3,00"}, {"123456,789", "1234,78"}, {"", "0,00"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(top().type("Cena", typed).value("Cena"), shown);
        EXPECT_EQ(form->price.pobierzDana(), Decimal::parse(shown));
    }
    act([&] { form->price.ustaw({.decimals = 3, .negative = true}); });
    EXPECT_EQ(top().type("Cena", "-,125").value("Cena"), "-0,125");
}

// The limit is checked when the field is left or a button is pressed. 50 and 100 are taken, which
// makes the two changes counted at the end; 150 and 100,01 bring the error and the last accepted
// amount back.
TEST_F(Fields, ARefusedAmountIsPutBackAndHoldsBackTheButton) {
    act([&] {
        form->price.refusal = [](Decimal typed) -> std::optional<std::string> {
            if (typed > 100) return "Za wysoka cena.";
            return std::nullopt;
        };
    });
    top().type("Cena", "50");
    top().type("Cena", "150");
    expectError("Za wysoka cena.");
    EXPECT_EQ(top().value("Cena"), "50,00");
    EXPECT_TRUE(top().focused("Cena"));

    top().startTyping("Cena", "100").press("OK");
    EXPECT_EQ(form->confirmed, 1);
    // The refused amount stops the button as well, so `confirmed` stays at 1.
    top().startTyping("Cena", "100,01").press("OK");
    expectError("Za wysoka cena.");
    EXPECT_EQ(form->confirmed, 1);
    EXPECT_EQ(form->changes, 2);
    EXPECT_EQ(form->price.pobierzDana(), 100);
}

TEST_F(Fields, DatesAreTypedInShortAndAnImpossibleOneIsPutBack) {
    // The order matters, since a refused date leaves the one before it: "29.02.2025" keeps
    // 29.02.2024, and "1.1.202" keeps 31.12.2025. "0105" has no year and takes 2024 from the date
    // already there.
    const std::pair<const char*, const char*> cases[] = {
        {"7.3.2025", "07.03.2025"}, {"29022024", "29.02.2024"}, {"29.02.2025", "29.02.2024"}, {"0105", "01.05.2024"},
        {"311225", "31.12.2025"},   {"1.1.202", "31.12.2025"},  {"2026-01-02", "02.01.2026"}, {"", ""},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(top().type("Data", typed).value("Data"), shown);
        EXPECT_EQ(form->date.pobierzDana().toString(), shown);
    }
    // April has 30 days, so OK is held back; cancelling with the same text in the field must still
    // close the window.
    top().startTyping("Data", "31.04.2025").press("OK");
    EXPECT_EQ(form->confirmed, 0);
    top().startTyping("Data", "31.04.2025").press("Anuluj");
    EXPECT_FALSE(isOpen("Pola"));
}

TEST_F(Fields, EnterWalksInReadingOrderAndThenConfirms) {
    // Reading order is by place in the window, not by the order of the `place` calls. The disabled
    // stock field and the memo on the hidden page are passed over, and Enter in the last field
    // confirms.
    for (const char* label : {"Indeks", "Okres/1", "Okres/2", "Nazwa", "Cena", "Data", "Typ", "W cenach brutto"}) {
        EXPECT_TRUE(top().focused(label)) << label;
        EXPECT_EQ(form->confirmed, 0);
        top().key(Key::Enter);
    }
    EXPECT_EQ(form->confirmed, 1);
}

TEST_F(Fields, TheFocusLeavesADisabledFieldAndFindsAnInvalidOneOnAnotherPage) {
    act([&] { form->index.disable(); });
    EXPECT_TRUE(top().focused("Okres/1"));
    // The memo is on the page that is not showing, so the window has to turn to that page before
    // it can give the field the focus.
    act([&] { form->nieprawidlowePole("Podaj uwagi", form->memo); });
    expectError("Podaj uwagi");
    EXPECT_TRUE(top().focused("Uwagi"));
}

// The driver fails a test whose window has a clipped caption or overlapping controls.
TEST_F(Fields, ALongerCaptionStretchesTheShownWindow) {
    // Both captions grow after the window has been laid out, so its layout must be worked out
    // again.
    act([&] { form->price.setLabel("Ostatnia cena zakupu w walucie"); });
    act([&] { form->gross.setCaption("Osobne konta dla kwot netto i VAT, także w korektach dokumentów sprzedaży"); });
    EXPECT_TRUE(top().has("Ostatnia cena zakupu w walucie"));
}

}  // namespace
}  // namespace sp::test
