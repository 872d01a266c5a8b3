/*
 * Runs the inner life of a window: focus, Enter and shortcut keys, layout and closing. Tab and
 * Enter work on the controls in reading order, split into the tab stops before and after the
 * focused one. A request for layout only raises a flag, and the layout itself picks a stretch,
 * sizes the window and then arranges the controls. Closing happens once: controls and window are
 * told, the loops that wait for it end, and the end action runs last.
 */
#include "platform/ui/qt/window_impl.h"

#include <QtWidgets>
#include <unordered_map>

#include "platform/ui/qt/button_impl.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/panel_impl.h"

namespace sp {
namespace {

using qt::ControlKind;

// Filled by the constructor of Window::Impl and cleared by its destructor; Window::Impl::of finds
// a widget's window through it.
std::unordered_map<const QWidget*, Window*> windowsByBody;

/// Captions that do not fit at this many times the least stretch are a fault of the form.
constexpr double widestStretch = 1.8;

/// The toolkit's own moves of the focus follow the framework's order too.
class Body : public QWidget {
public:
    explicit Body(Window::Impl& window) : window_(window) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

private:
    // Returning true tells Qt that the move is done, so it does not look for a next widget in its
    // own order, even when the window is closed and nothing moved.
    bool focusNextPrevChild(bool next) override {
        if (!window_.closed) window_.moveFocus(next);
        return true;
    }

    Window::Impl& window_;
};

// Visibility is asked relative to the body, so a control counts even while the window itself is
// not on show.
bool canHaveFocus(const QWidget* widget, const QWidget* body) {
    return widget && widget->isEnabled() && body->isAncestorOf(widget) && widget->isVisibleTo(body);
}

bool isStop(const Control::Impl& control, const QWidget* body) {
    if (control.kind == ControlKind::Composite || control.kind == ControlKind::Panel) return false;
    // An enclosing control that is no tab stop takes everything inside it out of the order as
    // well.
    for (const Control::Impl* outer = &control; outer; outer = outer->parent()) {
        if (!outer->tabStop) return false;
    }
    return canHaveFocus(control.editor(), body) && (control.editor()->focusPolicy() & Qt::TabFocus);
}

bool isField(const Control::Impl* control) {
    return control->kind != ControlKind::Button && control->kind != ControlKind::Tabs;
}

/// The tab stops before and after the focused control, in reading order.
struct Stops {
    std::vector<Control::Impl*> before;
    std::vector<Control::Impl*> after;
};

// When nothing has the focus, or it is on no listed control, all stops land in `before`. moveFocus
// then starts from the first or last stop, while enterPressed finds no next field.
Stops stopsAround(const Window::Impl& window) {
    const Control::Impl* current = Control::Impl::of(window.focus);
    Stops stops;
    bool passed = false;
    for (Control::Impl* control : window.controls()) {
        if (control == current) {
            passed = true;
        } else if (isStop(*control, window.body)) {
            (passed ? stops.after : stops.before).push_back(control);
        }
    }
    return stops;
}

qt::ButtonImpl* usableButton(Control::Impl* control) {
    const bool usable = control->kind == ControlKind::Button && control->reachable() && control->widget->isEnabled();
    return usable ? dynamic_cast<qt::ButtonImpl*>(control) : nullptr;
}

}  // namespace

Window::Impl::Impl(Window& window, std::string_view title, Size size, Kind kind)
    : window(window),
      kind(kind),
      title(title),
      size(size),
      body(new Body(*this)),
      form(std::make_unique<Panel>()),
      stretch(qt::unitScale()) {
    windowsByBody[body] = &window;
    qt::PanelImpl::of(*form).design = size;
    body->layout()->addWidget(form->impl().widget);
}

Window::Impl::~Impl() {
    // Set first, so that focus moves which Qt asks for while the controls are being destroyed do
    // nothing in Body.
    closed = true;
    std::erase_if(windowsByBody, [this](const auto& entry) { return entry.second == &window; });
    form.reset();
    if (body) qt::detachControls(body);
    if (frame) {
        // Dialogs that were opened above it may outlive it.
        for (QDialog* above : frame->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
            // Read before setParent, which hides a widget; the flags are passed on because without
            // them the dialog would turn into a plain child.
            const bool visible = above->isVisible();
            above->setParent(qt::mainWindow(), above->windowFlags());
            above->setVisible(visible);
        }
    }
    // Both are QPointers: one that its parent has destroyed already reads as null, and deleting
    // null does nothing.
    delete body;
    delete frame;
}

Window* Window::Impl::of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto found = windowsByBody.find(widget); found != windowsByBody.end()) return found->second;
        if (!qobject_cast<const QDialog*>(widget) && !qobject_cast<const QMdiSubWindow*>(widget)) continue;
        for (const auto& [body, window] : windowsByBody) {
            if (window->impl().frame == widget) return window;
        }
        // A dialog or subwindow that frames no known window ends the search. Climbing on could
        // reach the window beneath it and name the wrong one.
        return nullptr;
    }
    return nullptr;
}

void Window::Impl::setContent(QWidget* widget) {
    form->impl().widget->hide();
    content = widget;
    body->layout()->addWidget(widget);
    layOutLater();
}

RamkaPrzyciskow& Window::Impl::dialogButtons() {
    if (!buttons) {
        buttons = &form->place(form->make<RamkaPrzyciskow>(), {0, 10, 0, 25});
        qt::centreButtons(*buttons);
        qt::PanelImpl::of(*form).itemOf(buttons->impl()).centred = true;
    }
    return *buttons;
}

bool Window::Impl::resizable() const {
    return content || form->impl().elastic();
}

void Window::Impl::focusOn(QWidget* widget) {
    while (widget->focusProxy()) widget = widget->focusProxy();
    // `focus` still holds the old widget here, so this must come before the assignment. Before the
    // window has a frame, nothing is reported.
    if (focus != widget && frame) qt::focusMoved(focus, widget);
    focus = widget;
    if (&window == qt::topWindow()) widget->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->selectAll();
}

void Window::Impl::moveFocus(bool forward) {
    auto [before, ring] = stopsAround(*this);
    // The stops after the focused one come first, then those before it, so both ends wrap. With A
    // B C D and the focus on B the ring is C D A: forward gives C, backward gives A.
    ring.insert(ring.end(), before.begin(), before.end());
    if (!ring.empty()) focusOn((forward ? ring.front() : ring.back())->editor());
}

void Window::Impl::mendFocus() {
    if (canHaveFocus(focus, body)) {
        const QWidget* actual = body->window()->focusWidget();
        // Restores the focus only when Qt has it nowhere, on the frame or on the window area; any
        // other widget that holds it is left alone.
        if (!actual || actual == frame || actual == qt::windowArea()) focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto [before, ring] = stopsAround(*this);
    ring.insert(ring.end(), before.begin(), before.end());
    // Fields go ahead of buttons and tabs, each group still in reading order, so a button gets the
    // focus only when no field can.
    std::ranges::stable_partition(ring, isField);
    if (!ring.empty()) {
        focusOn(ring.front()->editor());
    } else if (!frame->hasFocus()) {
        frame->setFocus(Qt::OtherFocusReason);
    }
}

void Window::Impl::enterPressed() {
    const QPointer<QWidget> from = focus;
    // Committing can run code that moves the focus, opens another window or destroys the widget.
    // Enter goes on only if all is as it was; the QPointer turns null if the widget is gone.
    if (!qt::commitPendingEdit() || &window != qt::topWindow() || focus != from) return;
    const auto after = stopsAround(*this).after;
    if (const auto next = std::ranges::find_if(after, isField); next != after.end()) return focusOn((*next)->editor());
    const auto row = buttons ? qt::controlsIn(buttons->impl().widget) : std::vector<Control::Impl*>();
    if (qt::ButtonImpl* first = row.empty() ? nullptr : usableButton(row.front())) {
        static_cast<QAbstractButton*>(first->editor())->click();
    } else {
        moveFocus(true);
    }
}

bool Window::Impl::runShortcut(Key key) {
    // A shortcut goes before a button with the same key, but an entry with an empty action falls
    // through to the buttons.
    if (const auto found = shortcuts.find(key); found != shortcuts.end() && found->second) {
        form->impl().fire(found->second);
        return true;
    }
    for (Control::Impl* control : controls()) {
        if (qt::ButtonImpl* button = usableButton(control); button && button->key == key) {
            button->run();
            return true;
        }
    }
    return false;
}

void Window::Impl::layOut() {
    // Cleared before the work, so a request made while the controls are being arranged is not
    // lost.
    layoutDue = false;
    const auto all = controls();
    const auto misfitsAt = [&all](double tried) {
        int count = 0;
        for (const Control::Impl* control : all) count += control->reachable() ? control->misfits(tried) : 0;
        return count;
    };
    // A shown window only ever widens, so that it does not jump about as captions come and go.
    if (!frame) stretch = qt::unitScale();
    if (misfitsAt(stretch) > 0) {
        const double widest = widestStretch * qt::unitScale();
        // Counts what does not fit even at the widest stretch, and the search stops once only that
        // many are left. If 5 fail now and 2 at the widest, it widens by 0.025 at a time until 2
        // remain, not on to the limit in vain.
        const int incurable = misfitsAt(widest);
        while (stretch < widest && misfitsAt(stretch) > incurable) stretch += 0.025;
    }

    // Layouts remember size hints, so these are dropped before the frame or body is sized by them.
    for (const Control::Impl* control : all) control->widget->updateGeometry();
    if (content && content->layout()) content->layout()->invalidate();
    body->layout()->invalidate();
    if (frame) {
        qt::fitFrame(window);
    } else {
        body->resize(body->sizeHint());
    }
    // Applies the new geometry at once rather than at the next event, so that arrange() below sees
    // the final sizes.
    body->layout()->activate();
    if (content && content->layout()) content->layout()->activate();
    for (Control::Impl* control : all) control->arrange();
}

void Window::Impl::layOutLater() {
    layoutDue = true;
    qt::settleSoon();
}

void Window::Impl::close(bool runEndCallback) {
    // A second call, also one made from the callbacks below, returns here, so they run once.
    if (std::exchange(closed, true)) return;
    // A closed window's own actions do not run, so these run as nobody's.
    for (Control::Impl* control : controls()) qt::guard(nullptr, [control] { control->windowClosing(); });
    qt::guard(nullptr, [this] { window.closing(); });
    qt::withdraw(window);
    for (QEventLoop* loop : waiting) loop->quit();
    // Taken out of the window before it runs, so the action stays alive whatever it does to the
    // window, and no member is used after it.
    const Action atEnd = std::exchange(window.bNaKoniec, {});
    if (runEndCallback && atEnd) qt::guard(nullptr, atEnd);
}

void Window::Impl::deliverFocus() {
    for (Control::Impl* control : controls()) {
        // Asked again for each control, since a handler may close the window.
        if (!closed) control->windowFocused();
    }
    if (!closed) window.focusRegained();
}

void Window::Impl::giveLayoutKeys() {
    if (layoutKey.empty()) return;
    std::map<ControlKind, int> counts;
    for (Control::Impl* control : controls()) {
        // Numbers run separately for each kind, in reading order: under the key "lista" the second
        // control of a kind gets "lista/2", however many of other kinds stand before it. Putting
        // in another of the same kind earlier shifts those after it.
        const std::string key = layoutKey + "/" + std::to_string(++counts[control->kind]);
        qt::guard(&window, [&] { control->layoutKeyGiven(key); });
    }
}

}  // namespace sp
