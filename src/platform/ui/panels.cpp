/*
 * Builds panels that hold controls at given rectangles, tab groups whose pages are panels, and a
 * frame that folds some of its controls away. PanelImpl does the placing, and MoreLessImpl adjusts
 * it by overriding `arrange`, `foldedAbove` and `footer`. To fold, `setLevel` stores the level and
 * `fold` marks the details as collapsed; `foldedAbove` then works out from these marks how much
 * height the closed rows give up. Rectangles are measured upwards, so a larger y stands higher.
 */
#include <QtWidgets>

#include "platform/ui/qt/panel_impl.h"

namespace sp {
namespace {

using qt::ControlKind;
using qt::implOf;
using qt::PanelImpl;

struct TabsImpl : Control::Impl {
    TabsImpl() : Impl(ControlKind::Tabs, new QTabWidget) { tabs().setUsesScrollButtons(false); }
    QTabWidget& tabs() const { return static_cast<QTabWidget&>(*widget); }

    // With the scroll buttons off, the tabs can only be reached if the whole bar fits.
    int neededWidth() const override { return tabs().tabBar()->sizeHint().width(); }
    bool elastic() const override { return true; }
    /// The toolkit sizes only the page on show.
    void arrange() override {
        // Without pages the loop does not run, so the missing current widget is never asked for
        // its size.
        for (const auto& page : pages) page->impl().widget->resize(tabs().currentWidget()->size());
    }

    // Held by pointer, so the references that `addPage` returns stay valid as the vector grows.
    std::vector<std::unique_ptr<Panel>> pages;
};

class MoreLessImpl : public PanelImpl {
public:
    MoreLessImpl() : PanelImpl(ControlKind::Panel) {
        // The switch is a child of the widget but is not put among the panel's items, so `arrange`
        // has to place it itself.
        toggle.impl().widget->setParent(widget);
        toggle.tabStop(false);
        toggle.activate = [this] {
            auto& frame = static_cast<RamkaWiecejMniej&>(*control);
            frame.setLevel(level == 0 ? 1 : 0);
            if (frame.bZmiana) frame.bZmiana();
        };
    }

    // Runs after each change of the level or the details, so a control added to a folded frame is
    // collapsed at once.
    void fold() {
        for (QWidget* detail : details) {
            if (Control::Impl* one = Control::Impl::of(detail)) {
                one->collapsed = level == 0;
                one->applyVisibility();
            }
        }
        toggle.setCaption(level == 0 ? "Więcej" : "Mniej");
    }

    void arrange() override {
        PanelImpl::arrange();
        const QSize size(qt::pixels(60), qt::pixels(switchHeight));
        // In a frame stretched beyond its size hint, the switch stays by the contents instead of
        // moving to the far edge.
        const int right = std::min(widget->width(), widget->sizeHint().width()) - qt::pixels(10);
        toggle.impl().widget->setGeometry({QPoint(right - size.width(), widget->height() - size.height()), size});
    }

    PrzyciskZIkona toggle{{"Mniej"}};
    // An entry turns null by itself when its widget is destroyed.
    std::vector<QPointer<QWidget>> details;
    int level = 1;

private:
    static constexpr int switchHeight = 19;

    /// A row is closed up, down to the next one, when none of the controls beside it stays.
    int foldedAbove(int y) const override {
        std::map<int, int> foldedRows;
        for (const Item& item : items()) {
            if (!item.control->collapsed) continue;
            const Rect row = rectOf(item);
            // The upper edge of the row. Take a collapsed row at y 50, 20 high: `top` is 70. If
            // the next row down is at y 25 and 20 high, its upper edge is 45, and closing the row
            // saves 70 - 45 = 25 units.
            const int top = row.y + row.height;
            int nextTop = std::numeric_limits<int>::min();
            bool stays = false;
            for (const Item& other : items()) {
                const Rect rect = rectOf(other);
                // For a control more than 20 high this point lies 10 under its upper edge, at 50
                // for one 60 high at y 0. A tall control thus counts as lower only if nearly all
                // of it is.
                const int middle = rect.y + std::max(rect.height / 2, rect.height - 10);
                if (middle < row.y) nextTop = std::max(nextTop, rect.y + rect.height);
                // An overlap of 5 units or less does not make two controls neighbours.
                const bool beside = rect.y < top - 5 && rect.y + rect.height > row.y + 5;
                stays = stays || (beside && other.control->shown && !other.control->collapsed);
            }
            if (stays || row.y <= y) continue;
            // Keyed by y, so several collapsed controls in one row count once, with the greatest
            // height. At most 10 units of the gap below are closed, even when the next row is far
            // down or there is none.
            foldedRows[row.y] = std::max(foldedRows[row.y], top - std::max(nextTop, row.y - 10));
        }
        int units = 0;
        for (const auto& [row, height] : foldedRows) units += height;
        return units;
    }

    /// The switch stands below the last row.
    int footer() const override {
        // The switch needs 19 + 3 = 22 units under the lowest shown control. One at y 8 leaves 8
        // of them free, so 14 are added; one at y 30 leaves enough, and the result is 0.
        int lowest = switchHeight + 3;
        for (const Item& item : items()) {
            if (item.control->shown) lowest = std::min(lowest, rectOf(item).y);
        }
        return toggle.visible() ? switchHeight + 3 - lowest : 0;
    }
};

}  // namespace

Panel::Panel() : Control(std::make_unique<PanelImpl>(ControlKind::Panel)) {}

Panel::Panel(std::unique_ptr<Impl> impl) : Control(std::move(impl)) {}

Napis& Panel::label(std::string_view text, Rect rect) {
    return place(make<Napis>(text), rect);
}

PrzyciskZIkona& Panel::button(Button button, Rect rect) {
    return place(make<PrzyciskZIkona>(std::move(button)), rect);
}

FormColumn Panel::column(Point top, int fieldX) {
    return {*this, top, fieldX};
}

void Panel::setFrame(std::string_view title) {
    PanelImpl::of(*this).frameTitle = qt::toQt(title);
    impl().widget->update();
}

void Panel::put(Control& control, Rect rect) {
    PanelImpl::of(*this).put(control.impl(), rect);
}

void Panel::attachLabel(Control& control, std::string_view label, int labelX) {
    Impl& field = control.impl();
    PanelImpl::of(*this).itemOf(field).labelX = labelX;
    // The label is made once; later calls only move it and change its text.
    if (!field.labelWidget) {
        auto* made = new qt::FieldLabel(impl().widget);
        // The field may have been marked as required before it had a label to show it.
        made->setRequired(field.required);
        field.labelWidget = made;
    }
    control.setLabel(label);
    field.applyVisibility();
}

void Panel::keep(std::unique_ptr<Control> control) {
    PanelImpl::of(*this).kept.push_back(std::move(control));
}

GrupaZakladek::GrupaZakladek() : Control(std::make_unique<TabsImpl>()) {}

Panel& GrupaZakladek::addPage(std::string_view title) {
    auto& group = implOf<TabsImpl>(*this);
    Panel& page = *group.pages.emplace_back(std::make_unique<Panel>());
    PanelImpl::of(page).tabs = &group;
    group.tabs().addTab(page.impl().widget, qt::literalCaption(title));
    group.layoutChanged();
    return page;
}

void GrupaZakladek::showPage(int index) {
    implOf<TabsImpl>(*this).tabs().setCurrentIndex(index);
}

RamkaWiecejMniej::RamkaWiecejMniej() : Panel(std::make_unique<MoreLessImpl>()) {}

void RamkaWiecejMniej::dodajPoleWiecejMniej(Control& detail) {
    implOf<MoreLessImpl>(*this).details.push_back(detail.impl().widget);
    implOf<MoreLessImpl>(*this).fold();
}

// Takes away only the switch: the level stays, and the details remain as they are.
void RamkaWiecejMniej::ukryjMniejWiecej() {
    implOf<MoreLessImpl>(*this).toggle.hide();
}

void RamkaWiecejMniej::pokazMniejWiecej() {
    implOf<MoreLessImpl>(*this).toggle.show();
}

// Level 0 collapses the details, any other brings them back. `bZmiana` is not called here, only by
// the switch.
void RamkaWiecejMniej::setLevel(int level) {
    implOf<MoreLessImpl>(*this).level = level;
    implOf<MoreLessImpl>(*this).fold();
}

int RamkaWiecejMniej::level() const {
    return implOf<MoreLessImpl>(*this).level;
}

}  // namespace sp
