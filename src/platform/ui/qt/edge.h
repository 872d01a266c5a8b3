#pragma once

// The framework's edge, where the toolkit's events become the program's actions. Whatever must wait for the running
// action (a left field's callbacks, `later`, regaining focus, freeing closed windows) is settled by a posted event.

#include "platform/ui/qt/control_impl.h"

namespace sp::qt {

/// Runs something that the user asked for: commits the pending edit first (unless an action is already running), keeps
/// the window alive, and shows whatever is thrown. False when it failed or did not run: the window (which may be null)
/// is closed, or the edit was not accepted. The action is a copy, so it may replace itself.
bool handle(Window* window, Action action);
/// The same, leaving the pending edit alone: for what the user did not ask for, like reading rows to paint them.
bool guard(Window* window, Action action);

/// For giving up: the pending edit stays pending, so that a half-typed value cannot stand in the way.
void handleCancel(Window* window, Action action);

/// The control that holds typed text not yet committed; null for none.
Control::Impl* pendingEdit();
void setPendingEdit(Control::Impl* control);
/// False when the edit was not accepted.
bool commitPendingEdit();
/// Keeps an object until no action is running, in any loop.
void retire(std::shared_ptr<void> object);

/// The program waits for the user, perhaps in a nested loop, and has nothing left to settle.
bool idle();
/// A progress window is letting the toolkit paint: nothing else may run.
bool progressPainting();

/// While it lives, the running action waits for the user in an event loop of its own.
class NestedLoop {
public:
    /// Nothing is settled under a box: a message, a question or a file dialog.
    enum Kind { ForWindow, ForBox };
    explicit NestedLoop(Kind kind);
    NestedLoop(const NestedLoop&) = delete;
    ~NestedLoop();
};

/// Lets the toolkit paint, and nothing else.
void paintOnly();
/// Has the edge settle what is due as soon as no action is running.
void settleSoon();
/// The focus has gone from one widget of a window to another.
void focusMoved(QWidget* from, QWidget* to);
/// Frees what was retired and drops what is due, at the end of the program.
void shutDownEdge();

}  // namespace sp::qt
