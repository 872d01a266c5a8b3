#pragma once

// The framework's plain values as the toolkit's.

#include <QColor>
#include <QIcon>
#include <QKeyEvent>
#include <QString>
#include <string_view>

#include "platform/ui/types.h"

namespace sp::qt {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}
inline QColor toQt(Color color) {
    return {color.red, color.green, color.blue};
}
/// A caption for a button, tab or menu, where a bare '&' would mark an accelerator.
inline QString literalCaption(std::string_view text) {
    return toQt(text).replace('&', "&&");
}
/// A menu's caption, with '~' before the letter that picks it from the keyboard.
inline QString markedCaption(std::string_view text) {
    return literalCaption(text).replace('~', '&');
}

/// Null when the icon theme is missing.
QIcon toQt(Icon icon);
Qt::Key toQt(Key key);
/// `Key::None` for any other key, and with Shift, Ctrl or Alt.
Key keyOf(const QKeyEvent& event);
/// "F2", "Ins"; empty for none.
QString keyName(Key key);

/// Pixels to a unit, vertically; horizontally it is the least, and a window may stretch further.
double unitScale();
int pixels(int units);

}  // namespace sp::qt
