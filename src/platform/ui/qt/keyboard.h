#pragma once

// Where keys go first: to the scanner's filter, the focused control's `onKey`, then the topmost window's shortcuts.
//
// A scanner is told from a typist by the events' timestamps alone: at least four characters and Enter, each at most
// `scannerGap` after the one before. An event with timestamp 0, as any that code makes, is always typing.

#include <QKeyEvent>
#include <QWidget>

namespace sp::qt {

/// In milliseconds.
constexpr int scannerGap = 40;

/// True when the framework has used the key up.
bool routeKey(QWidget* receiver, const QKeyEvent& event);
/// Characters are held back for a moment, in case they begin a barcode.
bool keysHeldBack();
void releaseHeldKeys();

}  // namespace sp::qt
