#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace sp {

/// Anything that can stand on a form. Controls are plain members of their window. They hold their value and state
/// whether or not they are placed or shown, so a field that a form leaves out is simply never placed.
class Control {
public:
    Control(const Control&) = delete;
    virtual ~Control();

    void enable(bool on = true);
    void disable() { enable(false); }
    /// False also inside a disabled panel.
    bool enabled() const;
    /// The label that was placed with the control shows and hides with it.
    void show(bool on = true);
    void hide() { show(false); }
    /// Its own state, whether or not its window is shown.
    bool visible() const;
    /// Turns to its tab page if need be; before the window is shown, chooses where the focus starts.
    virtual void setInputFocus();
    void tabStop(bool on);
    void setHint(std::string_view tooltip);
    /// Rewords the label that was placed with it; also the name that tests and screen readers know it by.
    void setLabel(std::string_view caption);
    void setBackground(Color color);

    /// The focus has left it; runs after its edit was committed.
    Action killInputFocus;
    /// A right click or the menu key.
    Action onMenu;
    /// Sees the keys first while it has the focus; true swallows the key.
    std::function<bool(Key)> onKey;

    struct Impl;
    Impl& impl() const { return *impl_; }

protected:
    explicit Control(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

class Napis : public Control {
public:
    explicit Napis(std::string_view text = {});
    void setText(std::string_view text);
    /// The units that the text takes, for a layout that depends on it.
    static int widthOf(std::string_view text);
    void setBold(bool on = true);
};

/// A push button; without a caption, a small picture button outside the tab order. Its key works anywhere in its
/// window while it is enabled and visible.
class PrzyciskZIkona : public Control {
public:
    explicit PrzyciskZIkona(Button button);
    void setCaption(std::string_view caption);
    void setIcon(Icon icon);

    Action activate;
};

class FormColumn;

/// A rectangle that holds controls: a window's form, a tab page, or the body of a field made of several controls.
/// Tab and Enter walk its controls in reading order. Units are stretched until every caption fits, and a grid or tab
/// group takes up the room that resizing gives. Placing a control again moves it.
class Panel : public Control {
public:
    Panel();

    /// A drop-down takes the top 20 units of a taller rectangle; width 0 is the control's natural width.
    template <class T>
    T& place(T& control, Rect rect) {
        put(control, rect);
        return control;
    }
    /// With a label at `labelX` on the control's top row.
    template <class T>
    T& place(std::string_view label, int labelX, T& control, Rect rect) {
        put(control, rect);
        attachLabel(control, label, labelX);
        return control;
    }
    /// A control that needs no member of its own: the panel keeps it.
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        auto control = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& made = *control;
        keep(std::move(control));
        return made;
    }
    /// With a width, the text wraps inside the rectangle.
    Napis& label(std::string_view text, Rect rect);
    PrzyciskZIkona& button(Button button, Rect rect);
    /// Rows of labelled controls from `top` downwards: labels at its x, controls at `fieldX`.
    FormColumn column(Point top, int fieldX);
    /// Draws a titled frame around the panel.
    void setFrame(std::string_view title);

protected:
    explicit Panel(std::unique_ptr<Impl> impl);

private:
    void put(Control& control, Rect rect);
    void attachLabel(Control& control, std::string_view label, int labelX);
    void keep(std::unique_ptr<Control> control);
};

/// Lays rows out one below another, 30 units apart.
class FormColumn {
public:
    static constexpr int rowStep = 30;

    FormColumn(Panel& panel, Point top, int fieldX) : panel_(panel), at_(top), fieldX_(fieldX) {}

    template <class T>
    T& add(std::string_view label, T& control, int width = 0) {
        panel_.place(label, at_.x, control, {fieldX_, at_.y, width});
        skip();
        return control;
    }
    /// A control that carries its own caption starts at the labels' edge.
    template <class T>
    T& add(T& control, int width = 0) {
        panel_.place(control, {at_.x, at_.y, width});
        skip();
        return control;
    }
    void skip(int rows = 1) { at_.y -= rows * rowStep; }
    /// Of the row that comes next.
    int y() const { return at_.y; }

private:
    Panel& panel_;
    Point at_;
    int fieldX_;
};

class GrupaZakladek : public Control {
public:
    GrupaZakladek();
    Panel& addPage(std::string_view title);
    void showPage(int index);
};

/// Rows of equal buttons, each showing its key.
class RamkaPrzyciskow : public Control {
public:
    RamkaPrzyciskow();
    PrzyciskZIkona& dodaj(Button button);
    /// Replaces all buttons; safe from inside one of them.
    void set(std::vector<Button> buttons);
    /// Throws `std::logic_error` when there is none.
    PrzyciskZIkona& operator[](std::string_view caption);
    /// So many buttons to a row; by default as many as fit.
    void rozmiesc(int perRow);
    /// A labelled figure to the right of the buttons; they stack from the top.
    void addTotal(std::string_view label, Control& field);
};

/// A header panel with a "Więcej"/"Mniej" switch. It is laid out in full; at level 0 the rows that hold nothing but
/// detail controls close up, and the window's band shrinks with it.
class RamkaWiecejMniej : public Panel {
public:
    RamkaWiecejMniej();
    void dodajPoleWiecejMniej(Control& detail);
    /// Hides the switch, or shows it again; the details keep the level that they were at.
    void ukryjMniejWiecej();
    void pokazMniejWiecej();
    void setLevel(int level);
    int level() const;

    Action bZmiana;
};

}  // namespace sp
