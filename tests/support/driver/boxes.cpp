/*
 * Works whatever opens over the program's windows: message boxes, pop-up menus, file and print
 * dialogs, and the main window's menu. A step logs itself, lets the program settle, checks that
 * the expected thing is on top, and only then clicks, presses a key or calls into it. Boxes go
 * through `requireBox` and then `pressIn`, which reads the text before it dismisses the box. Menus
 * go through `requireItem`, which looks at one level at a time.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/values/text.h"
#include "support/driver/input.h"
#include "support/driver/steps.h"

namespace sp::test {
namespace {

// Without an icon any kind of message box will do. Both texts are compared in their plain form,
// and a part of the box's text is enough. The reference is good only until the box is dismissed,
// so callers press a button at once and keep nothing but the text.
QMessageBox& requireBox(const std::string& kind, std::optional<QMessageBox::Icon> icon, std::string_view text) {
    logStep("expect " + kind + " " + inQuotes(text));
    settle();
    auto* box = qobject_cast<QMessageBox*>(qt::topBox());
    if (!box || (icon && box->icon() != *icon) || !text::contains(plain(textOf(*box)), plain(text))) {
        fail("Expected " + kind + " with " + inQuotes(text) +
             (box ? ", but another box is shown." : ", but no box is shown."));
    }
    return *box;
}

std::string pressIn(QMessageBox& box, QAbstractButton* button) {
    // Read before the click, which may close the box and leave the reference dangling.
    const std::string text = textOf(box);
    click(button, button->rect().center());
    return text;
}

std::string pressIn(QMessageBox& box, std::string_view caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (plainCaption(button->text()) == plain(caption)) return pressIn(box, button);
    }
    fail("The box has no button " + inQuotes(caption) + ".");
}

// Takes a plain widget because a menu bar and a menu both keep their entries as actions. The
// captions passed on the way are collected only for the message of a failed search.
QAction& requireItem(const QWidget& menu, std::string_view item) {
    Texts captions;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        captions.push_back(plainCaption(action->text()));
        if (captions.back() != plain(item)) continue;
        // The first item with this caption decides: a disabled one ends the test, and no later
        // namesake is tried.
        if (!action->isEnabled()) fail("The menu item " + inQuotes(item) + " is disabled.");
        return *action;
    }
    fail("The menu has no " + inQuotes(item) + ", only " + listed(captions) + ".");
}

/// The letter after a single '&'.
std::string underlinedLetter(const QString& caption) {
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&') continue;
        if (caption[at + 1] != '&') return qt::fromQt(caption.mid(at + 1, 1).toLower());
        // Two in a row stand for a real ampersand, so both are skipped. In "R&&D &Plik" the pair
        // at 1 and 2 is passed over, and the '&' at 5 gives "p". One at the very end has no letter
        // after it and is never looked at.
        ++at;
    }
    return {};
}

// Starts at the menu bar, for which the cast below gives null, and calls itself for each submenu.
// The signal must come before the actions are read, since its handlers may replace them.
std::vector<ShownMenuEntry> entriesOf(QWidget& menu) {
    // A menu that is filled as it opens, as "Okna" is.
    if (auto* popUp = qobject_cast<QMenu*>(&menu)) emit popUp->aboutToShow();
    std::vector<ShownMenuEntry> entries;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        entries.push_back({plainCaption(action->text()), underlinedLetter(action->text()),
                           action->menu() ? entriesOf(*action->menu()) : std::vector<ShownMenuEntry>()});
    }
    return entries;
}

}  // namespace

// Only looks and leaves the box open. Another dialog on top, such as a file dialog, counts as no
// box, and a message box with a warning icon or none is a plain "box".
std::optional<Box> boxOnTop() {
    settle();
    const auto* box = qobject_cast<QMessageBox*>(qt::topBox());
    if (!box) return std::nullopt;
    const std::string kind = box->icon() == QMessageBox::Critical      ? "error"
                             : box->icon() == QMessageBox::Question    ? "question"
                             : box->icon() == QMessageBox::Information ? "notice"
                                                                       : "box";
    return Box{kind, textOf(*box)};
}

std::string expectError(std::string_view text) {
    QMessageBox& box = requireBox("an error", QMessageBox::Critical, text);
    // Whichever button comes first dismisses it. There is one to take, as QMessageBox adds an OK
    // button when it is shown without any.
    return pressIn(box, box.buttons().front());
}

std::string expectNotice(std::string_view text) {
    QMessageBox& box = requireBox("a notice", QMessageBox::Information, text);
    return pressIn(box, box.buttons().front());
}

std::string answerYes(std::string_view question) {
    // The button is found by its caption, so a question with other words on its buttons has to go
    // through `answer`.
    return pressIn(requireBox("a question", QMessageBox::Question, question), "Tak");
}

std::string answerNo(std::string_view question) {
    return pressIn(requireBox("a question", QMessageBox::Question, question), "Nie");
}

std::string answer(std::string_view question, std::string_view button, bool remember) {
    QMessageBox& box = requireBox("a box", std::nullopt, question);
    if (remember) {
        if (!box.checkBox()) fail("The box does not offer to remember the answer.");
        // Qt takes a click on a tick box only over the tick and its caption, and the middle of a
        // wide one may lie beyond both. Six pixels from the left at half the height, so (6, 10)
        // for a height of 20, falls on the tick. This has to come before the button, which closes
        // the box.
        click(box.checkBox(), {6, box.checkBox()->height() / 2});
    }
    return pressIn(box, button);
}

void pick(std::string_view item) {
    logStep("pick " + inQuotes(item));
    settle();
    // The pop-up of a drop-down is no QMenu, so it is refused here too.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) fail("No pop-up menu is open.");
    // The item is looked up while the capture is made, so a missing or disabled one ends the test
    // before `perform` starts. Highlighting runs nothing yet; the Return key that follows does.
    perform([menu, action = &requireItem(*menu, item)] { menu->setActiveAction(action); });
    pressKey(Qt::Key_Return);
}

void mainMenu(const Texts& path) {
    logStep("main menu " + listed(path));
    settle();
    requireNoBox();
    if (QApplication::activeModalWidget()) fail("A dialog is in the way.");
    // Follows the actions without opening any menu on the screen. For {"Plik", "Koniec"} it goes
    // from the bar to the item "Plik", to its submenu, and to the item "Koniec", which has no
    // submenu and is triggered.
    const QWidget* menu = qt::mainWindow()->menuBar();
    QAction* item = nullptr;
    for (const std::string& caption : path) {
        // `item` is set by now: the first round starts with the menu bar, so only a later caption
        // can get here.
        if (!menu) fail(inQuotes(plainCaption(item->text())) + " is no submenu.");
        item = &requireItem(*menu, caption);
        menu = item->menu();
    }
    // An empty path ends here as well, since `menu` is still the bar. So `item` is never null when
    // it is triggered.
    if (menu) fail("The path ends at a menu.");
    perform([item] { item->trigger(); });
}

// The letters are taken byte by byte, so they must be ASCII.
void mainMenuByKeys(std::string_view letters) {
    logStep("main menu by the keys " + inQuotes(letters));
    settle();
    requireNoBox();
    if (QApplication::activeModalWidget()) fail("A dialog is in the way.");
    for (std::size_t at = 0; at < letters.size(); ++at) {
        const std::string letter(1, letters[at]);
        if (at == 0) {
            // Qt's key codes for A to Z are the codes of the capital letters, so 'p' becomes 'P',
            // which is Qt::Key_P.
            pressKey(static_cast<Qt::Key>(QChar(letters[at]).toUpper().unicode()), Qt::AltModifier);
        } else {
            typeText(letter);
        }
        // Each letter but the last must leave a menu open for the next one. The last may run a
        // command, so nothing is asked of it.
        if (at + 1 < letters.size() && !qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            fail((at == 0 ? "Alt+" : "") + inQuotes(letter) + " opened no menu.");
        }
    }
}

std::vector<ShownMenuEntry> mainMenuEntries() {
    return ask([] { return entriesOf(*qt::mainWindow()->menuBar()); });
}

void chooseFile(const std::string& path) {
    logStep("choose the file " + inQuotes(path));
    settle();
    // A guarded pointer, because the dialog may be deleted once it closes; the check at the end
    // then sees null.
    const QPointer dialog = qobject_cast<QFileDialog*>(qt::topBox());
    if (!dialog) fail("No file dialog is open.");
    if (path.empty()) return perform([dialog] { dialog->reject(); });

    perform([dialog, path] {
        // Otherwise the name of an existing file would bring up Qt's own question, and the step
        // would stop there.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // The name of the input line in the dialog that Qt draws itself; a dialog of the platform
        // has no such child.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(qt::toQt(path));
        // QFileDialog hides `accept` as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs and checks the name.
        static_cast<QDialog*>(dialog)->accept();
    });
    if (dialog && dialog->isVisible()) fail("The file dialog did not take " + inQuotes(path) + ".");
}

std::string cancelPrinting() {
    logStep("cancel printing");
    settle();
    // The framework runs it without counting it among its boxes.
    const QPointer dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) fail("No print dialog is open.");
    // Asked before the dialog is closed, as its printer may go with it.
    const std::string file = qt::fromQt(dialog->printer()->outputFileName());
    perform([dialog] { dialog->reject(); });
    if (dialog && dialog->isVisible()) fail("The print dialog did not close.");
    return file;
}

}  // namespace sp::test
