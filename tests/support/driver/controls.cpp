/*
 * Finds controls by the names a test uses and reads them back. `findControl` makes the name plain
 * and tries the roles one after another; `find` then matches captions, keeps what suits the role,
 * counts off the "#" place, and falls back to the part after a slash. `findButton` adds the
 * buttons that belong to a field. `nameOf` goes the other way and builds a name from a control,
 * numbering parts through the same `inputsOf` as the search.
 */
#include "support/driver/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "platform/values/text.h"

namespace sp::test {
namespace {

using Kind = qt::ControlKind;

// At most three digits, so the conversion in `nth` cannot overflow. A longer run such as "2025" is
// taken as part of a caption.
bool isNumber(std::string_view text) {
    return !text.empty() && text.size() < 4 && text::allDigits(text);
}

Control::Impl* nth(const Controls& controls, std::string_view place) {
    // Places count from 1. "0" wraps round to the largest index and so finds nothing, like a place
    // past the end.
    const std::size_t index = std::stoul(std::string(place)) - 1;
    return index < controls.size() ? controls[index] : nullptr;
}

// The caption on the screen may end in a colon that the name leaves out. A hint names only a
// button without a caption, so it cannot compete with what the user reads.
bool isNamed(const Control::Impl& control, const std::string& name) {
    const auto reads = [&](const std::string& caption) { return caption == name || caption == name + ":"; };
    const std::string caption = plain(control.caption());
    if (reads(plain(control.label)) || reads(caption)) return true;
    return control.kind == Kind::Button && caption.empty() && plain(control.hint) == name;
}

// Positions can be compared only under the same parent. The middle of the label must fall within
// the height of the field: a label from 10 to 29 has its middle at 19, which suits a field from 8
// to 31 but not one that starts at 34.
bool standsRightOf(const QWidget& field, const QWidget& label) {
    const int middle = label.geometry().center().y();
    return field.parentWidget() == label.parentWidget() && field.x() > label.x() && field.y() <= middle &&
           middle <= field.geometry().bottom();
}

/// A label that was placed by itself also names the field that follows it in its row.
Controls named(const QWidget* container, const std::string& name) {
    Controls found;
    // The matching label just passed, if any. It serves only the next reachable control and is
    // then forgotten, so a second field in the same row does not take the name as well.
    const Control::Impl* loose = nullptr;
    for (Control::Impl* control : qt::controlsIn(container)) {
        if (!control->reachable()) continue;
        const bool labelled = loose && control->kind != Kind::Label && standsRightOf(*control->widget, *loose->widget);
        const bool own = isNamed(*control, name);
        if (own || labelled) found.push_back(control);
        loose = own && control->kind == Kind::Label ? control : nullptr;
    }
    return found;
}

/// Each control that suits the role, or else its first part that does.
Controls suiting(const Controls& controls, Role role) {
    Controls found;
    for (Control::Impl* control : controls) {
        if (!suits(*control, role)) {
            // Neither kind suits any role itself, so its parts are searched instead. Buttons are
            // left out: the name of a field alone must not press a button inside it.
            const bool composite = control->kind == Kind::Composite || control->kind == Kind::Panel;
            const Controls parts =
                composite && role != Role::Button ? shownControls(control->widget, role) : Controls();
            if (parts.empty()) continue;
            control = parts.front();
        }
        // A part can be found by its own name and again through its whole. Counted twice, it would
        // shift the places that "#2" and the like refer to.
        if (std::ranges::count(found, control) == 0) found.push_back(control);
    }
    return found;
}

/// "Od#2" as "Od" and "2".
std::pair<std::string, std::string> splitPlace(const std::string& name) {
    // Without a number after the last '#' the whole name is the caption, and the first match is
    // meant: "Od" gives "Od" and "1".
    const std::size_t mark = name.rfind('#');
    if (mark == std::string::npos || !isNumber(name.substr(mark + 1))) return {name, "1"};
    return {name.substr(0, mark), name.substr(mark + 1)};
}

// Finds the field named before a slash. Ticks, labels and buttons of the same name are dropped
// before counting, so the place refers to the fields alone.
Control::Impl* findWhole(const QWidget* container, const std::string& name) {
    const auto [caption, place] = splitPlace(name);
    Controls wholes = named(container, caption);
    std::erase_if(wholes, [](const Control::Impl* control) {
        return control->kind == Kind::Check || control->kind == Kind::Label || control->kind == Kind::Button;
    });
    return nth(wholes, place);
}

Controls inputsOf(const Control::Impl& whole) {
    Controls inputs = qt::controlsIn(whole.widget);
    std::erase_if(inputs, [](const Control::Impl* part) {
        return !part->reachable() || !(suits(*part, Role::Field) || suits(*part, Role::TickBox));
    });
    return inputs;
}

// The name is tried whole first, so a caption with a slash of its own wins over a part. For
// "Okres/Rok" the field "Okres" is found next, and "Rok" is looked up inside it. That search goes
// no deeper, since nothing after the last slash holds another one.
Control::Impl* find(const QWidget* container, const std::string& name, Role role) {
    const auto [caption, place] = splitPlace(name);
    if (Control::Impl* found = nth(suiting(named(container, caption), role), place)) return found;

    const std::size_t slash = name.rfind('/');
    const Control::Impl* whole = slash == std::string::npos ? nullptr : findWhole(container, name.substr(0, slash));
    if (!whole) return nullptr;
    const std::string part = name.substr(slash + 1);
    if (!isNumber(part)) return find(whole->widget, part, role);
    Control::Impl* input = nth(inputsOf(*whole), part);
    // The place counts all inputs, whatever the role. If the second part is a tick box, "Okres/2"
    // gives null for a typed role and does not slip to the next field.
    return input && suits(*input, role) ? input : nullptr;
}

QAbstractButton* findSmallButton(const Control::Impl& field, const std::string& name) {
    const bool any = name == "…" || name == "...";
    for (auto* button : field.widget->findChildren<QAbstractButton*>()) {
        // Visibility is judged only up to the field, so a button on a tab page that is not turned
        // to still counts. Checkable buttons are skipped, as they hold a state.
        if (button->isCheckable() || !button->isVisibleTo(field.widget)) continue;
        if (any || plainCaption(button->text()) == name || plain(button->toolTip()) == name) return button;
    }
    return nullptr;
}

}  // namespace

// `Field` covers both typed kinds and drop-downs, but not ticks; that is how a tick box and a
// field with one caption are told apart. Composites and panels fall to the default, which makes
// `suiting` look at their parts.
bool suits(const Control::Impl& control, Role role) {
    switch (control.kind) {
        case Kind::Button: return role == Role::Button;
        case Kind::Check: return role == Role::TickBox;
        case Kind::Label: return role == Role::Label;
        case Kind::Grid: return role == Role::Grid;
        case Kind::DropDown: return role == Role::DropDown || role == Role::Field;
        case Kind::Text:
        case Kind::Amount:
        case Kind::Date:
        case Kind::Lookup:
        case Kind::Memo:
        case Kind::Spin: return role == Role::Typed || role == Role::Field;
        default: return false;
    }
}

Controls shownControls(const QWidget* container, Role role) {
    Controls controls = qt::controlsIn(container);
    std::erase_if(controls,
                  [&](const Control::Impl* control) { return !suits(*control, role) || !control->reachable(); });
    return controls;
}

// An earlier role wins over the whole window, even if a control of a later role stands higher up.
Control::Impl* findControl(const Window& window, std::string_view name, std::initializer_list<Role> roles) {
    for (const Role role : roles) {
        if (Control::Impl* control = find(window.impl().body, plain(name), role)) return control;
    }
    return nullptr;
}

// At least one role must be given: the first one supplies the noun for the message.
Control::Impl& requireControl(const Window& window, std::string_view name, std::initializer_list<Role> roles) {
    if (Control::Impl* control = findControl(window, name, roles)) return *control;
    static const std::map<Role, std::string> nouns = {
        {Role::TickBox, "tick box"}, {Role::Typed, "field to type in"}, {Role::DropDown, "drop-down"}};
    const auto noun = nouns.find(*roles.begin());
    fail(inQuotes(titleOf(window)) + " shows no " + (noun == nouns.end() ? "field" : noun->second) + " " +
         inQuotes(name) + ".");
}

QAbstractButton* findButton(const Window& window, std::string_view name) {
    if (const Control::Impl* button = findControl(window, name, {Role::Button})) {
        return qobject_cast<QAbstractButton*>(button->editor());
    }
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        const Control::Impl* field = findWhole(window.impl().body, plain(name.substr(0, slash)));
        // Once the field is found its answer is final, even if it is null. A button of the same
        // name elsewhere is not pressed instead.
        if (field) return findSmallButton(*field, plain(name.substr(slash + 1)));
    }
    // Last come buttons found through the control that owns them. `isHidden` tells only of a
    // button hidden by itself, so one on another tab page is still found.
    for (auto* button : window.impl().body->findChildren<QAbstractButton*>()) {
        const Control::Impl* owner = Control::Impl::of(button);
        const bool reads = plainCaption(button->text()) == name || plain(button->toolTip()) == name;
        if (reads && !button->isHidden() && owner && owner->reachable() && owner->kind != Kind::Check) return button;
    }
    return nullptr;
}

std::string nameOf(const Control::Impl& control) {
    for (const std::string& name : {control.caption(), control.label}) {
        if (!text::blank(name)) return plain(name);
    }
    const Control::Impl* whole = control.parent();
    // An unnamed part is called after its whole and its place, so the second input of "Okres"
    // becomes "Okres/2", which `find` understands. Buttons are not among the inputs and go by
    // their hint.
    if (control.kind != Kind::Button && whole && whole->kind == Kind::Composite) {
        const Controls inputs = inputsOf(*whole);
        return nameOf(*whole) + "/" + std::to_string(std::ranges::find(inputs, &control) - inputs.begin() + 1);
    }
    return plain(control.hint);
}

// Goes by the widget that holds the value, not by the kind, except for ticks. Lines and drop-downs
// lose their trailing blanks, while a memo is given whole.
std::string valueOf(const Control::Impl& control) {
    QWidget* const editor = control.editor();
    if (const auto* line = qobject_cast<QLineEdit*>(editor)) return text::trimRight(qt::fromQt(line->text()));
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(editor)) return qt::fromQt(memo->toPlainText());
    // Leaves out the prefix and suffix that the box draws round the number.
    if (const auto* spin = qobject_cast<QSpinBox*>(editor)) return qt::fromQt(spin->cleanText());
    if (const auto* list = qobject_cast<QComboBox*>(editor)) return text::trimRight(qt::fromQt(list->currentText()));
    if (control.kind == Kind::Check) return qobject_cast<QAbstractButton*>(editor)->isChecked() ? "x" : "";
    return control.caption();
}

}  // namespace sp::test
