#pragma once

#include <QEventLoop>
#include <map>

#include "platform/ui/qt/control_impl.h"

namespace sp {

struct Window::Impl {
    using Kind = Window::Kind;

    Impl(Window& window, std::string_view title, Size size, Kind kind);
    ~Impl();

    /// The window that the widget stands in or frames.
    static Window* of(const QWidget* widget);

    /// Puts a widget with a layout of its own in place of the form, and takes it over. The window becomes resizable.
    void setContent(QWidget* content);
    /// The centred row of buttons below y 45 of the form, made at the first call. Enter in the last field runs its
    /// first.
    RamkaPrzyciskow& dialogButtons();

    /// In reading order: see `qt::controlsIn`.
    std::vector<Control::Impl*> controls() const { return qt::controlsIn(body); }
    /// Gives the widget the focus now if the window is the topmost, else when it next is.
    void focusOn(QWidget* widget);
    /// As Tab does.
    void moveFocus(bool forward);
    /// Moves the focus off a control that can no longer have it, or finds the first one that can.
    void mendFocus();
    /// As Enter does: commits, then goes to the next field, or after the last one runs the first dialog button.
    void enterPressed();
    /// Runs the shortcut or button that has this key; false when there is none.
    bool runShortcut(Key key);

    /// Finds the stretch at which every caption fits and arranges all panels.
    void layOut();
    /// Lays a shown window out again once the running action has returned.
    void layOutLater();

    bool resizable() const;

    void close(bool runEndCallback);
    void deliverFocus();
    bool deliverBarcode(const std::string& code) { return window.barcode(code); }
    void giveLayoutKeys();

    Window& window;
    const Kind kind;
    std::string title;
    Size size;
    /// Holds the form or the content; it exists from the start.
    QPointer<QWidget> body;
    /// From `show` on: a QMdiSubWindow, or a QDialog when `modal` or a pop-up. Closing it is the close box.
    QPointer<QWidget> frame;
    QPointer<QWidget> content;
    std::unique_ptr<Panel> form;
    RamkaPrzyciskow* buttons = nullptr;
    /// The widget that has the focus, or will when the window is the topmost.
    QPointer<QWidget> focus;
    std::map<Key, Action> shortcuts;
    std::string layoutKey;
    /// Units to the left of the control that a pop-up opens at.
    int popUpShift = 0;
    /// The loops of those who wait for it to close.
    std::vector<QEventLoop*> waiting;
    /// Pixels to a horizontal unit.
    double stretch;
    /// A dialog, or a window opened above one: those below it take no input.
    bool modal = false;
    bool closed = false;
    bool layoutDue = false;
    /// Counts up in the order of showing.
    int serial = 0;
    /// Its actions that have not returned yet.
    int runningActions = 0;
};

}  // namespace sp
