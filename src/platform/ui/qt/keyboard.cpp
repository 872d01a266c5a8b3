/*
 * Decides whether a key press is used by the framework or left to the toolkit; `routeKey` returns
 * true when it is used up. Printable characters are first held back in `held`, because a scanner
 * types a barcode as a fast burst ended by Enter. Such a burst is offered to the window; otherwise
 * `releaseHeldKeys` sends the characters on as ordinary typing. Named keys go to the focused
 * control and its parents, then to the shortcuts, and then get their general meaning.
 */
#include "platform/ui/qt/keyboard.h"

#include <QtWidgets>

#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/edge.h"

namespace sp::qt {
namespace {

constexpr std::size_t shortestBarcode = 4;

struct HeldKey {
    int code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

std::vector<HeldKey> held;
quint64 lastHeldAt = 0;

void releaseAfterPause() {
    // Each new key makes the earlier timers stale, so the release comes once, after the last of
    // them.
    static int latest = 0;
    QTimer::singleShot(scannerGap + 10, qApp, [mine = ++latest] {
        if (mine != latest) return;
        progressPainting() ? releaseAfterPause() : releaseHeldKeys();
    });
}

bool isModifier(const QKeyEvent& event) {
    const int code = event.key();
    return code == Qt::Key_Shift || code == Qt::Key_AltGr || code == Qt::Key_CapsLock || code == Qt::Key_NumLock;
}

bool mayBeScanned(const QKeyEvent& event) {
    // Keys sent again by `releaseHeldKeys` have no timestamp and so are not held a second time.
    if (event.timestamp() == 0 || event.isAutoRepeat()) return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (event.text().size() != 1 || !event.text()[0].isPrint()) return false;
    // A space may continue a burst but not start one.
    return !held.empty() || event.key() != Qt::Key_Space;
}

/// True when the key is held back, or ends a barcode that the window took.
bool watchScanner(Window& window, const QKeyEvent& event) {
    if (isModifier(event)) return false;
    if (event.timestamp() - lastHeldAt > scannerGap) releaseHeldKeys();
    if (mayBeScanned(event)) {
        held.push_back({event.key(), event.modifiers(), event.text()});
        lastHeldAt = event.timestamp();
        releaseAfterPause();
        return true;
    }
    // Four held characters and Enter are offered as a barcode; after three, the three are released
    // and Enter goes on as a key.
    if (keyOf(event) == Key::Enter && held.size() >= shortestBarcode) {
        // Out of `held` first, so that nothing which `handle` runs can release them.
        std::vector<HeldKey> burst = std::exchange(held, {});
        QString code;
        for (const HeldKey& key : burst) code += key.text;
        // Stays true if the action fails or does not run, and the burst is then swallowed.
        bool taken = true;
        handle(&window, [&] { taken = window.impl().deliverBarcode(fromQt(code)); });
        if (taken) return true;
        held = std::move(burst);
    }
    releaseHeldKeys();
    return false;
}

bool isFunctionKey(Key key) {
    return key >= Key::F1 && key <= Key::F12;
}

bool takesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool offerToControls(Window& window, Control::Impl* focused, Key key) {
    for (Control::Impl* control = focused; control; control = control->parent()) {
        if (const auto onKey = control->control->onKey) {
            // A callback that throws counts as having swallowed the key.
            bool swallowed = true;
            guard(&window, [&] { swallowed = onKey(key); });
            if (swallowed || window.closed()) return true;
        }
    }
    return focused && focused->handleKey(key);
}

bool routeNamedKey(Window& window, QWidget* receiver, Key key, bool repeated) {
    Control::Impl* control = Control::Impl::of(receiver);
    const auto is = [control](ControlKind kind) { return control && control->kind == kind; };
    const bool command = isFunctionKey(key) || key == Key::Insert || key == Key::Escape;
    // Holding the key down must not repeat the command.
    if (command && repeated) return true;
    if (offerToControls(window, control, key)) return true;
    // The editor of a grid's cell ends itself.
    if (is(ControlKind::Grid) && takesText(receiver) && !isFunctionKey(key)) return false;

    if (key == Key::Enter && is(ControlKind::Memo)) return false;
    if (key == Key::Enter && is(ControlKind::Button)) {
        if (!repeated) static_cast<QAbstractButton*>(control->editor())->click();
        return true;
    }
    // A text box keeps the keys it edits with, so a shortcut on them does not run there.
    const bool editsText = takesText(receiver) && !command && key != Key::Enter;
    if (!editsText && window.impl().runShortcut(key)) return true;

    switch (key) {
        case Key::Escape: handleCancel(&window, [&window] { window.anuluj(); }); return true;
        case Key::Enter:
            if (is(ControlKind::Grid)) return false;
            if (!repeated) window.impl().enterPressed();
            return true;
        case Key::Tab: {
            const QPointer<QWidget> before = window.impl().focus;
            commitPendingEdit();
            // The commit may itself have moved the focus or opened a window, and Tab then adds no
            // further move.
            if (&window == topWindow() && window.impl().focus == before) window.impl().moveFocus(true);
            return true;
        }
        default: return false;
    }
}

}  // namespace

bool routeKey(QWidget* receiver, const QKeyEvent& event) {
    Window* window = topWindow();
    if (!window || topBox() || QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(receiver)) return false;
    const Window* addressed = Window::Impl::of(receiver);
    if (addressed && addressed != window) {
        // The desktop has not caught up with the order of the windows.
        QWidget* focus = window->impl().focus;
        const std::unique_ptr<QEvent> copy(event.clone());
        if (focus) QApplication::sendEvent(focus, copy.get());
        return true;
    }
    // Releasing held keys or delivering a barcode can destroy the receiver or change the topmost
    // window; the key then has no target left.
    const QPointer<QWidget> stillThere = receiver;
    if (watchScanner(*window, event) || !stillThere || window != topWindow()) return true;
    const Key key = keyOf(event);
    return key != Key::None && routeNamedKey(*window, receiver, key, event.isAutoRepeat());
}

bool keysHeldBack() {
    return !held.empty();
}

void releaseHeldKeys() {
    // The list is emptied before sending. The receiver is looked up for every key, as one
    // character may move the focus for the next.
    for (const HeldKey& key : std::exchange(held, {})) {
        QWidget* receiver = QApplication::focusWidget();
        if (!receiver && topWindow()) receiver = topWindow()->impl().focus;
        QKeyEvent press(QEvent::KeyPress, key.code, key.modifiers, key.text);
        if (receiver) QApplication::sendEvent(receiver, &press);
    }
}

}  // namespace sp::qt
