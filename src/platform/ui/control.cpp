#include "platform/ui/control.h"

#include <QtWidgets>

#include "platform/ui/qt/button_impl.h"
#include "platform/ui/qt/edge.h"
#include "platform/ui/qt/panel_impl.h"
#include "platform/ui/qt/window_impl.h"

namespace sp {
namespace {

using qt::ControlKind;

QString labelText(std::string_view text) {
    return qt::toQt(text).replace("\r\n", "\n").replace('\r', '\n');
}

/// Where the focus goes when it is given to the control: inside a panel, to the first control that can have it.
QWidget* focusTarget(const Control::Impl& control) {
    if (control.kind != ControlKind::Composite && control.kind != ControlKind::Panel) return control.editor();
    auto inside = qt::controlsIn(control.widget);
    std::ranges::stable_partition(inside, [](auto* one) { return one->kind != ControlKind::Button; });
    for (const Control::Impl* one : inside) {
        const QWidget* editor = one->editor();
        if (one->reachable() && editor->isEnabled() && editor->focusPolicy() != Qt::NoFocus) return one->editor();
    }
    return nullptr;
}

struct LabelImpl : Control::Impl {
    LabelImpl() : Impl(ControlKind::Label, new QLabel) { box().setTextFormat(Qt::PlainText); }
    QLabel& box() const { return static_cast<QLabel&>(*widget); }
    std::string caption() const override { return text; }

    std::string text;
};

}  // namespace

Control::Control(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->control = this;
}

Control::~Control() {
    if (impl_->placedIn) impl_->placedIn->remove(*impl_);
    if (impl_->labelWidget) impl_->labelWidget->hide();
    if (!impl_->widget) return;
    impl_->dropEdit();
    impl_->widget->hide();
    qt::detachControls(impl_->widget);
    delete impl_->widget;
}

void Control::enable(bool on) {
    impl_->widget->setEnabled(on);
    qt::settleSoon();
}

bool Control::enabled() const {
    return impl_->widget->isEnabled();
}

void Control::show(bool on) {
    if (std::exchange(impl_->shown, on) != on) impl_->applyVisibility();
}

bool Control::visible() const {
    return impl_->shown;
}

void Control::setInputFocus() {
    Window* window = impl_->window();
    if (!window) return;
    if (!window->impl().frame) window->impl().layOut();
    for (QWidget* page = impl_->widget; page->parentWidget(); page = page->parentWidget()) {
        const auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = pages ? qobject_cast<QTabWidget*>(pages->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
    if (QWidget* target = focusTarget(*impl_)) window->impl().focusOn(target);
}

void Control::tabStop(bool on) {
    impl_->tabStop = on;
}

void Control::setHint(std::string_view tooltip) {
    impl_->hint = tooltip;
    QString text = qt::toQt(tooltip);
    const auto* button = dynamic_cast<qt::ButtonImpl*>(impl_.get());
    if (button && button->key != Key::None && !button->showsKey) text += " (" + qt::keyName(button->key) + ")";
    // Only rich text wraps.
    impl_->widget->setToolTip(text.size() > 80 ? "<p>" + text.toHtmlEscaped() + "</p>" : text);
}

void Control::setLabel(std::string_view caption) {
    impl_->label = caption;
    impl_->editor()->setAccessibleName(qt::toQt(caption));
    if (QLabel* label = impl_->labelWidget) {
        label->setTextFormat(Qt::PlainText);
        label->setText(labelText(caption).trimmed());
        impl_->layoutChanged();
    }
}

void Control::setBackground(Color color) {
    QWidget* target = impl_->editor();
    QPalette palette = target->palette();
    palette.setColor(QPalette::Base, qt::toQt(color));
    if (impl_->kind == ControlKind::Button || impl_->kind == ControlKind::DropDown) {
        palette.setColor(QPalette::Button, qt::toQt(color));
    } else if (impl_->kind == ControlKind::Label || impl_->kind == ControlKind::Panel) {
        palette = target->palette();
        palette.setColor(QPalette::Window, qt::toQt(color));
        target->setAutoFillBackground(true);
    }
    target->setPalette(palette);
}

Napis::Napis(std::string_view text) : Control(std::make_unique<LabelImpl>()) {
    setText(text);
}

void Napis::setText(std::string_view text) {
    auto& label = qt::implOf<LabelImpl>(*this);
    if (label.text == text) return;
    label.text = text;
    label.box().setText(labelText(text));
    label.layoutChanged();
}

int Napis::widthOf(std::string_view text) {
    return qCeil((QFontMetrics(QApplication::font()).horizontalAdvance(qt::toQt(text)) + 1) / qt::unitScale());
}

void Napis::setBold(bool on) {
    QFont font = impl().widget->font();
    font.setBold(on);
    impl().widget->setFont(font);
    impl().layoutChanged();
}

}  // namespace sp
