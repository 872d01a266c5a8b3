#pragma once

// A user's hands. Each function sends the toolkit's own events and returns when the program rests.

#include <QWidget>
#include <string_view>

namespace sp::test {

/// Turns the tab pages that hide the widget.
void reveal(QWidget* widget);
/// Reveals the widget and gives it the focus.
void focus(QWidget* widget);

void click(QWidget* widget, QPoint at);
void rightClick(QWidget* widget);

// Keys go wherever the focus is.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void typeText(std::string_view text);
/// At a scanner's speed, ending with Enter.
void scanText(std::string_view text);

}  // namespace sp::test
