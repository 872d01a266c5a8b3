/*
 * Carries out the steps of a window test: perform runs an input until the program rests, puts the
 * focus right, then checks and photographs the windows. A step on one window starts in beginStep,
 * which logs it, settles, refuses boxes and menus that are in the way and raises the window. The
 * log of steps and the set of reported faults last for the whole process until forgetSteps clears
 * them.
 */
#include "support/driver/steps.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <ranges>

#include "platform/ui/application.h"
#include "platform/ui/qt/edge.h"
#include "platform/values/text.h"
#include "support/driver/layout_check.h"
#include "support/driver/scenario.h"
#include "support/driver/screenshots.h"

namespace sp::test {
namespace {

Texts steps;
// Messages reported since the last forgetSteps, so a fault that stays on the screen over many
// steps fails the test once.
std::set<std::string> reportedFaults;
bool inspecting = true;

// Records a fatal failure but does not throw, so callers that still have windows to close can go
// on.
void report(const std::string& reason) {
    GTEST_MESSAGE_AT_(nullptr, -1, (reason + "\n" + recentSteps() + describeScreen()).c_str(),
                      testing::TestPartResult::kFatalFailure);
}

/// Without a screen there is no window manager to hand the focus back when a dialog closes.
QWidget* dueActivation() {
    if (QApplication::activePopupWidget()) return nullptr;
    QWidget* front = qt::topBox();
    // A box outranks a window, and the main window is due only when there is neither.
    if (!front) front = qt::topWindow() ? qt::topWindow()->impl().frame->window() : qt::mainWindow();
    return front == QApplication::activeWindow() ? nullptr : front;
}

void inspectWindows() {
    if (inspecting && qt::topWindow()) {
        for (const std::string& fault : layoutFaults(*qt::topWindow())) {
            const std::string message = "In " + inQuotes(titleOf(*qt::topWindow())) + ": " + fault;
            if (reportedFaults.insert(message).second) ADD_FAILURE_AT(nullptr, -1) << message;
        }
    }
    photographNewWindows();
}

void closeWhatIsOnTop() {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    // One call rejects a single box, and the windows are closed only when no box is left, so
    // clearScreen has to repeat it.
    if (QDialog* box = qt::topBox()) {
        box->reject();
    } else {
        Application::zamknijOkna();
    }
}

bool screenIsClear() {
    return !QApplication::activePopupWidget() && !qt::topBox() && qt::windowStack().empty() && waitingActions() == 0;
}

}  // namespace

void fail(const std::string& reason) {
    report(reason);
    // The failure is on record by now; GoogleTest takes this exception as already reported and
    // only ends the test.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, nullptr, -1, reason.c_str()});
}

void logStep(std::string step) {
    steps.push_back(std::move(step));
}

std::string recentSteps() {
    constexpr std::size_t shown = 12;
    std::string text = "Steps so far:\n";
    // With 15 steps this starts at 3 and prints numbers 4 to 15; with 5 steps std::min keeps the
    // unsigned subtraction at 0.
    for (std::size_t i = steps.size() - std::min(steps.size(), shown); i < steps.size(); ++i) {
        text += "  " + std::to_string(i + 1) + ". " + steps[i] + "\n";
    }
    return text;
}

void forgetSteps() {
    steps.clear();
    reportedFaults.clear();
    whenScenarioWaits([] {
        if (!testing::Test::HasFatalFailure())
            report("The test called code that waits for the user: wrap it in act().");
        closeWhatIsOnTop();
    });
}

void perform(Action input) {
    if (!inScenario()) fail("A step of the driver cannot run inside act() or a handler.");
    if (!runUntilIdle(std::move(input))) fail("The program never comes to rest.");
    // Looked up after the input has come to rest, since the input may itself open or close
    // windows. The QPointer turns null if the widget is destroyed before the activation runs.
    if (const QPointer front = dueActivation()) {
        const auto activate = [front] {
            if (front) front->activateWindow();
        };
        if (!runUntilIdle(activate)) fail("The program never comes to rest.");
    }
    inspectWindows();
}

void settle() {
    // Outside the scenario perform would fail, so there this does nothing.
    if (inScenario()) perform([] {});
}

void requireNoBox() {
    if (const QDialog* box = qt::topBox()) fail("Unexpected box: " + inQuotes(textOf(*box)));
}

// The reference does not keep the window alive: ask again after anything that may close it, as
// beginStep does.
Window& requireOpen(const std::weak_ptr<Window>& window) {
    Window* const alive = window.lock().get();
    if (!alive || alive->closed()) fail("The window has closed.");
    return *alive;
}

Window& beginStep(const std::weak_ptr<Window>& handle, const std::string& step) {
    // The title is read before settle, which may let the window close. An expired handle still
    // gets its line in the log before requireOpen fails.
    const bool open = !handle.expired();
    logStep((open ? inQuotes(titleOf(*handle.lock())) : "a closed window") + ": " + step);
    settle();
    requireNoBox();
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) fail("A pop-up menu is in the way.");

    if (&requireOpen(handle) != qt::topWindow()) {
        // From the top down to the wanted window: a modal window above it blocks the step, unless
        // it is a pop-up.
        for (const Window* above : qt::windowStack() | std::views::reverse) {
            if (above == &requireOpen(handle)) break;
            if (above->impl().modal && above->impl().kind != Window::Impl::Kind::PopUp) {
                fail("The dialog " + inQuotes(titleOf(*above)) + " is in the way.");
            }
        }
        // Closed in a perform of its own, so that whatever the closing sets off is over before the
        // window is raised.
        if (Window* popUp = qt::topWindow(); popUp->impl().kind == Window::Impl::Kind::PopUp) {
            perform([frame = popUp->impl().frame] { frame->close(); });
        }
        perform([handle] {
            if (const auto window = handle.lock(); window && !window->closed()) qt::raise(*window);
        });
        requireNoBox();
    }
    photographInUse(requireOpen(handle));
    return requireOpen(handle);
}

void clearScreen() {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (qt::topBox() && !testing::Test::HasFatalFailure()) {
            report("Unexpected box at the end of the test: " + inQuotes(textOf(*qt::topBox())));
        }
        if (runUntilIdle(closeWhatIsOnTop) && screenIsClear()) return;
    }
    report("The windows will not close, so no other test can run.");
    std::fflush(nullptr);
    // _Exit runs no destructors and need not flush the streams, hence the fflush before it.
    std::_Exit(EXIT_FAILURE);
}

void inspectLayouts(bool on) {
    inspecting = on;
}

std::string plain(const QString& caption) {
    return qt::fromQt(caption.simplified());
}

std::string plain(std::string_view caption) {
    return plain(qt::toQt(caption));
}

std::string plainCaption(QString caption) {
    // "Zapisz && &zamknij\tCtrl+S" gives "Zapisz & zamknij": a doubled mark leaves one, and the
    // shortcut after the tab is dropped.
    static const QRegularExpression accelerator("&(.)");
    return plain(caption.replace(accelerator, "\\1").section('\t', 0, 0));
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::string listed(const Texts& texts) {
    return texts.empty() ? "none" : inQuotes(text::join(texts, "\", \""));
}

std::string titleOf(const Window& window) {
    return window.impl().frame ? plain(window.impl().frame->windowTitle()) : plain(window.title());
}

std::string textOf(const QDialog& box) {
    const auto* message = qobject_cast<const QMessageBox*>(&box);
    if (!message) return qt::fromQt(box.windowTitle());
    const QString more = message->informativeText();
    return qt::fromQt(more.isEmpty() ? message->text() : message->text() + '\n' + more);
}

void act(Action action) {
    logStep("act");
    requireNoBox();
    perform([action = std::move(action)] { qt::handle(nullptr, action); });
}

void WindowTest::TearDown() {
    logStep("the end of the test");
    // A program that does not rest is tolerated here, because fail would throw before the screen
    // is cleared. The windows are photographed while they are still open, and photographNewWindows
    // saves those pictures once they have closed.
    [[maybe_unused]] const bool rested = runUntilIdle([] {});
    for (Window* window : qt::windowStack()) photographInUse(*window);
    clearScreen();
    photographNewWindows();
}

}  // namespace sp::test
