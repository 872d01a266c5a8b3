#pragma once

#include <QHBoxLayout>
#include <QLineEdit>

#include "platform/ui/fields.h"
#include "platform/ui/qt/control_impl.h"

namespace sp::qt {

struct FieldImpl : Control::Impl {
    using Impl::Impl;

    /// Calls `bZmiana`, from inside the edge.
    void changed() const;
    /// Enters the edge to call `bZmiana`, for a change that needs no committing.
    void picked() const;
};

/// A one-line box, perhaps followed by a button or a unit.
struct LineImpl : FieldImpl {
    explicit LineImpl(ControlKind kind);

    void append(QWidget* after) { widget->layout()->addWidget(after); }
    /// Shows a text from its beginning, in place of whatever was typed.
    void display(const QString& text);
    /// The pixels of a box that shows so many digits.
    int widthOfDigits(int count) const;

    QLineEdit* line;
};

}  // namespace sp::qt
