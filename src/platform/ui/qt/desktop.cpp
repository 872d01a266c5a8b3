/*
 * Puts the program's windows on the screen and keeps their order in `stack`, which the toolkit's
 * activation is made to follow. `present` frames a window as a sub-window of the area or as a
 * dialog, then sizes, places and tops it; `withdraw` undoes that and hands the window over to be
 * freed. Both finish in `activateTop`, which raises and focuses what the stack now says. The
 * user's own changes come back through `userActivated` and `focusChanged`, which `arranging` keeps
 * deaf to the framework's moves. `attachDesktop` has to come before a window is presented.
 */
#include "platform/ui/qt/desktop.h"

#include <QtWidgets>

#include "platform/files/preferences.h"
#include "platform/ui/qt/edge.h"

namespace sp::qt {
namespace {

using Kind = Window::Impl::Kind;

QMainWindow* shell = nullptr;
QMdiArea* area = nullptr;
// Owns the windows; `stack` and `boxes` hold plain pointers, so an entry there has to go before
// its object does.
std::vector<std::shared_ptr<Window>> adopted;
std::vector<Window*> stack;
std::vector<QDialog*> boxes;
bool focusDue = false;
int windowsShown = 0;
/// The framework itself is moving windows, so what the toolkit activates meanwhile is not the user's choice.
bool arranging = false;

void askToClose(Window& window) {
    handleCancel(&window, [&window] { window.anuluj(); });
}

class AreaFrame : public QMdiSubWindow {
public:
    explicit AreaFrame(Window& window) : window_(window) {
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (window.impl().resizable()) flags |= Qt::WindowMaximizeButtonHint;
        setWindowFlags(flags);
        setWindowIcon(QApplication::windowIcon());
        setWidget(window.impl().body);
    }

private:
    void closeEvent(QCloseEvent* event) override {
        // The toolkit may not close the frame itself: it stays until the window is closed and
        // `withdraw` hides it.
        event->ignore();
        askToClose(window_);
    }

    Window& window_;
};

class DialogFrame : public QDialog {
public:
    DialogFrame(Window& window, QWidget* parent) : QDialog(parent), window_(window) {
        auto* layout = new QVBoxLayout(this);
        // Leaves a pixel on each side uncovered by the body, for the line that `paintEvent` draws.
        const int border = popUp() ? 1 : 0;
        layout->setContentsMargins(border, border, border, border);
        layout->addWidget(window.impl().body);
        if (popUp()) setWindowFlag(Qt::FramelessWindowHint);
        setModal(window.impl().modal);
    }

    // QDialog calls this for Escape and would hide the dialog at once.
    void reject() override { askToClose(window_); }

private:
    bool popUp() const { return window_.impl().kind == Kind::PopUp; }

    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        askToClose(window_);
    }

    void paintEvent(QPaintEvent*) override {
        if (!popUp()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    Window& window_;
};

// Null for a dialog, a pop-up and a window without a frame, so it also serves as the test for
// being in the area.
QMdiSubWindow* subWindowOf(const Window& window) {
    return qobject_cast<QMdiSubWindow*>(window.impl().frame);
}

std::string sizeKey(const Window& window) {
    return "okno/" + window.impl().layoutKey + "/rozmiar";
}

// A stored "800x600" gives 800 by 600. Without a key, or with text of another form, the result is
// an empty size and `giveFirstSize` takes the default.
QSize rememberedSize(const Window& window) {
    if (window.impl().layoutKey.empty()) return {};
    const QStringList parts = toQt(preferences::get(sizeKey(window)).value_or("")).split('x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

void rememberSize(const Window& window) {
    const Window::Impl& impl = window.impl();
    // A maximized size is not kept, so that the next opening does not take it for the ordinary
    // one.
    if (impl.layoutKey.empty() || !impl.resizable() || impl.frame->isMaximized()) return;
    const std::string size = std::to_string(impl.body->width()) + "x" + std::to_string(impl.body->height());
    if (preferences::get(sizeKey(window)) != size) preferences::set(sizeKey(window), size);
}

/// What the frame adds around the body.
QSize borderOf(const Window& window) {
    const QWidget* frame = window.impl().frame;
    return QSize(0, 0).grownBy(frame->contentsMargins()).grownBy(frame->layout()->contentsMargins());
}

QSize roomFor(const Window& window) {
    if (subWindowOf(window)) return area->maximumViewportSize();
    return shell->size().expandedTo(shell->screen()->availableSize() - QSize(10, 40));
}

void giveFirstSize(Window& window) {
    Window::Impl& impl = window.impl();
    QSize size = rememberedSize(window);
    if (size.isEmpty()) size = {qRound(impl.size.width * impl.stretch), pixels(impl.size.height)};
    impl.frame->resize((size + borderOf(window)).boundedTo(roomFor(window)));
    // Comes last, so that what the layout needs wins over the remembered size and the room.
    fitFrame(window);
}

/// In the middle of the area, or a step aside from a window that it would hide exactly.
void placeInArea(QWidget& frame) {
    // A frame of 600x400 in an area of 1000x700 has 400x300 to spare and goes to (200, 100), or to
    // (224, 124) if another is there. A frame larger than the area has nothing to spare and starts
    // at the corner.
    const QSize spare = (area->maximumViewportSize() - frame.size()).expandedTo({0, 0});
    QPoint at(spare.width() / 2, spare.height() / 3);
    for (const Window* other : stack) {
        if (other->impl().frame->pos() == at) at += QPoint(24, 24);
    }
    frame.move(std::min(at.x(), spare.width()), std::min(at.y(), spare.height()));
}

// Needs the stack as it was before the pop-up joined it, since the focused control belongs to the
// window beneath. With no such control the toolkit's placing stands.
void placeAtFocus(QWidget& frame, int shift) {
    const Control::Impl* control = stack.empty() ? nullptr : Control::Impl::of(stack.back()->impl().focus);
    if (!control) return;
    const QRect anchor(control->widget->mapToGlobal(QPoint()), control->widget->size());
    const QRect screen = control->widget->screen()->availableGeometry();
    // In the units of the window that holds the control.
    QPoint at(anchor.left() - qRound(shift * stack.back()->impl().stretch), anchor.bottom() + 1);
    // With the control at 900 to 919 and a screen ending at 1079, a frame 200 high would run past
    // the end from 920, so it goes above, to 700.
    if (at.y() + frame.height() > screen.bottom()) at.setY(std::max(screen.top(), anchor.top() - frame.height()));
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() - frame.width())));
    frame.move(at);
}

bool beneathDialog(const Window& window) {
    // The window has to be on the stack, as the search starts one past it.
    const auto above = std::ranges::find(stack, &window) + 1;
    return std::any_of(above, stack.end(), [](const Window* other) { return !subWindowOf(*other); });
}

void moveToTop(Window& window) {
    std::erase(stack, &window);
    stack.push_back(&window);
    focusDue = true;
    settleSoon();
}

/// A floating window covers those that were there before it, but not those opened from it.
void raiseFloating() {
    for (const Window* window : stack) {
        const Window::Impl& impl = window->impl();
        // With serial 3 it is raised over a topmost window of serial 1, but left below one of
        // serial 5. Only the picture changes, not `stack`.
        if (impl.kind == Kind::Floating && impl.serial > stack.back()->impl().serial) impl.frame->raise();
    }
}

void userActivated(QMdiSubWindow* frame) {
    Window* window = Window::Impl::of(frame);
    if (arranging || !window || window->closed() || window == topWindow()) return;
    // The choice is dropped while a box is open or a dialog or pop-up lies above, so the stack
    // keeps its order.
    if (!boxes.empty() || beneathDialog(*window)) return;
    moveToTop(*window);
    raiseFloating();
}

void focusChanged(QWidget* from, QWidget* to) {
    Window* window = Window::Impl::of(to);
    if (arranging || !window || window->closed() || !Control::Impl::of(to)) return;
    Window::Impl& impl = window->impl();
    if (to == impl.focus || to->window() != impl.body->window()) return;
    // A window that the desktop activates starts where the toolkit last saw the focus, which may be out of date.
    if (!from && impl.focus && impl.focus->isEnabled() && impl.focus->isVisible()) {
        impl.focus->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The old focus is needed to find which controls were left, so it is replaced only afterwards.
    focusMoved(impl.focus, to);
    impl.focus = to;
}

}  // namespace

QMainWindow* mainWindow() {
    return shell;
}

QMdiArea* windowArea() {
    return area;
}

const std::vector<Window*>& windowStack() {
    return stack;
}

Window* topWindow() {
    return stack.empty() ? nullptr : stack.back();
}

QDialog* topBox() {
    return boxes.empty() || !boxes.back()->isVisible() ? nullptr : boxes.back();
}

QWidget* boxParent() {
    return stack.empty() ? shell : stack.back()->impl().frame->window();
}

int runBox(QDialog& box) {
    int result = 0;
    {
        const NestedLoop loop(NestedLoop::ForBox);
        boxes.push_back(&box);
        result = box.exec();
        boxes.pop_back();
    }
    // By now the box is off the list; otherwise `activateTop` could still yield to it.
    activateTop();
    return result;
}

void adopt(Window& window) {
    auto shared = window.shared_from_this();
    if (std::ranges::find(adopted, shared) == adopted.end()) adopted.push_back(std::move(shared));
}

void present(Window& window) {
    Window::Impl& impl = window.impl();
    const QScopedValueRollback quiet(arranging, true);
    const bool aboveDialog = !stack.empty() && !subWindowOf(*stack.back());
    // A window opened over a dialog must be a modal dialog too, for a frame in the area would lie
    // beneath its opener. Set before the frame is built, as `DialogFrame` reads it.
    impl.modal = impl.kind == Kind::Dialog || (aboveDialog && impl.kind != Kind::PopUp);
    impl.serial = ++windowsShown;
    if (impl.modal || impl.kind == Kind::PopUp) {
        impl.frame = new DialogFrame(window, boxParent());
    } else {
        impl.frame = new AreaFrame(window);
        impl.frame->setParent(area->viewport(), impl.frame->windowFlags());
        area->addSubWindow(impl.frame, impl.frame->windowFlags());
    }
    window.setTitle(std::string(impl.title));
    impl.frame->ensurePolished();
    impl.body->show();
    giveFirstSize(window);
    // Placing precedes `moveToTop`: the one looks for windows at the same spot, the other for the
    // opener's focus, and both would meet this window itself on the stack.
    if (subWindowOf(window)) placeInArea(*impl.frame);
    if (impl.kind == Kind::PopUp) placeAtFocus(*impl.frame, impl.popUpShift);
    moveToTop(window);
    impl.frame->show();
    impl.layOut();
    activateTop();
}

void raise(Window& window) {
    if (&window == topWindow() || beneathDialog(window)) return;
    moveToTop(window);
    activateTop();
}

// A window that was never presented has no frame and skips to the release. There `retire` keeps
// the object, since this may run inside one of the window's own actions.
void withdraw(Window& window) {
    if (QWidget* frame = window.impl().frame) {
        const QScopedValueRollback quiet(arranging, true);
        const bool wasTop = &window == topWindow();
        rememberSize(window);
        std::erase(stack, &window);
        frame->hide();
        if (subWindowOf(window)) area->removeSubWindow(frame);
        // The window that comes to light has to be told of its focus; an earlier request stays.
        focusDue = focusDue || wasTop;
        activateTop();
    }
    if (auto shared = window.weak_from_this().lock()) {
        std::erase(adopted, shared);
        retire(std::move(shared));
    }
}

void fitFrame(Window& window) {
    Window::Impl& impl = window.impl();
    if (!impl.resizable()) {
        impl.frame->setFixedSize(impl.body->sizeHint() + borderOf(window));
    } else if (!impl.frame->isMaximized()) {
        // Grows but never shrinks: 400x300 with a need of 450x250 becomes 450x300.
        impl.frame->resize(impl.frame->size().expandedTo(impl.body->minimumSizeHint() + borderOf(window)));
    }
    impl.frame->layout()->activate();
}

void closeAllWindows() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        // A pop-up that refuses to close would keep this loop going forever.
        if (!popup->close()) break;
    }
    for (QDialog* box : boxes) box->done(QDialog::Rejected);
    while (!stack.empty()) {
        Window* top = stack.back();
        top->impl().close(false);
        // One that is in the middle of closing leaves the stack only afterwards.
        std::erase(stack, top);
    }
    // A copy, because closing can reach `withdraw`, which erases from `adopted`.
    for (const auto& unshown : std::vector(adopted)) unshown->impl().close(false);
}

Window* windowDueFocus() {
    Window* top = topWindow();
    return focusDue && top && top->impl().runningActions == 0 ? top : nullptr;
}

void focusDelivered() {
    focusDue = false;
}

void activateTop() {
    if (!shell || topBox()) return;
    const QScopedValueRollback quiet(arranging, true);
    // The topmost window in the area may lie under dialogs, yet it still has to be the active one
    // there.
    const auto inArea = std::find_if(stack.rbegin(), stack.rend(), [](const Window* one) { return subWindowOf(*one); });
    if (inArea != stack.rend()) {
        area->setActiveSubWindow(subWindowOf(**inArea));
        (*inArea)->impl().frame->raise();
        raiseFloating();
    }
    if (boxParent()->isVisible()) boxParent()->activateWindow();
    if (Window* top = topWindow()) {
        top->impl().mendFocus();
        if (top->impl().focus) top->impl().focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool dismissPopUp(const QWidget* clicked) {
    Window* top = topWindow();
    if (!top || top->impl().kind != Kind::PopUp || topBox() || QApplication::activePopupWidget()) return false;
    if (Window::Impl::of(clicked) == top) return false;
    askToClose(*top);
    return true;
}

void attachDesktop(QMainWindow* window, QMdiArea* windowArea) {
    shell = window;
    area = windowArea;
    // With null given, both connections are skipped and `activateTop` does nothing from then on.
    if (!area) return;
    QObject::connect(area, &QMdiArea::subWindowActivated, area, userActivated);
    QObject::connect(qApp, &QApplication::focusChanged, area, focusChanged);
}

}  // namespace sp::qt
