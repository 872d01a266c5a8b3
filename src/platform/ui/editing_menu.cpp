/*
 * Builds the editing commands of a text field's menu: what is enabled is settled when the list is
 * made, but each command works on the line edit as it is when picked.
 */
#include "platform/ui/editing_menu.h"

#include <QLineEdit>
#include <QPointer>

#include "platform/ui/qt/field_impl.h"

namespace sp {

std::vector<MenuItem> editingMenu(PoleTekstowe& field) {
    // Becomes null if the line edit is destroyed while the menu is up; the actions then do
    // nothing.
    const QPointer<QLineEdit> line = qt::implOf<qt::LineImpl>(field).line;
    const auto edit = [line](void (QLineEdit::*operation)()) {
        return [line, operation] {
            if (line) (line->*operation)();
        };
    };
    // QLineEdit::copy is const, so its pointer does not fit the parameter of edit.
    const auto copy = [line] {
        if (line) line->copy();
    };
    const bool marked = line->hasSelectedText();
    return {
        {"~Cofnij", edit(&QLineEdit::undo), line->isUndoAvailable()},
        {},
        {"~Wytnij", edit(&QLineEdit::cut), marked},
        {"~Kopiuj", copy, marked},
        {"Wkl~ej", edit(&QLineEdit::paste), !clipboardText().empty()},
        {"~Usuń", edit(&QLineEdit::del), marked},
        {},
        {"Zaznacz ~wszystko", edit(&QLineEdit::selectAll), line->selectionLength() < line->text().size()},
    };
}

}  // namespace sp
