/*
 * Reports a field's changes to its `bZmiana` callback and builds the one-line text box, where
 * typing is marked as an edit to commit later and `display` replaces it.
 */
#include "platform/ui/qt/field_impl.h"

#include "platform/ui/qt/edge.h"

namespace sp::qt {

void FieldImpl::changed() const {
    // Copied, so the callback may replace itself while it runs.
    if (const Action callback = static_cast<Pole*>(control)->bZmiana) callback();
}

void FieldImpl::picked() const {
    commitPendingEdit();
    fire([this] { changed(); });
}

LineImpl::LineImpl(ControlKind kind) : FieldImpl(kind, new QWidget), line(new QLineEdit) {
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(line, 1);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    line->setMinimumSize(1, 1);
    widget->setFocusProxy(line);
    // `setText` does not send `textEdited`, so `display` marks nothing.
    QObject::connect(line, &QLineEdit::textEdited, [this] { markEdited(); });
}

void LineImpl::display(const QString& text) {
    dropEdit();
    if (line->text() == text) return;
    // Asked before `setText`, which clears the selection.
    const bool selected = line->hasSelectedText() || line->hasFocus();
    line->setText(text);
    line->setCursorPosition(0);
    if (selected) line->selectAll();
}

int LineImpl::widthOfDigits(int count) const {
    return line->fontMetrics().horizontalAdvance(QString(count, '0')) + 9;
}

}  // namespace sp::qt
