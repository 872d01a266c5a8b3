/*
 * Runs the program's callbacks as counted actions and puts off what must not happen in the middle
 * of one. `handle` and `guard` both hold a `RunningAction` while the callback runs; when the count
 * of the innermost loop falls to zero, `settleSoon` posts one call of `settle`, which does a
 * single due thing and so leads to the next. `NestedLoop` pushes a fresh count, so an action that
 * waits for the user does not block what happens in its own loop. The last entry of `loops` is the
 * current one.
 */
#include "platform/ui/qt/edge.h"

#include <QApplication>
#include <deque>

#include "platform/ui/dialogs.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/keyboard.h"
#include "platform/values/failure.h"

namespace sp::qt {
namespace {

/// An event loop: the main one, or one in which an action waits for the user.
struct Loop {
    bool forBox = false;
    int runningActions = 0;
    /// The widgets of the controls that the focus has left.
    std::deque<QPointer<QWidget>> left;
    std::deque<Action> postponed;
};

std::vector<Loop> loops(1);
std::vector<std::shared_ptr<void>> retired;
QPointer<QWidget> edited;
bool settlePosted = false;
bool painting = false;

template <class T>
T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

class RunningAction {
public:
    // Shared ownership lets a window close itself in its own action and still be there for the
    // destructor to count down.
    explicit RunningAction(Window* window) : window_(window ? window->weak_from_this().lock() : nullptr) {
        ++loops.back().runningActions;
        if (window_) ++window_->impl().runningActions;
    }
    ~RunningAction() {
        if (window_) --window_->impl().runningActions;
        if (--loops.back().runningActions == 0) settleSoon();
    }

private:
    std::shared_ptr<Window> window_;
};

/// What to tell the user, if the action failed.
std::optional<std::string> attempt(const Action& action) {
    try {
        if (action) action();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    } catch (const std::exception& error) {
        return std::string("Operacja została przerwana z powodu błędu programu:\n") + error.what();
    }
}

bool runAndReport(Window* window, const Action& action) {
    if (window && window->closed()) return false;
    const RunningAction running(window);
    const auto failure = attempt(action);
    return failure ? niepowodzenie(*failure) : true;
}

/// False when the edit that the focus left behind was not accepted.
bool leaveControls() {
    bool accepted = true;
    while (!loops.back().left.empty()) {
        const QPointer<QWidget> widget = takeFirst(loops.back().left);
        // `commitPendingEdit` stands first, so it runs even if an earlier edit was refused.
        if (widget && widget == edited) accepted = commitPendingEdit() && accepted;
        if (const Control::Impl* control = Control::Impl::of(widget); control && control->control->killInputFocus) {
            runAndReport(control->window(), Action(control->control->killInputFocus));
        }
    }
    return accepted;
}

/// Does one thing that is due; an action that it runs brings on the next round.
void settle() {
    // Cleared first, so that a request made during this round posts another.
    settlePosted = false;
    if (painting) return;
    for (Window* window : windowStack()) {
        if (window->impl().layoutDue) window->impl().layOut();
    }
    if (loops.back().forBox || loops.back().runningActions > 0) return;

    if (Window* top = topWindow()) top->impl().mendFocus();
    const Control::Impl* edit = pendingEdit();
    if (!loops.back().left.empty()) {
        leaveControls();
        settleSoon();
    } else if (edit && edit->window() != topWindow()) {
        commitPendingEdit();
        settleSoon();
    } else if (!loops.back().postponed.empty()) {
        runAndReport(nullptr, takeFirst(loops.back().postponed));
    } else if (Window* window = windowDueFocus()) {
        // Before the callback, which may open a window and make the focus due again; clearing
        // later would lose that.
        focusDelivered();
        runAndReport(window, [window] { window->impl().deliverFocus(); });
    } else if (loops.size() == 1) {
        // Freed in the main loop when nothing else is due, since an action waiting outside a
        // nested loop may still use these objects. The list is emptied before the destruction,
        // which may retire more.
        std::exchange(retired, {}).clear();
    }
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, so that the action may replace itself.
bool handle(Window* window, Action action) {
    if (window && window->closed()) return false;
    if (loops.back().runningActions == 0) {
        const Window* top = topWindow();
        if (!leaveControls() || !commitPendingEdit()) return false;
        // Committing the edit may have opened a dialog over the window; the user's request is then
        // dropped rather than run beneath it.
        const bool dialogOpened =
            topWindow() != top && topWindow() != window && topWindow() && topWindow()->impl().modal;
        if (dialogOpened) return false;
    }
    return runAndReport(window, action);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, so that the action may replace itself.
bool guard(Window* window, Action action) {
    if (window && window->closed()) return false;
    const RunningAction running(window);
    const auto failure = attempt(action);
    // It may be in the middle of painting, where no box can open.
    if (failure) later([text = *failure] { niepowodzenie(text); });
    return !failure;
}

void handleCancel(Window* window, Action action) {
    // With no edit pending, `handle` has nothing to commit. Afterwards the edit returns, unless
    // the action began another.
    const QPointer<QWidget> setAside = std::exchange(edited, nullptr);
    handle(window, std::move(action));
    if (!edited) edited = setAside;
}

Control::Impl* pendingEdit() {
    return Control::Impl::of(edited);
}

void setPendingEdit(Control::Impl* control) {
    edited = control ? control->widget : nullptr;
}

bool commitPendingEdit() {
    Control::Impl* control = pendingEdit();
    // Cleared first, so that a `commit` which leads back here finds nothing to do.
    edited = nullptr;
    if (!control) return true;
    Window* window = control->window();
    if (window && window->closed()) return true;
    // Stays false if `commit` throws.
    bool accepted = false;
    runAndReport(window, [&] { accepted = control->commit(); });
    return accepted;
}

void retire(std::shared_ptr<void> object) {
    retired.push_back(std::move(object));
    settleSoon();
}

bool idle() {
    return !settlePosted && !painting && loops.back().runningActions == 0 && !keysHeldBack();
}

bool progressPainting() {
    return painting;
}

NestedLoop::NestedLoop(Kind kind) {
    loops.push_back({.forBox = kind == ForBox});
    settleSoon();
}

NestedLoop::~NestedLoop() {
    // What the ended loop had not settled passes to the one below, after that one's own entries.
    Loop ended = std::move(loops.back());
    loops.pop_back();
    std::ranges::move(ended.left, std::back_inserter(loops.back().left));
    std::ranges::move(ended.postponed, std::back_inserter(loops.back().postponed));
    settleSoon();
}

void paintOnly() {
    if (painting) return;
    painting = true;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    painting = false;
    // A `settle` that came up while painting returned at once, so it is asked for again.
    settleSoon();
}

void settleSoon() {
    // Without an application the flag stays untouched; otherwise a `settle` already posted covers
    // this request too.
    if (!qApp || std::exchange(settlePosted, true)) return;
    QMetaObject::invokeMethod(qApp, settle, Qt::QueuedConnection);
}

void focusMoved(QWidget* from, QWidget* to) {
    // From a field in one panel to a field in another, the field and its panel are queued, but not
    // a parent that holds both.
    for (const Control::Impl* control = Control::Impl::of(from); control; control = control->parent()) {
        if (control->widget == to || control->widget->isAncestorOf(to)) break;
        loops.back().left.push_back(control->widget);
    }
    settleSoon();
}

void shutDownEdge() {
    loops.assign(1, {});
    while (!retired.empty()) std::exchange(retired, {}).clear();
    // Withdraws a `settle` still posted; the flag has to follow, or later requests would post
    // nothing.
    QApplication::removePostedEvents(qApp, QEvent::MetaCall);
    settlePosted = false;
}

}  // namespace sp::qt

void sp::later(Action action) {
    // Belongs to the loop that is current now; such actions run one to a round, in the order
    // given.
    qt::loops.back().postponed.push_back(std::move(action));
    qt::settleSoon();
}
