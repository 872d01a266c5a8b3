#pragma once

#include "platform/ui/control.h"

namespace sp {

/// A window. Windows are shared objects made by `open` or `build`: the framework keeps one alive until it has closed
/// and the running action has returned, so it may close from inside its own handlers. Closing twice is harmless, and
/// the controls of a closed window fire nothing. Whatever a handler throws is shown and survived.
///
/// A window lives in the main window's area, unless it is a dialog or is opened above one.
class Window : public std::enable_shared_from_this<Window> {
public:
    Window(const Window&) = delete;
    virtual ~Window();

    /// A line break in a title is shown as a dash.
    void setTitle(std::string_view title);
    std::string title() const;
    void setSize(Size size);
    Panel& form();

    /// Returns at once, for a dialog too.
    void show();
    /// Shows the window and handles events until it has closed.
    void wait();
    void bringToFront();
    /// Closes without asking.
    void destroy();
    bool closed() const;

    /// Esc and the close box.
    virtual void anuluj() { destroy(); }

    void shortcut(Key key, Action action);
    /// Remembers the window's size, and the columns of its grids that have no key of their own, under this key.
    void rememberLayout(std::string_view key);

    /// A callback to hand to something that may outlive this window: it does nothing once the window has closed.
    template <class Callback>
    auto guarded(Callback callback) {
        return [window = weak_from_this(), callback = std::move(callback)](auto&&... arguments) {
            if (const auto alive = window.lock(); alive && !alive->closed()) callback(arguments...);
        };
    }

    /// Runs once, after the window has closed. A change of year, or the end of the program, closes windows without it.
    Action bNaKoniec;

    struct Impl;
    Impl& impl() const { return *impl_; }
    /// For `build`: runs `init`; false when the window refused or closed meanwhile.
    bool start();

protected:
    enum class Kind {
        Modeless,
        Dialog,
        /// Floats above the others but leaves them usable.
        Floating,
        /// Borderless, at the control that has the focus; it closes when the user clicks elsewhere.
        PopUp,
    };

    Window(std::string_view title, Size size, Kind kind = Kind::Modeless);

    /// Builds the form; false is "no window". Runs after construction, so virtual calls and `guarded` work.
    virtual bool init() { return true; }
    /// The window has become the topmost: first shown, a window or dialog above it closed, or the user switched to it.
    /// Runs once, after the running action has returned, never beneath a dialog, and not when that action has already
    /// opened the next window. Message boxes, menus and progress windows do not cause it. Grids have re-read by then.
    virtual void focusRegained() {}
    /// It is closing, whatever the cause: the place to release sections and remember choices. Also after a refused
    /// `init`.
    virtual void closing() {}
    /// A code from a keyboard-type scanner; false leaves it as typed text.
    virtual bool barcode(const std::string& /*code*/) { return false; }

    /// Shows the error and puts the focus on the control; answers false, for `return nieprawidlowePole(...)`.
    bool nieprawidlowePole(std::string_view message, Control& control);
    /// A pop-up starts this many units to the left of the control that it opens at.
    void setPopUpShift(int units);

private:
    std::unique_ptr<Impl> impl_;
};

/// A window that works unshown; null when it refused to open. Its maker shows or destroys it.
template <class T, class... Arguments>
std::shared_ptr<T> build(Arguments&&... arguments) {
    auto window = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return window->start() ? window : nullptr;
}

/// Builds and shows a window; null when it refused to open.
template <class T, class... Arguments>
std::shared_ptr<T> open(Arguments&&... arguments) {
    auto window = build<T>(std::forward<Arguments>(arguments)...);
    if (window) window->show();
    return window;
}

/// A dialog.
class OknoModalne : public Window {
public:
    OknoModalne(std::string_view title, Size size, Kind kind = Kind::Dialog);

    /// One row of buttons, centred at the bottom, below y 45. Enter in the form's last field runs the first.
    void addButtons(std::vector<Button> buttons);
    PrzyciskZIkona& button(std::string_view caption);
    /// The usual pair: the confirming button and "Anuluj".
    void addOkCancel(Action ok, Key key = Key::None, std::string_view caption = "OK");
};

/// Runs an action once the running one has returned.
void later(Action action);

}  // namespace sp
