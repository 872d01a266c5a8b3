#pragma once

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/qt/convert.h"
#include "platform/ui/window.h"

namespace sp {

namespace qt {
/// What a control is, and so the class of its `editor()`.
enum class ControlKind {
    Label,      ///< QLabel
    Button,     ///< QAbstractButton
    Panel,      ///< a form, a tab page, a band
    Composite,  ///< a field made of other controls
    Tabs,       ///< QTabWidget
    ButtonBar,
    Text,  ///< QLineEdit, as are the next three
    Amount,
    Date,
    Lookup,
    Memo,      ///< QPlainTextEdit
    Spin,      ///< QSpinBox
    Check,     ///< QCheckBox
    DropDown,  ///< QComboBox
    Picture,
    Grid,  ///< QTableView
};
class PanelImpl;
}  // namespace qt

/// A control's widget and its ties to the framework. A new kind of control derives from it and hands it to the
/// constructor of `Control` or `Pole`. The widget is deleted before the members of the derived class.
struct Control::Impl {
    /// Takes over the widget, which has no parent yet.
    Impl(qt::ControlKind kind, QWidget* widget);
    virtual ~Impl();

    /// The innermost control that the widget is, or is part of.
    static Impl* of(const QWidget* widget);
    /// Found through the widget's parents, whatever layout holds it; null while it stands in no window.
    Window* window() const;
    /// The control that it stands in.
    Impl* parent() const;
    /// It and all that it stands in are shown; a tab page need not be the current one.
    bool reachable() const;

    /// The widget that takes the focus and the keys; by default the widget's focus proxy, or else the widget.
    virtual QWidget* editor() const;
    /// The text that it carries itself: a label's, a button's without its key, a check box's.
    virtual std::string caption() const { return {}; }

    /// Runs a callback at the framework's edge, for the user's doing: see `qt::handle`.
    bool fire(const Action& action) const;
    /// The user has typed into it: `commit` is due when the focus leaves, or before the next action.
    void markEdited();
    /// A setter has overwritten what was typed.
    void dropEdit();
    /// Accepts what was typed and calls `bZmiana`; it runs inside the edge. False holds back the action that waited.
    virtual bool commit() { return true; }
    /// Sees a key after `onKey` and before the window's shortcuts; true swallows it. It runs outside the edge.
    virtual bool handleKey(Key /*key*/) { return false; }

    // These three run inside the edge, on every control of the window.
    /// Before the window's `focusRegained`.
    virtual void windowFocused() {}
    virtual void windowClosing() {}
    /// When a window with a layout key is shown; the key is distinct for each control of a kind.
    virtual void layoutKeyGiven(const std::string& /*key*/) {}

    /// In pixels, when it is placed with width 0; `stretch` is the window's pixels to a horizontal unit.
    virtual int naturalWidth(double /*stretch*/) const { return widget->sizeHint().width(); }
    /// The pixels below which something in it is clipped.
    virtual int neededWidth() const { return 0; }
    /// It takes only the top row of a taller rectangle.
    virtual bool oneRow() const;
    /// It takes up the room that resizing gives.
    virtual bool elastic() const { return kind == qt::ControlKind::Grid; }
    /// For a container: how many of its controls are clipped or run into another at this stretch.
    virtual int misfits(double /*stretch*/) const { return 0; }
    /// For a container: gives its controls their places.
    virtual void arrange() {}
    /// The window's pixels to a horizontal unit.
    double stretch() const;
    /// Has the window lay itself out again, after a caption or a size has changed.
    void layoutChanged() const;
    /// Shows or hides the widget and its label, as `shown` and `collapsed` say.
    void applyVisibility();

    const qt::ControlKind kind;
    QPointer<QWidget> widget;
    /// Set by the constructor of `Control`.
    Control* control = nullptr;
    /// As placed or set by `setLabel`, whether or not a widget shows it.
    std::string label;
    QPointer<QLabel> labelWidget;
    std::string hint;
    bool shown = true;
    /// Folded away by a more/less frame.
    bool collapsed = false;
    bool required = false;
    bool tabStop = true;
    /// The panel that placed it.
    qt::PanelImpl* placedIn = nullptr;
};

namespace qt {

/// A control's `Impl` as the class that its constructor made.
template <class T>
T& implOf(const Control& control) {
    return static_cast<T&>(control.impl());
}

/// The controls inside a widget, at any depth and in reading order, a container before what it holds; hidden ones and
/// those of every tab page included.
std::vector<Control::Impl*> controlsIn(const QWidget* widget);

/// The size in units of a panel that a box layout holds in place of another panel. Its widget's size hints and size
/// policy then follow the window's stretch and a more/less frame's level.
void setDesignSize(Panel& panel, Size size);

/// Takes the controls out of a widget that is about to be deleted: their widgets are their own.
void detachControls(QWidget* widget);

/// The control whose callback ran last, if it is on the screen: the place for a pop-up menu.
QWidget* actingWidget();

/// A small button for the end of a field's box, outside the tab order; it shows `fallback` when there is no icon.
QToolButton* fieldButton(Icon icon, const QString& fallback);

}  // namespace qt
}  // namespace sp
