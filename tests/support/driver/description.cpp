/*
 * Puts the screen into words for the message of a failed step. `describeScreen` goes over the
 * windows, the box and the open menu, and the `describe` functions turn each window, control or
 * dialog into text. It neither settles the program nor fails by itself, so it tells of the moment
 * at which the step gave up.
 */
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>

#include "platform/values/text.h"
#include "support/driver/controls.h"

namespace sp::test {
namespace {

// A grid has no name or value here, only its row count and position. The count is the model's, so
// the empty row of a grid without rows is included.
std::string describe(const Control::Impl& control) {
    if (suits(control, Role::Grid)) {
        const auto& view = *qobject_cast<QTableView*>(control.editor());
        return std::to_string(view.model()->rowCount()) + " rows, at " + std::to_string(view.currentIndex().row());
    }
    std::string text = inQuotes(nameOf(control));
    if (suits(control, Role::Field)) text += " = " + inQuotes(valueOf(control));
    if (suits(control, Role::TickBox)) text += valueOf(control).empty() ? " [ ]" : " [x]";
    if (!control.control->enabled()) text += " (disabled)";
    return control.editor()->hasFocus() ? text + " (focus)" : text;
}

// These six roles do not overlap, so no control is listed twice. `Role::Field` is left out because
// it would repeat the typed fields and the drop-downs. A group with nothing in it gets no line.
std::string describe(const Window& window) {
    static const std::pair<Role, std::string> groups[] = {{Role::Typed, "fields"},       {Role::DropDown, "drop-downs"},
                                                          {Role::TickBox, "tick boxes"}, {Role::Label, "labels"},
                                                          {Role::Grid, "grids"},         {Role::Button, "buttons"}};
    std::string text = (window.impl().modal ? "  dialog " : "  window ") + inQuotes(titleOf(window)) + "\n";
    for (const auto& [role, name] : groups) {
        Texts controls;
        for (const Control::Impl* control : shownControls(window.impl().body, role))
            controls.push_back(describe(*control));
        if (!controls.empty()) text += "      " + name + ": " + text::join(controls, ", ") + "\n";
    }
    return text;
}

std::string describe(const QDialog& box) {
    const auto* message = qobject_cast<const QMessageBox*>(&box);
    // Whatever is no message box is described as a file dialog.
    if (!message) return "  file dialog " + inQuotes(textOf(box)) + "\n";
    Texts buttons;
    for (const QAbstractButton* button : message->buttons()) buttons.push_back(plainCaption(button->text()));
    const std::string kind = message->icon() == QMessageBox::Critical   ? "error"
                             : message->icon() == QMessageBox::Question ? "question"
                                                                        : "notice";
    return "  " + kind + " " + inQuotes(textOf(box)) + " with " + listed(buttons) + "\n";
}

}  // namespace

std::string describeScreen() {
    std::string text;
    // Each piece is put in front of the text so far. The last window of the stack therefore stands
    // above the others, the box above all windows, and an open menu above the box. Appending would
    // turn the order round and make the heading wrong.
    for (const Window* window : qt::windowStack()) text.insert(0, describe(*window));
    if (const QDialog* box = qt::topBox()) text.insert(0, describe(*box));
    if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        Texts items;
        for (const QAction* action : menu->actions()) items.push_back(plainCaption(action->text()));
        text.insert(0, "  menu of " + listed(items) + "\n");
    }
    return text.empty() ? "The screen is empty.\n" : "On the screen, from the top:\n" + text;
}

}  // namespace sp::test
