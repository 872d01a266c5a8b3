/*
 * Walks the widgets of a window and writes a sentence for each caption that does not fit, each
 * control that leaves its container and each pair of neighbours that overlap. inspect handles one
 * container and calls itself for its children; it compares siblings only, since their geometry
 * shares one coordinate system. The walk from the body skips hidden tab pages, so pagesBehind
 * gives those their size and layoutFaults inspects each as a container of its own.
 */
#include "support/driver/layout_check.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "support/driver/controls.h"

namespace sp::test {
namespace {

/// Frames may touch by this many pixels.
constexpr int tolerance = 2;

// Only the control's outer widget counts. An inner part that belongs to the same control gives
// null, so it is not checked as a control of its own.
const Control::Impl* controlAt(const QWidget& widget) {
    const Control::Impl* control = Control::Impl::of(&widget);
    return control && control->widget == &widget ? control : nullptr;
}

std::string describe(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return "the label " + inQuotes(plain(label->text()));
    const Control::Impl* control = Control::Impl::of(&widget);
    const std::string name = control ? nameOf(*control) : "";
    if (!name.empty()) return inQuotes(name);
    return "the unnamed control at " + std::to_string(widget.x()) + "," + std::to_string(widget.y()) + " px";
}

/// The size that its caption needs; nothing for a widget without one.
QSize captionSize(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty()) {
        // A wrapping label is measured at its present width, so too much text shows as missing
        // height; without wrapping it shows as missing width.
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        return label->fontMetrics().boundingRect(label->rect(), flags, label->text()).size();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget); box && !box->text().isEmpty()) {
        // The size hint includes the tick square. inspect allows the tolerance once more, so a box
        // with a hint of 100 px needs 98 here and is reported only below 96.
        return {box->sizeHint().width() - tolerance, box->fontMetrics().size(0, box->text()).height()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget); button && !button->text().isEmpty()) {
        // With a 16 px icon the button needs the width of its text plus 24 px, without one the
        // text plus 4. The mnemonic flag keeps the "&" of the caption from being measured.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(icon + 4, 0);
    }
    return {0, 0};
}

/// A label covers only as much as its text does.
QRect covered(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label || !label->pixmap().isNull()) return widget.geometry();
    // An empty rectangle meets nothing, so a blank label can neither overlap nor stick out.
    if (label->text().trimmed().isEmpty()) return {};
    const int flags = label->alignment().toInt() | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(label->geometry(), flags, label->text()) & label->geometry();
}

/// An empty panel may be a frame drawn around its neighbours.
bool frames(const QWidget& outer, const QWidget& inner) {
    // The panel must hold the other widget entirely; one that crosses its border still counts as
    // an overlap.
    const Control::Impl* control = controlAt(outer);
    return control && control->kind == qt::ControlKind::Panel && outer.geometry().contains(covered(inner));
}

bool overlap(const QWidget& a, const QWidget& b) {
    const QRect common = covered(a) & covered(b);
    // Both sides must exceed the tolerance: a shared strip of 2 by 50 px passes, one of 3 by 50 is
    // a fault.
    return common.width() > tolerance && common.height() > tolerance && !frames(a, b) && !frames(b, a);
}

void inspect(const QWidget& container, Texts& faults) {
    // The container is then the viewport of a scroll area, whose content may well reach beyond it.
    const bool scrolls = qobject_cast<QAbstractScrollArea*>(container.parentWidget());
    const QRect bounds = container.rect().adjusted(-tolerance, -tolerance, tolerance, tolerance);
    std::vector<const QWidget*> placed;
    for (const QWidget* widget : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden tells only of widgets hidden themselves. isVisible would be false for
        // everything on a page behind, and nothing there would be inspected.
        if (widget->isHidden() || widget->isWindow()) continue;
        const QSize lacking = captionSize(*widget) - widget->size();
        if (lacking.width() > tolerance || lacking.height() > tolerance) {
            faults.push_back(describe(*widget) + " is clipped: it lacks " +
                             std::to_string(std::max(lacking.width(), 0)) + " px of width and " +
                             std::to_string(std::max(lacking.height(), 0)) + " of height.");
        }
        const Control::Impl* control = controlAt(*widget);
        if (control || qobject_cast<const QLabel*>(widget)) {
            if (!scrolls && !covered(*widget).isEmpty() && !bounds.contains(covered(*widget))) {
                faults.push_back(describe(*widget) + " sticks out of its panel.");
            }
            // Only earlier siblings are in the list, so each pair is compared once.
            for (const QWidget* other : placed) {
                if (overlap(*other, *widget))
                    faults.push_back(describe(*other) + " overlaps " + describe(*widget) + ".");
            }
            placed.push_back(widget);
        }
        // The inside of a grid is left out; plain widgets are entered, as they may hold controls.
        if (!control || control->kind != qt::ControlKind::Grid) inspect(*widget, faults);
    }
}

}  // namespace

std::vector<std::pair<std::string, QWidget*>> pagesBehind(const Window& window) {
    std::vector<std::pair<std::string, QWidget*>> pages;
    for (const auto* tabs : window.impl().body->findChildren<QTabWidget*>()) {
        // A tab widget that is itself out of sight, such as one nested in a page behind, adds no
        // pages.
        for (int index = 0; tabs->isVisible() && index < tabs->count(); ++index) {
            QWidget* const page = tabs->widget(index);
            if (page == tabs->currentWidget()) continue;
            page->resize(tabs->currentWidget()->size());
            // A hidden widget learns of its size only when it is drawn.
            if (page->testAttribute(Qt::WA_PendingResizeEvent)) page->grab();
            pages.emplace_back(plainCaption(tabs->tabText(index)), page);
        }
    }
    return pages;
}

Texts layoutFaults(const Window& window) {
    Texts faults;
    // With a layout still due the positions are not final, so nothing is measured and the list is
    // empty.
    if (window.impl().layoutDue) return faults;
    inspect(*window.impl().body, faults);
    for (const auto& [title, page] : pagesBehind(window)) inspect(*page, faults);
    return faults;
}

}  // namespace sp::test
