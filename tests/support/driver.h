#pragma once

// Drives the real widgets as a user would: windows by title, fields by label, buttons by caption. Tests run on a fiber
// that the event loop resumes whenever it goes idle, so each step returns once the program waits for the user again,
// also inside a nested dialog. A step that cannot be done (no such button, a disabled field, a dialog in the way) ends
// the test and says what is on the screen. So does a message box that the test did not expect, and a shown window
// with a clipped caption or overlapping controls.
//
// Captions match with outer blanks ignored and a line break as a blank. "Od#2" is the second "Od" in reading order.
// Where a tick box and a field share a caption, as in a filter, `tick` and `ticked` take the box and the rest the
// field. A field made of several answers with its first part that suits the step; any part is reached by its own label,
// as "Okres/Rok", or by its place, as "Okres/2". `press("Kontrahent/…")` presses the small button of a field: a
// look-up's list, a calendar, a description. Tab pages are turned as needed.
//
// With SPICHRZ_SCREENSHOTS=DIR every window is saved there under its title, as it opened and as it was last used.

#include <gmock/gmock.h>

#include "platform/ui/types.h"

namespace sp {
class Application;
class Window;
}  // namespace sp

namespace sp::test {

using Texts = std::vector<std::string>;

class GridProbe {
public:
    /// As the grid counts them: the empty row of a grid without rows is none, and it has no position.
    int rowCount() const;
    int position() const;
    Texts headings() const;
    /// Cells are read as the user sees them, the empty row's too. A tick reads "x". A row below 0 counts from the end.
    /// The blanks around the text are left out.
    std::string cell(int row, std::string_view heading) const;
    /// The cell's text whole, with the blanks that place it in its column.
    std::string paddedCell(int row, std::string_view heading) const;
    Texts column(std::string_view heading) const;
    /// The current row's cell.
    std::string current(std::string_view heading) const;
    std::optional<Color> background(int row) const;

    GridProbe& select(int row);
    /// The first row with this text in this column.
    GridProbe& select(std::string_view heading, std::string_view text);
    /// Enter on the current row.
    void activate();
    GridProbe& key(Key key);
    GridProbe& type(std::string_view text);
    GridProbe& sortBy(std::string_view heading);
    GridProbe& click(int row, std::string_view heading);
    /// Picks from the grid's pop-up menu.
    GridProbe& menu(std::string_view item);

private:
    friend class Screen;
    struct Table;

    GridProbe(std::weak_ptr<Window> window, int index) : window_(std::move(window)), index_(index) {}
    Table table() const;
    /// With the window in front and the focus in the grid.
    Table enter(const std::string& step);

    std::weak_ptr<Window> window_;
    int index_;
};

/// A window on the screen. Acting on it brings it to the front first, as a click would.
class Screen {
public:
    explicit Screen(Window& window);

    std::string title() const;
    bool isOpen() const;

    /// A button by its caption, or a picture button by its hint.
    Screen& press(std::string_view caption);
    Screen& key(Key key);
    /// Replaces the text of a text, amount, date or look-up field and leaves the field.
    Screen& type(std::string_view label, std::string_view text);
    /// Types without leaving the field.
    Screen& startTyping(std::string_view label, std::string_view text);
    Screen& choose(std::string_view label, std::string_view item);
    Screen& tick(std::string_view label, bool on = true);
    /// Picks from the field's pop-up menu.
    Screen& menu(std::string_view label, std::string_view item);
    Screen& scan(std::string_view barcode);
    /// Turns to a tab page.
    Screen& page(std::string_view title);
    /// The close box.
    void close();

    /// As the user reads it: "12,50", "07.03.2025", a drop-down's item.
    std::string value(std::string_view label) const;
    Texts items(std::string_view label) const;
    bool ticked(std::string_view label) const;
    /// A field or a button.
    bool enabled(std::string_view caption) const;
    /// A visible field, button or label, on any tab page.
    bool has(std::string_view caption) const;
    bool focused(std::string_view label) const;
    Texts buttons() const;
    /// The texts of its labels, in reading order.
    Texts labels() const;
    /// Its grids count from the top.
    GridProbe grid(int index = 0) const;
    /// Where its left edge stands on the screen, or that of the control with this label, in pixels.
    int left(std::string_view label = {}) const;

    /// Saves NAME.png in the folder that SPICHRZ_SCREENSHOTS names; nothing without it.
    Screen& screenshot(std::string_view name);

private:
    std::weak_ptr<Window> window_;
    std::string openedAs_;
};

/// Runs code as a handler, on the main stack, and returns when the program is idle: perhaps inside a dialog of it.
/// Whatever may open a window or a box must be called through it.
void act(Action action);

/// The topmost window whose title starts so.
Screen window(std::string_view title);
Screen top();
bool isOpen(std::string_view title);
Texts openWindows();

// The box on top must be of this kind and contain the text; it is then dismissed. Each answers the whole text.
std::string expectError(std::string_view text);
std::string expectNotice(std::string_view text);
std::string answerYes(std::string_view question);
std::string answerNo(std::string_view question);
/// The message box on top, if there is one: its kind ("error", "question", "notice" or "box") and its whole text.
struct Box {
    std::string kind;
    std::string text;
};
std::optional<Box> boxOnTop();
/// Any other button of the box on top, ticking "remember" first if asked to.
std::string answer(std::string_view question, std::string_view button, bool remember = false);
/// Picks from the pop-up menu that is open.
void pick(std::string_view item);
/// Answers the file dialog on top; an empty path cancels it.
void chooseFile(const std::string& path);
/// Cancels the print dialog on top and answers the file that its printer is set to write: empty for none.
std::string cancelPrinting();

/// Picks from the main window's menu: the menu, any submenus, then the caption.
void mainMenu(const Texts& path);
/// Alt with the first letter, then each of the others in the menu that opened: as the user picks from the main
/// window's menu without a mouse.
void mainMenuByKeys(std::string_view letters);

/// An entry of the main window's menu as the user sees it.
struct ShownMenuEntry {
    std::string caption;
    /// The one underlined, in lower case; empty for none.
    std::string letter;
    /// A submenu's own.
    std::vector<ShownMenuEntry> entries;
};
/// The menus of the main window as they would open now, without their separators.
std::vector<ShownMenuEntry> mainMenuEntries();
Application& application();

/// The windows, their fields and buttons, and the box on top, in words: what a failed step prints.
std::string describeScreen();

/// The fixture of a test with windows: none is open at its start, and all are closed at its end.
class WindowTest : public testing::Test {
protected:
    void TearDown() override;
};

}  // namespace sp::test
