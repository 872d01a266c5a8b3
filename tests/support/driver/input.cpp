/*
 * Turns clicks, typed text and scans into Qt events and hands them to the widget that would
 * receive them from a real mouse or keyboard. Key input becomes a list of strokes, and the
 * receiver is looked up afresh for each one, so a stroke that moves the focus sends the next to
 * another widget. The events go out inside actions given to perform, and widgets are held by
 * QPointer where a handler might delete them halfway.
 */
#include "support/driver/input.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "platform/ui/qt/keyboard.h"
#include "support/driver/steps.h"

namespace sp::test {
namespace {

struct Stroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    ulong timestamp = 0;
};

// A line feed becomes Return with the text "\r". Otherwise the key is the code of the upper-case
// letter, which is how Qt numbers its Latin keys: 'a' gives Qt::Key_A, 0x41, and keeps "a" as its
// text.
Stroke strokeOf(QChar letter) {
    if (letter == '\n') return {Qt::Key_Return, "\r"};
    return {static_cast<Qt::Key>(letter.toUpper().unicode()), letter};
}

// An open popup comes before the focus widget, because it takes the keyboard while it is shown.
QWidget* keyReceiver() {
    if (QWidget* popUp = QApplication::activePopupWidget()) return popUp->focusWidget() ? popUp->focusWidget() : popUp;
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return QApplication::activeWindow() ? QApplication::activeWindow() : qt::mainWindow();
}

void deliver(QWidget* receiver, QEvent& event) {
    // Without this mark, code that asks spontaneous() would take the event for one the program
    // sent to itself.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(receiver, &event);
}

void send(const Stroke& stroke) {
    // The press may delete the receiver, as when Return closes a dialog; the pointer then turns
    // null and no release is sent.
    const QPointer receiver = keyReceiver();
    // Shortcuts get the key first; when one takes it, the widget sees neither press nor release.
    if (qt_sendShortcutOverrideEvent(receiver, stroke.timestamp, stroke.key, stroke.modifiers, stroke.text)) return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!receiver || !receiver->isVisible()) return;
        QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.text);
        event.setTimestamp(stroke.timestamp);
        deliver(receiver, event);
    }
}

void send(std::vector<Stroke> strokes) {
    perform([strokes = std::move(strokes)] {
        for (const Stroke& stroke : strokes) send(stroke);
    });
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    if (!widget) return;
    // A press names the left button as cause and as held, a release only as cause, and a move
    // names none.
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    deliver(widget, event);
}

}  // namespace

void reveal(QWidget* widget) {
    if (widget->isVisible()) return;
    perform([widget] {
        // Tab widgets may be nested, so the walk goes on up to the window and turns a page at each
        // level.
        for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
            auto* tabs = qobject_cast<QTabWidget*>(outer);
            for (int page = 0; tabs && page < tabs->count(); ++page) {
                if (tabs->widget(page) == widget || tabs->widget(page)->isAncestorOf(widget))
                    tabs->setCurrentIndex(page);
            }
        }
    });
    requireNoBox();
}

void focus(QWidget* widget) {
    const QPointer alive = widget;
    reveal(widget);
    if (alive && !alive->hasFocus()) perform([alive] { alive->setFocus(Qt::OtherFocusReason); });
    requireNoBox();
    if (!alive || !alive->hasFocus()) fail("The control did not keep the focus.");
}

void click(QWidget* widget, QPoint at) {
    const QPointer alive = widget;
    perform([=] {
        sendMouse(alive, QEvent::MouseMove, at);
        sendMouse(alive, QEvent::MouseButtonPress, at);
    });
    // A box that the press has raised takes the mouse, and the click is lost.
    const bool taken = qt::topBox() && !qt::topBox()->isAncestorOf(alive);
    // The point -1,-1 lies outside the widget, so a button comes up again without counting a
    // click.
    perform([=] { sendMouse(alive, QEvent::MouseButtonRelease, taken ? QPoint(-1, -1) : at); });
}

void rightClick(QWidget* widget) {
    perform([widget] {
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        deliver(widget, event);
    });
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Only the space carries a text; a letter sent this way can act as a shortcut but types
    // nothing.
    send(std::vector{Stroke{key, key == Qt::Key_Space ? " " : "", modifiers}});
}

void typeText(std::string_view text) {
    std::vector<Stroke> strokes;
    // Otherwise "\r\n" would give two strokes for one line end.
    const QString letters = qt::toQt(text).remove('\r');
    for (const QChar letter : letters) strokes.push_back(strokeOf(letter));
    send(std::move(strokes));
}

void scanText(std::string_view text) {
    static ulong clock = 0;
    // The strokes of a scan are one tick apart, at 100 * scannerGap + 1, + 2 and so on for the
    // first. The clock is kept between calls, so the next scan starts a long gap later and cannot
    // run into this one.
    clock += 100 * qt::scannerGap;
    std::vector<Stroke> strokes;
    for (const QChar letter : QString(qt::toQt(text) + '\n')) {
        strokes.push_back(strokeOf(letter));
        strokes.back().timestamp = ++clock;
    }
    send(std::move(strokes));
}

}  // namespace sp::test
