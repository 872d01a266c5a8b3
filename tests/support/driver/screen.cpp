/*
 * Lets a test work a window by the captions that a user reads: it looks up the control, checks
 * that it can be used and sends it mouse and key input. Calls that act begin a step, and apart
 * from close they return the Screen, so they can be chained; calls that only read go through
 * requireOpen instead. A Screen holds its window weakly and so may outlive it. The functions at
 * the end pick windows from the window stack, after a call to settle.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>

#include "support/driver/controls.h"
#include "support/driver/input.h"
#include "support/driver/screenshots.h"

namespace sp::test {
namespace {

// A user could do nothing with a disabled control, so the test fails here before any input is
// sent.
QWidget* usable(const Control::Impl& control, std::string_view label) {
    if (!control.control->enabled()) fail(inQuotes(label) + " is disabled.");
    return control.editor();
}

// Every row gives one entry, blank ones too, so a position in the result is also the row in the
// list; choose counts on this.
Texts itemsOf(const QComboBox& list) {
    Texts items;
    for (int item = 0; item < list.count(); ++item) items.push_back(qt::fromQt(list.itemText(item).trimmed()));
    return items;
}

Window* findWindow(std::string_view title) {
    settle();
    const std::string start = plain(title);
    Window* found = nullptr;
    for (Window* window : qt::windowStack()) {
        // The start of a title is enough, and the search does not stop at a match: if "Inv" fits
        // two windows, the later one in the stack is taken. An empty title fits them all.
        if (titleOf(*window).starts_with(start) || plain(window->title()).starts_with(start)) found = window;
    }
    return found;
}

}  // namespace

// The title is noted now so that title() still has an answer, for instance in a failure message,
// once the window is gone.
Screen::Screen(Window& window) : window_(window.weak_from_this()), openedAs_(titleOf(window)) {}

std::string Screen::title() const {
    return isOpen() ? titleOf(*window_.lock()) : openedAs_;
}

bool Screen::isOpen() const {
    const auto window = window_.lock();
    // A closed window may still be held by someone, so a live pointer alone does not mean open.
    return window && !window->closed();
}

Screen& Screen::press(std::string_view caption) {
    const QPointer button = findButton(beginStep(window_, "press " + inQuotes(caption)), caption);
    if (!button) fail(inQuotes(title()) + " shows no button " + inQuotes(caption) + ".");
    if (!button->isEnabled()) fail("The button " + inQuotes(caption) + " is disabled.");
    // The button may lie on a tab page behind, where a click could not reach it.
    reveal(button);
    click(button, button->rect().center());
    return *this;
}

Screen& Screen::key(Key key) {
    beginStep(window_, "key " + qt::fromQt(QKeySequence(qt::toQt(key)).toString()));
    pressKey(qt::toQt(key));
    return *this;
}

Screen& Screen::startTyping(std::string_view label, std::string_view text) {
    const Window& window = beginStep(window_, "type " + inQuotes(text) + " in " + inQuotes(label));
    focus(usable(requireControl(window, label, {Role::Typed}), label));
    // Selects the old content, so that the first letter replaces it. With an empty text there is
    // no such letter, and Backspace clears the field.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) {
        pressKey(Qt::Key_Backspace);
    } else {
        typeText(text);
    }
    return *this;
}

Screen& Screen::type(std::string_view label, std::string_view text) {
    startTyping(label, text);
    // Leaving the field lets the program take the value in. If the typing has raised a box, the
    // Tab would go to that box, so it is left out.
    if (!qt::topBox()) pressKey(Qt::Key_Tab);
    return *this;
}

Screen& Screen::choose(std::string_view label, std::string_view item) {
    const Window& window = beginStep(window_, "choose " + inQuotes(item) + " in " + inQuotes(label));
    auto* list = qobject_cast<QComboBox*>(usable(requireControl(window, label, {Role::DropDown}), label));
    focus(list);
    const Texts offered = itemsOf(*list);
    // Both sides go through plain, so the captions are compared in the same form.
    const auto found =
        std::ranges::find_if(offered, [&](const std::string& text) { return plain(text) == plain(item); });
    if (found == offered.end()) fail(inQuotes(label) + " offers only " + listed(offered) + ".");

    QAbstractItemView* view = list->view();
    // The third item offered is found at offset 2, which is its row in the model.
    const QModelIndex index = list->model()->index(static_cast<int>(found - offered.begin()), 0);
    // The popup must be open and scrolled before the item's rectangle is read below, since that
    // depends on the scroll position.
    perform([=] {
        list->showPopup();
        view->scrollTo(index);
    });
    // Aims at the part in sight: if only 8 px of a 20 px row show, the click lands in the middle
    // of those 8.
    click(view->viewport(), view->visualRect(index).intersected(view->viewport()->rect()).center());
    return *this;
}

Screen& Screen::tick(std::string_view label, bool on) {
    const Window& window = beginStep(window_, (on ? "tick " : "untick ") + inQuotes(label));
    const Control::Impl& box = requireControl(window, label, {Role::TickBox});
    // An empty value means not ticked. With on true and the box empty both sides are true and the
    // click follows; with the box already ticked they differ and nothing is done. This comes
    // before usable, so a disabled box that is already right does not fail.
    if (valueOf(box).empty() != on) return *this;
    QWidget* const editor = usable(box, label);
    reveal(editor);
    // Clicks near the left edge, because the middle of a wide box may lie beyond its caption,
    // where a click does nothing.
    click(editor, {6, editor->height() / 2});
    return *this;
}

Screen& Screen::menu(std::string_view label, std::string_view item) {
    const Window& window = beginStep(window_, "open the menu of " + inQuotes(label));
    QWidget* editor = usable(requireControl(window, label, {Role::Field, Role::TickBox, Role::Button}), label);
    reveal(editor);
    rightClick(editor);
    pick(item);
    return *this;
}

Screen& Screen::scan(std::string_view barcode) {
    beginStep(window_, "scan " + inQuotes(barcode));
    // The text goes to whatever has the focus; no field is chosen here.
    scanText(barcode);
    return *this;
}

Screen& Screen::page(std::string_view title) {
    const Window& window = beginStep(window_, "turn to " + inQuotes(title));
    Texts titles;
    for (auto* tabs : window.impl().body->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Collected on the way, so that a failed search can name every tab it has seen. The
            // first match is clicked and ends the search.
            titles.push_back(plainCaption(tabs->tabText(tab)));
            if (titles.back() != plain(title)) continue;
            click(tabs, tabs->tabRect(tab).center());
            return *this;
        }
    }
    fail("The tab pages are: " + listed(titles) + ".");
}

void Screen::close() {
    // The step begins while the capture is built, before the action runs. The window gets an
    // ordinary close request, which it may refuse, so it can still be open afterwards.
    perform([frame = beginStep(window_, "close").impl().frame] { frame->close(); });
}

std::string Screen::value(std::string_view label) const {
    return valueOf(requireControl(requireOpen(window_), label, {Role::Field, Role::TickBox, Role::Label}));
}

Texts Screen::items(std::string_view label) const {
    return itemsOf(*qobject_cast<QComboBox*>(requireControl(requireOpen(window_), label, {Role::DropDown}).editor()));
}

bool Screen::ticked(std::string_view label) const {
    return !valueOf(requireControl(requireOpen(window_), label, {Role::TickBox})).empty();
}

bool Screen::enabled(std::string_view caption) const {
    const Window& window = requireOpen(window_);
    // Fields and tick boxes are tried first, so one of them wins over a button with the same
    // caption.
    if (const Control::Impl* field = findControl(window, caption, {Role::Field, Role::TickBox})) {
        return field->control->enabled();
    }
    if (const QAbstractButton* button = findButton(window, caption)) return button->isEnabled();
    fail(inQuotes(title()) + " shows no field or button " + inQuotes(caption) + ".");
}

bool Screen::has(std::string_view caption) const {
    const Window& window = requireOpen(window_);
    // Labels are compared in their plain form, as labels() gives them.
    return findControl(window, caption, {Role::Field, Role::TickBox, Role::Label}) || findButton(window, caption) ||
           std::ranges::count(labels(), plain(caption)) > 0;
}

bool Screen::focused(std::string_view label) const {
    const Window& window = requireOpen(window_);
    const Control::Impl& control = requireControl(window, label, {Role::Field, Role::TickBox, Role::Button});
    // Compares the controls and not the widgets, so the focus may be on an inner part of the
    // control.
    return Control::Impl::of(window.impl().focus) == &control;
}

int Screen::left(std::string_view label) const {
    const Window& window = requireOpen(window_);
    // An empty label asks for the window itself. For a control the answer is in global
    // coordinates, so controls in different panels can be compared.
    if (label.empty()) return window.impl().frame->pos().x();
    const Control::Impl& control = requireControl(window, label, {Role::Field, Role::TickBox, Role::Button});
    return control.widget->mapToGlobal(QPoint()).x();
}

Texts Screen::buttons() const {
    Texts captions;
    for (const Control::Impl* button : shownControls(requireOpen(window_).impl().body, Role::Button)) {
        // Buttons without a caption, such as those with only an icon, are left out.
        if (!button->caption().empty()) captions.push_back(plain(button->caption()));
    }
    return captions;
}

Texts Screen::labels() const {
    Texts texts;
    for (const Control::Impl* control : requireOpen(window_).impl().controls()) {
        if (!control->reachable()) continue;
        // One control can add two texts: the label that stands beside it, and its own caption if
        // it serves as a label.
        if (control->labelWidget) texts.push_back(plain(control->label));
        if (suits(*control, Role::Label)) texts.push_back(plain(control->caption()));
    }
    return texts;
}

GridProbe Screen::grid(int index) const {
    // Nothing is checked here; the probe gets the weak pointer and the index as they are.
    return {window_, index};
}

Screen& Screen::screenshot(std::string_view name) {
    photograph(requireOpen(window_), name);
    return *this;
}

Screen window(std::string_view title) {
    Window* const found = findWindow(title);
    if (!found) fail("No window is titled " + inQuotes(title) + ".");
    return Screen(*found);
}

Screen top() {
    settle();
    // Checked after settle, so windows that were about to open or close are taken into account.
    if (!qt::topWindow()) fail("No window is open.");
    return Screen(*qt::topWindow());
}

bool isOpen(std::string_view title) {
    return findWindow(title) != nullptr;
}

Texts openWindows() {
    settle();
    Texts titles;
    for (const Window* window : qt::windowStack()) titles.push_back(titleOf(*window));
    return titles;
}

}  // namespace sp::test
