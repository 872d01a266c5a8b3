/*
 * Shows a short text just below a control, in a frameless label of its own that goes away after 4
 * seconds.
 */
#include "platform/ui/field_note.h"

#include <QtWidgets>

#include "platform/ui/qt/control_impl.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {

// Not a tooltip, which the next key or change of focus would take away unread.
void showHelp(Control& control, std::string_view text) {
    constexpr int milliseconds = 4000;
    const QString name = "fieldNote";

    const Window* window = control.impl().window();
    const QWidget* field = control.impl().widget;
    if (!window || !field->isVisible()) return;
    QWidget* body = window->impl().body;
    // A window has one note at a time: the previous one goes at once. With none there, this
    // deletes null, which does nothing.
    delete body->findChild<QLabel*>(name);

    auto* note = new QLabel(qt::toQt(text), body, Qt::ToolTip);
    note->setObjectName(name);
    note->setTextFormat(Qt::PlainText);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setStyleSheet("background: #ffffdc; color: black; border: 1px solid gray; padding: 2px");
    note->adjustSize();
    // The label is a top-level window, so it is placed in screen coordinates.
    note->move(field->mapToGlobal(QPoint(0, field->height() + 1)));
    note->show();
    // The note is the timer's context, so a note deleted earlier cancels its own call.
    QTimer::singleShot(milliseconds, note, &QObject::deleteLater);
}

}  // namespace sp
