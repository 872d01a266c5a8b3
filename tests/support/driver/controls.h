#pragma once

// Finding a window's controls by what the user reads, and reading them.

#include <QAbstractButton>

#include "support/driver/steps.h"

namespace sp::test {

using Controls = std::vector<Control::Impl*>;

/// Which kinds of control a step can use.
enum class Role { Button, TickBox, Typed, DropDown, Field, Label, Grid };

bool suits(const Control::Impl& control, Role role);
/// Those not hidden, on any tab page, in reading order.
Controls shownControls(const QWidget* container, Role role);

/// The control of this name, in the first of the roles that has one; null when there is none.
Control::Impl* findControl(const Window& window, std::string_view name, std::initializer_list<Role> roles);
Control::Impl& requireControl(const Window& window, std::string_view name, std::initializer_list<Role> roles);
/// Also the small button of a field; null when there is none.
QAbstractButton* findButton(const Window& window, std::string_view name);

std::string nameOf(const Control::Impl& control);
std::string valueOf(const Control::Impl& control);

}  // namespace sp::test
