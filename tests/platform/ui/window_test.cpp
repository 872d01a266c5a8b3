/*
 * Checks when windows are told of focus, closing and release, and how they handle keys, barcodes,
 * failures and nested waits. Witness windows and the tests' own actions append to one shared list
 * of events. happened() hands that list over and empties it, so each expectation covers only what
 * came after the previous one. The exact order of the entries is what most of the tests are about,
 * so an added or moved event will break them.
 */
#include "platform/ui/window.h"

#include "platform/ui/application.h"
#include "platform/ui/fields.h"
#include "platform/values/failure.h"
#include "support/driver.h"

namespace sp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Texts events;

Texts happened() {
    return std::exchange(events, {});
}

/// Notes what the framework tells it; "Zrób" and F2 run `job`.
class Witness : public Window {
public:
    using Window::Kind;

    // opening stands in for the window's start-up work: init returns its result, and without one
    // the window simply opens.
    explicit Witness(std::string name, Kind kind = Kind::Modeless, std::function<bool(Witness&)> opening = {})
        : Window(name, {300, 120}, kind), name_(name), opening_(std::move(opening)) {
        form().place("Pole", 10, field, {80, 80, 150});
        form().button({"Zrób", Icon::Run, Key::F2, [this] { job(); }}, {10, 10, 100, 25});
    }
    // Noted when the last owner lets go, so its place among the events shows how long the window
    // really lived.
    ~Witness() override { events.push_back(name_ + " freed"); }

    Action job;
    PoleTekstowe field{20};

private:
    bool init() override { return !opening_ || opening_(*this); }
    void focusRegained() override { events.push_back(name_ + " focus"); }
    void closing() override { events.push_back(name_ + " closing"); }
    bool barcode(const std::string& code) override {
        events.push_back(name_ + " scanned " + code);
        // True claims the code for the window. Any other code is refused and ends up in the field
        // as text.
        return code.starts_with("590");
    }

    std::string name_;
    std::function<bool(Witness&)> opening_;
};

constexpr auto dialog = Witness::Kind::Dialog;

class Windows : public WindowTest {
protected:
    Witness& openWitness(const std::string& name, Witness::Kind kind = Witness::Kind::Modeless) {
        Witness* opened = nullptr;
        act([&] { opened = open<Witness>(name, kind).get(); });
        // Drops what opening itself caused, such as the focus note, so a test starts from an empty
        // list.
        events.clear();
        return *opened;
    }
    void SetUp() override { events.clear(); }
};

TEST_F(Windows, FocusIsRegainedOnceTheActionHasReturned) {
    // Focus is settled after the whole action, not inside open, so "returned" comes first.
    act([] {
        open<Witness>("A");
        events.push_back("returned");
    });
    EXPECT_THAT(happened(), ElementsAre("returned", "A focus"));

    openWitness("B");
    window("A").type("Pole", "x");
    EXPECT_THAT(happened(), ElementsAre("A focus"));

    window("A").close();
    // The closing window is freed last, after focus has already passed to B.
    EXPECT_THAT(happened(), ElementsAre("A closing", "B focus", "A freed"));
}

// A notice, a progress window and a menu all appear over A and go away, yet only the menu's own
// action leaves a note.
TEST_F(Windows, BoxesMenusAndProgressDoNotCauseFocus) {
    openWitness("A").job = [] {
        powiadomienie("Uwaga");
        OknoOczekiwania wait("Liczę");
        popUpMenu({{"~Pierwszy", [] { events.push_back("picked"); }}});
    };
    window("A").press("Zrób");
    expectNotice("Uwaga");
    pick("Pierwszy");
    EXPECT_THAT(happened(), ElementsAre("picked"));
}

TEST_F(Windows, NoFocusInTheGapBetweenAPickerAndAnEditor) {
    openWitness("Dokument");
    Witness& picker = openWitness("Wybór", Witness::Kind::Floating);
    picker.job = [&] {
        // For a moment Dokument is the topmost window. It gets no focus note, because by the end
        // of the action Pozycja lies on top.
        picker.destroy();
        open<Witness>("Pozycja", dialog);
    };
    window("Wybór").key(Key::F2);
    EXPECT_THAT(happened(), ElementsAre("Wybór closing", "Pozycja focus", "Wybór freed"));

    window("Pozycja").key(Key::Escape);
    EXPECT_THAT(happened(), ElementsAre("Pozycja closing", "Dokument focus", "Pozycja freed"));
}

TEST_F(Windows, InsideAWaitOnlyTheTopmostDialogRegainsFocus) {
    openWitness("A").job = [] {
        // Queued before the wait starts, but it runs only after A's action has finished, hence
        // "waited" before "later".
        later([] { events.push_back("later"); });
        const auto waited = build<Witness>("B", dialog);
        waited->job = [] { open<Witness>("C"); };
        waited->wait();
        events.push_back("waited");
    };
    window("A").press("Zrób");
    window("B").press("Zrób");
    window("C").close();
    // While the wait lasts, focus goes back and forth between B and C; A, lying beneath them,
    // hears nothing.
    EXPECT_THAT(happened(), ElementsAre("B focus", "C focus", "C closing", "B focus"));

    window("B").close();
    // C was closed during the wait but is freed only after A's action has ended, so closed windows
    // outlive the nested loop.
    EXPECT_THAT(happened(), ElementsAre("B closing", "waited", "later", "A focus", "C freed", "B freed"));
}

TEST_F(Windows, NothingRunsUnderAProgressWindow) {
    openWitness("A");
    act([] {
        // Closing B leaves a focus note for A pending. Both it and the queued action must hold
        // until the progress window has gone, so "painted" precedes them.
        open<Witness>("B")->destroy();
        later([] { events.push_back("later"); });
        OknoOczekiwania wait("Liczę");
        events.push_back("painted");
    });
    EXPECT_THAT(happened(), ElementsAre("B closing", "painted", "later", "A focus", "B freed"));
}

TEST_F(Windows, ClosedFromItsOwnButtonItLivesUntilTheActionReturns) {
    Witness& own = openWitness("A");
    own.bNaKoniec = [] { events.push_back("end"); };
    // An action wrapped by guarded does nothing once its window has been closed, so "stale" must
    // not appear among the events.
    const Action stale = own.guarded([] { events.push_back("stale"); });
    own.job = [&] {
        own.destroy();
        // The second call has no effect: "A closing" and "end" are each noted once.
        own.destroy();
        stale();
        powiadomienie("Zamknięte");
        // Reading the field after the notice shows that the window object is still alive, although
        // closed, until the job returns.
        events.push_back("read " + own.field.pobierzDana());
    };
    window("A").type("Pole", "abc").press("Zrób");
    expectNotice("Zamknięte");
    EXPECT_THAT(happened(), ElementsAre("A closing", "end", "read abc", "A freed"));
}

TEST_F(Windows, AnOpeningMayBeRefusedClosedOrFail) {
    // One opening refuses by returning false, the other closes the window and still returns true.
    // Either way open gives null, and the window is told of closing and then freed.
    const std::function<bool(Witness&)> openings[] = {
        [](Witness&) { return false; },
        [](Witness& self) { return self.destroy(), true; },
    };
    for (const auto& opening : openings) {
        act([&] { EXPECT_EQ(open<Witness>("A", dialog, opening), nullptr); });
        EXPECT_THAT(happened(), ElementsAre("A closing", "A freed"));
    }
    // A throwing opening ends like a refusal, except that the text of the Failure is shown as
    // well.
    act([] { open<Witness>("A", dialog, [](Witness&) -> bool { throw Failure("Brak tabeli"); }); });
    expectError("Brak tabeli");
    EXPECT_THAT(happened(), ElementsAre("A closing", "A freed"));
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(Windows, AChangeOfYearEndsAWaitAndClosesEverythingWithoutCallbacks) {
    Witness& busy = openWitness("A");
    busy.bNaKoniec = [] { events.push_back("end"); };
    busy.job = [&] {
        const auto waited = build<Witness>("B", dialog);
        // Runs inside B's wait: it closes B, then A, and ends the wait. Neither "end" nor a focus
        // note follows, and A stays readable until its job returns.
        waited->job = Application::zamknijOkna;
        waited->wait();
        events.push_back("read " + busy.field.pobierzDana());
    };
    window("A").type("Pole", "abc").press("Zrób");
    window("B").press("Zrób");
    EXPECT_THAT(happened(), ElementsAre("B focus", "B closing", "A closing", "read abc", "B freed", "A freed"));
}

TEST_F(Windows, AnEditIsCommittedBeforeAShortcutAndLeftBeforeAButton) {
    Witness& one = openWitness("A");
    one.field.bZmiana = [] { events.push_back("changed"); };
    one.field.killInputFocus = [] { events.push_back("left"); };
    one.job = [] { events.push_back("job"); };

    // The first F2 commits the typed text before running the job. The second finds nothing new, so
    // "changed" appears once. Focus stays in the field, so there is no "left".
    window("A").startTyping("Pole", "x").key(Key::F2).key(Key::F2);
    EXPECT_THAT(happened(), ElementsAre("changed", "job", "job"));
    // Pressing the button does move focus, so the field is left between the change and the job.
    window("A").startTyping("Pole", "y").press("Zrób");
    EXPECT_THAT(happened(), ElementsAre("changed", "left", "job"));
}

TEST_F(Windows, KeysGoOnlyToTheTopmostWindowAndDeleteStaysWithText) {
    openWitness("A").job = [] { events.push_back("A job"); };
    Witness& upper = openWitness("B");
    upper.job = [] { events.push_back("B job"); };
    upper.shortcut(Key::Delete, [] { events.push_back("delete"); });

    // Within the text, Delete edits "ab" to "b" and does not reach the window's shortcut. F2 runs
    // B's job only, though A has one too.
    window("B").startTyping("Pole", "ab").key(Key::Home).key(Key::Delete).key(Key::F2);
    EXPECT_EQ(upper.field.pobierzDana(), "b");
    // Tab takes focus out of the text field, so the same key now triggers the shortcut.
    window("B").key(Key::Tab).key(Key::Delete);
    EXPECT_THAT(happened(), ElementsAre("B job", "delete"));
}

TEST_F(Windows, AFailingHandlerIsShownAndSurvived) {
    Witness& one = openWitness("A");
    one.job = [] { throw Failure("Rekord jest zablokowany."); };
    window("A").press("Zrób");
    expectError("Rekord jest zablokowany.");

    one.job = [] { events.push_back("job"); };
    // The exception arises while F2 commits the edit, so the job is not run. Unlike a Failure, it
    // is reported as a program error and not by its own text.
    one.field.bZmiana = [] { throw std::out_of_range("index"); };
    window("A").startTyping("Pole", "x").key(Key::F2);
    expectError("błędu programu");
    EXPECT_THAT(happened(), IsEmpty());
    // The edit is no longer pending, so the key now reaches the job.
    window("A").key(Key::F2);
    EXPECT_THAT(happened(), ElementsAre("job"));
}

TEST_F(Windows, ABarcodeGoesToTheWindowAndATypedNumberDoesNot) {
    Witness& one = openWitness("A");
    // The 590 prefix makes the window claim this code, so the field stays empty.
    window("A").scan("5901234123457");
    EXPECT_EQ(one.field.pobierzDana(), "");
    window("A").scan("ABC-1");
    EXPECT_EQ(one.field.pobierzDana(), "ABC-1");
    // The same digits typed by hand must not count as a scan, so the events hold just the two
    // scanned codes.
    window("A").startTyping("Pole", "5901234123457").key(Key::Enter);
    EXPECT_THAT(happened(), ElementsAre("A scanned 5901234123457", "A scanned ABC-1"));
}

TEST_F(Windows, ARememberedAnswerIsNotAskedAgainUntilForgotten) {
    std::vector<bool> answers;
    const auto ask = [&] { answers.push_back(pytanieZMozliwosciaZapamietania("Drukować?")); };
    act(ask);
    answer("Drukować?", "Nie", true);
    // No box is answered here: the remembered "Nie" supplies the second false. After forgetting,
    // the question is asked again and gets a yes.
    act(ask);
    forgetRememberedAnswers();
    act(ask);
    answerYes("Drukować?");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

}  // namespace
}  // namespace sp::test
