/*
 * Carries a window through its life: `start` runs `init`, `show` lays the form out and presents
 * it, `wait` handles events until it closes, and `destroy` closes it. The state is in `Impl`,
 * whose frame may not exist yet, so calls that touch the frame test for it first. The dialog class
 * adds its row of buttons on top.
 */
#include "platform/ui/window.h"

#include <QtWidgets>

#include "platform/storage/storage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/panel_impl.h"

namespace sp {

Window::Window(std::string_view title, Size size, Kind kind) : impl_(std::make_unique<Impl>(*this, title, size, kind)) {
    setTitle(title);
}

Window::~Window() = default;

void Window::setTitle(std::string_view title) {
    static const QRegularExpression lineBreak(R"(\s*[\r\n]+\s*)");
    // Trimming comes first, so breaks at either end leave no dash; "A\r\n B" becomes "A - B". The
    // title is also kept in this form.
    const QString shown = qt::toQt(title).trimmed().replace(lineBreak, " - ");
    impl_->title = qt::fromQt(shown);
    if (impl_->frame) impl_->frame->setWindowTitle(shown);
}

std::string Window::title() const {
    return impl_->title;
}

void Window::setSize(Size size) {
    impl_->size = size;
    qt::PanelImpl::of(form()).design = size;
    impl_->layOutLater();
}

void Window::setPopUpShift(int units) {
    impl_->popUpShift = units;
}

Panel& Window::form() {
    return *impl_->form;
}

bool Window::start() {
    qt::adopt(*this);
    bool opened = false;
    try {
        opened = init();
    } catch (...) {
        // A failing `init` must not leave a half-built window behind, so it is closed before the
        // exception goes on.
        impl_->close(false);
        throw;
    }
    if (!opened) impl_->close(false);
    // Asks `closed` and not `opened`, because `init` may succeed and yet have closed the window.
    return !closed();
}

void Window::show() {
    if (closed()) return;
    if (impl_->frame) return bringToFront();
    qt::adopt(*this);
    impl_->layOut();
    impl_->giveLayoutKeys();
    qt::present(*this);
}

void Window::wait() {
    // The transaction would stay open for as long as the user takes to answer.
    if (Transaction::running()) throw std::logic_error("a window waits for the user inside a transaction");
    // Keeps the object alive through the loop, since its members are used again afterwards.
    const auto self = shared_from_this();
    show();
    if (closed()) return;
    QEventLoop loop;
    const qt::NestedLoop nested(qt::NestedLoop::ForWindow);
    // Its own action may be the one that waits, and must not keep it from regaining the focus.
    const QScopedValueRollback suspended(impl_->runningActions, 0);
    impl_->waiting.push_back(&loop);
    loop.exec();
    // The loop is a local of this call, so its pointer must not stay in the list.
    std::erase(impl_->waiting, &loop);
}

void Window::bringToFront() {
    if (impl_->frame && !closed()) qt::raise(*this);
}

void Window::destroy() {
    impl_->close(true);
}

bool Window::closed() const {
    return impl_->closed;
}

void Window::shortcut(Key key, Action action) {
    impl_->shortcuts[key] = std::move(action);
}

void Window::rememberLayout(std::string_view key) {
    impl_->layoutKey = key;
    if (impl_->frame) impl_->giveLayoutKeys();
}

bool Window::nieprawidlowePole(std::string_view message, Control& control) {
    niepowodzenie(message);
    // The window may have closed while the message was up.
    if (!closed()) control.setInputFocus();
    return false;
}

OknoModalne::OknoModalne(std::string_view title, Size size, Kind kind) : Window(title, size, kind) {}

void OknoModalne::addButtons(std::vector<Button> buttons) {
    for (Button& button : buttons) impl().dialogButtons().dodaj(std::move(button));
}

PrzyciskZIkona& OknoModalne::button(std::string_view caption) {
    return impl().dialogButtons()[caption];
}

void OknoModalne::addOkCancel(Action ok, Key key, std::string_view caption) {
    addButtons({
        {std::string(caption), Icon::Ok, key, std::move(ok)},
        {"Anuluj", Icon::Cancel, Key::None, [this] { anuluj(); }},
    });
}

}  // namespace sp
