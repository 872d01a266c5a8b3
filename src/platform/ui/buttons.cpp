/*
 * Implements single buttons and the bar that lays them out in a grid, with labelled total fields
 * at its right edge. Each public class keeps its state in an implementation object: setters change
 * that and call `refresh` or `layoutChanged`. The bar works out its columns from the width it has,
 * then its rows and height from the columns, and `arrange` places everything by these figures.
 * Hidden buttons and totals take no room.
 */
#include <QtWidgets>

#include "platform/ui/qt/button_impl.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/panel_impl.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {
namespace qt {
namespace {

constexpr int iconSize = 16;

/// It asks only for the room that its icon and caption take.
class CompactButton : public QPushButton {
public:
    QSize sizeHint() const override {
        // A button with only an icon, or with the "…" that stands in for both, is a square of 16 +
        // 2 = 18 pixels.
        if (text().isEmpty() || text() == "…") return {qt::iconSize + 2, qt::iconSize + 2};
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        // A caption 40 wide with an icon asks for 40 + 20 + 12 = 72.
        return {caption.width() + (icon().isNull() ? 0 : qt::iconSize + 4) + 12, caption.height() + 6};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

class BarImpl : public Control::Impl {
public:
    struct Total {
        QLabel* label;
        // Becomes null when the field's widget is destroyed, and `shownTotals` then leaves the
        // total out.
        QPointer<QWidget> field;
    };

    BarImpl() : Impl(ControlKind::ButtonBar, new ContainerWidget) {
        auto& container = static_cast<ContainerWidget&>(*widget);
        container.preferred = [this] { return QSize(widthFor(fixedColumns()), height()); };
        container.least = container.preferred;
        container.resized = [this] { arrange(); };
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    int naturalWidth(double) const override { return widthFor(perRow > 0 ? perRow : std::ssize(shownButtons())); }
    int neededWidth() const override {
        if (!placedIn || centred) return widthFor(fixedColumns());
        // As many rows as the given height holds. Where that is 48 pixels, the gap 4 and
        // `pixels(22)` 22, it is 52 / 26 = 2, so five buttons need three columns.
        const int rows = std::max(1, (pixels(placedIn->sizeOf(*this).height) + gap) / (pixels(22) + gap));
        return widthFor(std::max(fixedColumns(), ceilDiv(std::ssize(shownButtons()), rows)));
    }

    void arrange() override {
        const auto shown = shownButtons();
        const int across = columns();
        // One gap is added because the last column has none after it: 300 pixels without totals,
        // in three columns with a gap of 4, give 304 / 3 - 4 = 97 for each button.
        const int room = (widget->width() - totalsWidth() + gap) / across - gap;
        // The inner maximum keeps the upper bound from falling below the lower one, which
        // `std::clamp` does not allow, when a caption needs more than `pixels(130)`.
        const int width = std::clamp(room, buttonWidth(), std::max(buttonWidth(), pixels(130)));
        const int tall = placedIn ? std::min(buttonHeight(), (widget->height() + gap) / rows() - gap) : buttonHeight();
        const int left = centred ? std::max(0, (widget->width() - across * (width + gap) + gap) / 2) : 0;
        for (int i = 0; i < std::ssize(shown); ++i) {
            // With three columns, button 4 lands in column 1 of row 1, both counted from 0.
            shown[i]->widget->setGeometry(left + i % across * (width + gap), i / across * (tall + gap), width, tall);
        }
        int y = 0;
        for (const Total& total : shownTotals()) {
            const int x = widget->width() - fieldWidth();
            const int labelWidth = total.label->sizeHint().width();
            total.field->setGeometry(x, y, fieldWidth(), pixels(20));
            total.label->setGeometry(x - labelWidth - 6, y, labelWidth, pixels(20));
            y += pixels(20) + gap;
        }
        // The height depends on the width through the number of columns. The layout is told only
        // when it has changed; telling it each time could set off one arrangement after another.
        if (std::exchange(arrangedHeight_, height()) != height()) widget->updateGeometry();
    }

    std::vector<std::unique_ptr<PrzyciskZIkona>> buttons;
    std::vector<Total> totals;
    int perRow = 0;
    bool centred = false;
    int gap = 4;

private:
    // Rounds up, for `a` from 0 and `b` above 0: 5 by 4 gives 2.
    static int ceilDiv(int a, int b) { return (a + b - 1) / b; }

    std::vector<Control::Impl*> shownButtons() const {
        std::vector<Control::Impl*> shown;
        for (const auto& button : buttons) {
            if (button->visible()) shown.push_back(&button->impl());
        }
        return shown;
    }
    std::vector<Total> shownTotals() const {
        std::vector<Total> shown;
        for (const Total& total : totals) {
            if (total.field && of(total.field)->shown) shown.push_back(total);
        }
        return shown;
    }
    int buttonWidth() const {
        int width = pixels(centred ? 85 : 70);
        // All buttons share the width of the one that needs most, so the columns line up.
        for (const Control::Impl* button : shownButtons()) width = std::max(width, button->neededWidth() + 2);
        return width;
    }
    int buttonHeight() const {
        int height = pixels(25);
        for (const Control::Impl* button : shownButtons())
            height = std::max(height, button->widget->sizeHint().height());
        return height;
    }
    int fieldWidth() const {
        int width = 0;
        for (const Total& total : shownTotals()) width = std::max(width, of(total.field)->naturalWidth(stretch()));
        return width;
    }
    int totalsWidth() const {
        int label = 0;
        // Of the 18 pixels, 6 lie between label and field in `arrange`; the rest keeps the labels
        // off the buttons. Without totals the whole sum is 0.
        for (const Total& total : shownTotals()) label = std::max(label, total.label->sizeHint().width() + 18);
        return label + fieldWidth();
    }
    int widthFor(int columns) const { return std::max(1, columns) * (buttonWidth() + gap) - gap + totalsWidth(); }
    /// The columns that it has however narrow it is.
    int fixedColumns() const {
        const int count = std::max<int>(1, std::ssize(shownButtons()));
        if (centred) return count;
        // With no number set, there are enough columns for at most four rows: nine buttons get
        // three.
        return perRow > 0 ? std::min(perRow, count) : ceilDiv(count, 4);
    }
    int columns() const {
        if (centred || perRow > 0) return fixedColumns();
        const int count = std::max<int>(1, std::ssize(shownButtons()));
        const int fitting = std::max(fixedColumns(), (widget->width() - totalsWidth() + gap) / (buttonWidth() + gap));
        // Takes the fewest columns that still give the same number of rows. Five buttons where
        // four fit need two rows, so they stand as 3 and 2, not as 4 and 1.
        return ceilDiv(count, ceilDiv(count, fitting));
    }
    int rows() const { return std::max(1, ceilDiv(std::ssize(shownButtons()), columns())); }
    int height() const {
        const int totalRows = std::ssize(shownTotals());
        // The taller of the buttons and the totals decides; each row is counted with a gap, and
        // the last gap is taken off.
        return std::max(rows() * (buttonHeight() + gap), totalRows * (pixels(20) + gap)) - gap;
    }

    int arrangedHeight_ = 0;
};

}  // namespace

ButtonImpl::ButtonImpl(const Button& button)
    : Impl(ControlKind::Button, new CompactButton), text(button.caption), icon(button.icon), key(button.key) {
    auto* push = static_cast<QPushButton*>(widget.get());
    // Otherwise Qt would make a button in a dialog answer Enter when it has the focus.
    push->setAutoDefault(false);
    QObject::connect(push, &QPushButton::clicked, [this] { clicked(); });
    refresh();
}

int ButtonImpl::naturalWidth(double stretch) const {
    return text.empty() ? pixels(20) : std::max(neededWidth() + 8, qRound(70 * stretch));
}

int ButtonImpl::neededWidth() const {
    return widget->sizeHint().width();
}

void ButtonImpl::refresh() {
    auto* push = static_cast<QPushButton*>(widget.get());
    // The icon must be set before the caption is chosen, as the "…" depends on whether there is
    // one.
    push->setIcon(toQt(icon));
    // The pair is replaced before the single sign, or one line break would become two.
    QString caption = literalCaption(text).replace("\r\n", "\n").replace('\r', '\n');
    if (caption.isEmpty() && push->icon().isNull()) caption = "…";
    if (showsKey && key != Key::None) caption += " (" + keyName(key) + ")";
    push->setText(caption);
    // A button with a caption is reached by Tab but takes no focus from a click, so `clicked`
    // moves it where that is wanted.
    push->setFocusPolicy(text.empty() ? Qt::NoFocus : Qt::TabFocus);
    if (hint.empty() && !showsKey) push->setToolTip(keyName(key));
    layoutChanged();
}

void ButtonImpl::run() {
    // Read at the moment of the press, so an action assigned later counts. The icon alone decides
    // whether the press is a cancel.
    const Action& action = static_cast<PrzyciskZIkona*>(control)->activate;
    if (icon == Icon::Cancel) {
        handleCancel(window(), action);
    } else {
        fire(action);
    }
}

void ButtonImpl::clicked() {
    // A click leaves a field, but a list keeps the focus, so that its arrows work on.
    if (Window* owner = window(); owner && !text.empty() && icon != Icon::Cancel) {
        const Control::Impl* focused = of(owner->impl().focus);
        // Also done when no control has the focus. Cancel and buttons without a caption leave the
        // focus where it is.
        if (!focused || focused->kind != ControlKind::Grid) owner->impl().focusOn(widget);
    }
    run();
}

void centreButtons(RamkaPrzyciskow& bar) {
    implOf<BarImpl>(bar).centred = true;
    implOf<BarImpl>(bar).gap = 10;
}

}  // namespace qt

using qt::BarImpl;
using qt::ButtonImpl;
using qt::implOf;

PrzyciskZIkona::PrzyciskZIkona(Button button)
    : Control(std::make_unique<ButtonImpl>(button)), activate(std::move(button.action)) {}

void PrzyciskZIkona::setCaption(std::string_view caption) {
    implOf<ButtonImpl>(*this).text = caption;
    implOf<ButtonImpl>(*this).refresh();
}

void PrzyciskZIkona::setIcon(Icon icon) {
    // Changing to or from `Icon::Cancel` also changes what a press does, as `run` goes by the
    // icon.
    implOf<ButtonImpl>(*this).icon = icon;
    implOf<ButtonImpl>(*this).refresh();
}

RamkaPrzyciskow::RamkaPrzyciskow() : Control(std::make_unique<BarImpl>()) {}

PrzyciskZIkona& RamkaPrzyciskow::dodaj(Button button) {
    // Each button has its own allocation, so the reference answered here stays valid as the bar
    // grows, until `set` replaces the buttons.
    auto& added = *implOf<BarImpl>(*this).buttons.emplace_back(std::make_unique<PrzyciskZIkona>(std::move(button)));
    auto& made = implOf<ButtonImpl>(added);
    made.showsKey = true;
    made.refresh();
    // The constructor put the key in the tool tip, before `showsKey` was set; now the caption
    // shows it.
    made.widget->setToolTip({});
    made.widget->setParent(impl().widget);
    // Qt hides a widget that gets a new parent, so its visibility is applied again after the move.
    made.applyVisibility();
    return added;
}

void RamkaPrzyciskow::set(std::vector<Button> buttons) {
    // The bar's list is emptied first, so a layout during the loop no longer counts the old
    // buttons.
    for (auto& old : std::exchange(implOf<BarImpl>(*this).buttons, {})) {
        old->hide();
        old->impl().widget->setParent(nullptr);
        qt::retire(std::move(old));
    }
    for (Button& button : buttons) dodaj(std::move(button));
}

PrzyciskZIkona& RamkaPrzyciskow::operator[](std::string_view caption) {
    for (const auto& button : implOf<BarImpl>(*this).buttons) {
        // The first button with exactly this caption is taken.
        if (button->impl().caption() == caption) return *button;
    }
    throw std::logic_error("no button \"" + std::string(caption) + "\"");
}

void RamkaPrzyciskow::rozmiesc(int perRow) {
    // Zero returns to choosing the columns by the width.
    implOf<BarImpl>(*this).perRow = perRow;
    impl().layoutChanged();
}

void RamkaPrzyciskow::addTotal(std::string_view label, Control& field) {
    Impl& total = field.impl();
    // A field already placed elsewhere leaves that place first, so that only this bar arranges it.
    if (total.placedIn) total.placedIn->remove(total);
    total.widget->setParent(impl().widget);
    total.labelWidget = new qt::FieldLabel(impl().widget);
    field.setLabel(label);
    implOf<BarImpl>(*this).totals.push_back({total.labelWidget, total.widget});
    total.applyVisibility();
}

}  // namespace sp
