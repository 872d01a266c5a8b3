#pragma once

// The main window and the windows on it. The order of the windows is the framework's own, the same with any desktop
// and with none.
//
// Messages and questions are QMessageBoxes (icons Critical, Information, Question; "remember" is their check box), file
// dialogs are the toolkit's own QFileDialogs, and a pop-up menu is a QMenu, found as the active pop-up widget.

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>

#include "platform/ui/qt/window_impl.h"

namespace sp::qt {

QMainWindow* mainWindow();
QMdiArea* windowArea();

/// The shown windows, the topmost last.
const std::vector<Window*>& windowStack();
/// Null when none is shown.
Window* topWindow();
/// The message, question or file dialog that waits for the user; null when none does.
QDialog* topBox();
/// The toolkit's window that a new box belongs to: the topmost dialog, or else the main window.
QWidget* boxParent();
/// Shows a box and waits for it to close.
int runBox(QDialog& box);

/// Keeps the window alive until it closes.
void adopt(Window& window);
/// Frames the window and makes it the topmost.
void present(Window& window);
/// Makes a shown window the topmost, unless it lies beneath a dialog.
void raise(Window& window);
/// Takes a closed window off the screen and lets go of it.
void withdraw(Window& window);
/// Sizes a shown window's frame to what its layout needs.
void fitFrame(Window& window);
void closeAllWindows();

/// The topmost window, if it has become so since it was last told and may be told now.
Window* windowDueFocus();
void focusDelivered();

/// Gives the keyboard back to the topmost window.
void activateTop();
/// A click outside a pop-up window closes it; true when this one did.
bool dismissPopUp(const QWidget* clicked);

/// For `Application`; null at its end.
void attachDesktop(QMainWindow* window, QMdiArea* area);

}  // namespace sp::qt
