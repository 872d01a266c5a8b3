/*
 * Provides a horizontal line as a form control by wrapping a sunken QFrame in the general control
 * implementation.
 */
#include "platform/ui/separator.h"

#include <QtWidgets>

#include "platform/ui/qt/control_impl.h"

namespace sp {
namespace {

QWidget* rule() {
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return frame;
}

}  // namespace

Linia::Linia() : Control(std::make_unique<Impl>(qt::ControlKind::Picture, rule())) {}

}  // namespace sp
