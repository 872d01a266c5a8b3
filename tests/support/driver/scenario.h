#pragma once

#include <functional>

namespace sp {
class Application;
}

namespace sp::test {

/// Starts the application without a screen and runs the scenario on a fiber, which the event loop resumes whenever it
/// has nothing left to do. Answers the scenario's result.
int runScenario(int& argc, char** argv, const std::function<int()>& scenario);

Application& application();

/// From the scenario: runs the action on the main stack and returns at the next idle moment, when the action may still
/// be waiting in a dialog. False when the program kept itself busy and never came to rest.
[[nodiscard]] bool runUntilIdle(std::function<void()> action);

/// False inside an action.
bool inScenario();
/// Runs when the scenario has itself called code that waits for the user, which nobody could then answer.
void whenScenarioWaits(std::function<void()> release);

/// The actions that have not returned yet, each waiting in an event loop of its own.
int waitingActions();

}  // namespace sp::test
