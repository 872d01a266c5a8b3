#pragma once

// What every step of the driver is made of: its line in the log, its input, and its failure.

#include "platform/ui/qt/desktop.h"
#include "support/driver.h"

namespace sp::test {

/// Ends the test, telling what was done so far and what is on the screen.
[[noreturn]] void fail(const std::string& reason);

void logStep(std::string step);
std::string recentSteps();
void forgetSteps();

/// Runs input on the main stack, waits for the program to rest, and inspects the windows. The input may outlive the
/// call, waiting in a dialog, so it must hold copies.
void perform(Action input);
/// Lets the program catch up with what the test has called directly.
void settle();

/// Asks on the main stack, where the program's own code belongs.
template <class Question>
auto ask(Question question) {
    const auto reply = std::make_shared<std::optional<decltype(question())>>();
    perform([=] { *reply = question(); });
    if (!*reply) fail("Reading from the window raised a box.");
    return std::move(**reply);
}

void requireNoBox();
/// Fails when it has closed.
Window& requireOpen(const std::weak_ptr<Window>& window);
/// Begins a step on a window: logs it and brings the window to the front.
Window& beginStep(const std::weak_ptr<Window>& window, const std::string& step);
/// Closes every menu, box and window, until no action waits.
void clearScreen();

/// The checks of layout take time that a benchmark must not count.
void inspectLayouts(bool on);

/// Single blanks between words, and none around them.
std::string plain(std::string_view caption);
std::string plain(const QString& caption);
/// Without the marks of accelerators.
std::string plainCaption(QString caption);
std::string inQuotes(std::string_view text);
std::string listed(const Texts& texts);
std::string titleOf(const Window& window);
std::string textOf(const QDialog& box);

}  // namespace sp::test
