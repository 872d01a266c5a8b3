/*
 * Ties controls to their Qt widgets through a map that the constructor fills and the widget's
 * destroyed signal clears. Searching up through parents finds the control and window that a widget
 * belongs to; walking down lists controls in reading order. Typed text waits as one pending edit,
 * settled before another control's takes its place. Changes of visibility end in a request to lay
 * the window out again.
 */
#include "platform/ui/qt/control_impl.h"

#include <QtWidgets>
#include <unordered_map>

#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {
namespace {

std::unordered_map<const QObject*, Control::Impl*> controlsByWidget;
QPointer<QWidget> lastToFire;

/// Widgets whose tops are this close stand in one row.
constexpr int rowTolerance = 11;

std::vector<QWidget*> childrenInReadingOrder(const QWidget* parent) {
    std::vector<QWidget*> children;
    // Pages of a stack lie over each other, so their positions say nothing and their index gives
    // the order.
    if (const auto* pages = qobject_cast<const QStackedWidget*>(parent)) {
        for (int page = 0; page < pages->count(); ++page) children.push_back(pages->widget(page));
        return children;
    }
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) children.push_back(widget);
    }
    std::ranges::stable_sort(children, {}, &QWidget::y);
    // A row is measured from its topmost widget, not from neighbour to neighbour: with tops at
    // 100, 108, 111 and 112, the first three form a row and 112 starts the next.
    for (auto row = children.begin(); row != children.end();) {
        const int limit = (*row)->y() + rowTolerance;
        const auto next = std::find_if(row, children.end(), [limit](QWidget* widget) { return widget->y() > limit; });
        std::ranges::stable_sort(row, next, {}, &QWidget::x);
        row = next;
    }
    return children;
}

void collectControls(const QWidget* parent, std::vector<Control::Impl*>& controls) {
    for (const QWidget* child : childrenInReadingOrder(parent)) {
        if (const auto found = controlsByWidget.find(child); found != controlsByWidget.end()) {
            controls.push_back(found->second);
        }
        collectControls(child, controls);
    }
}

}  // namespace

Control::Impl::Impl(qt::ControlKind kind, QWidget* widget) : kind(kind), widget(widget) {
    controlsByWidget[widget] = this;
    // The widget can die before this object, with its Qt parent. The signal comes when it is no
    // longer a QWidget, so the map is keyed by QObject address.
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { controlsByWidget.erase(gone); });
}

Control::Impl::~Impl() {
    delete widget;
}

Control::Impl* Control::Impl::of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto found = controlsByWidget.find(widget); found != controlsByWidget.end()) return found->second;
    }
    return nullptr;
}

Window* Control::Impl::window() const {
    return Window::Impl::of(widget);
}

Control::Impl* Control::Impl::parent() const {
    return widget ? of(widget->parentWidget()) : nullptr;
}

bool Control::Impl::reachable() const {
    // Goes by the flags and not by isVisible(), which is false on a tab page that is not in front.
    return shown && !collapsed && (!parent() || parent()->reachable());
}

QWidget* Control::Impl::editor() const {
    // A QTabWidget has its tab bar as focus proxy, yet the editor of this kind is to be the
    // QTabWidget itself.
    return widget->focusProxy() && kind != qt::ControlKind::Tabs ? widget->focusProxy() : widget.get();
}

bool Control::Impl::fire(const Action& action) const {
    // Set before the action runs, so that the action can ask actingWidget() where to open a menu.
    lastToFire = widget;
    return qt::handle(window(), action);
}

void Control::Impl::markEdited() {
    // There is room for one pending edit, so that of another control is committed before it is
    // replaced.
    if (qt::pendingEdit() != this) qt::commitPendingEdit();
    qt::setPendingEdit(this);
}

void Control::Impl::dropEdit() {
    if (qt::pendingEdit() == this) qt::setPendingEdit(nullptr);
}

bool Control::Impl::oneRow() const {
    using enum qt::ControlKind;
    return kind == Text || kind == Amount || kind == Date || kind == Lookup || kind == Spin || kind == Check ||
           kind == DropDown;
}

double Control::Impl::stretch() const {
    const Window* owner = window();
    return owner ? owner->impl().stretch : qt::unitScale();
}

void Control::Impl::layoutChanged() const {
    if (Window* owner = window()) owner->impl().layOutLater();
}

void Control::Impl::applyVisibility() {
    const bool visible = shown && !collapsed;
    // A widget without a parent would show as a window of its own.
    if (widget->parentWidget() || !visible) widget->setVisible(visible);
    // Qt does not show a child that was hidden explicitly when its parent appears. Clearing the
    // flag lets a widget hidden earlier come up with its future parent.
    if (visible && !widget->parentWidget()) widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    if (labelWidget) labelWidget->setVisible(visible);
    layoutChanged();
}

namespace qt {

std::vector<Control::Impl*> controlsIn(const QWidget* widget) {
    std::vector<Control::Impl*> controls;
    collectControls(widget, controls);
    return controls;
}

void detachControls(QWidget* widget) {
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control is taken out whole, with whatever it holds; plain widgets are searched further
        // down for controls.
        controlsByWidget.contains(child) ? child->setParent(nullptr) : detachControls(child);
    }
}

QWidget* actingWidget() {
    // The pointer becomes null by itself if the action deleted its widget.
    return lastToFire && lastToFire->isVisible() ? lastToFire.get() : nullptr;
}

QToolButton* fieldButton(Icon icon, const QString& fallback) {
    auto* button = new QToolButton;
    button->setIcon(toQt(icon));
    button->setText(fallback);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(pixels(18));
    // Ignoring the height hint keeps the button from making its field taller.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

}  // namespace qt
}  // namespace sp
