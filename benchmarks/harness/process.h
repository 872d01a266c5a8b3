#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sp::bench {

/// Runs a program to its end and answers what it printed; nothing when it failed, and then the user has seen why.
std::optional<std::string> tryProgram(const std::vector<std::string>& command);
/// Throws when it fails.
void runCommand(const std::vector<std::string>& command);

/// The path of this program, which runs each piece of work as a new process of itself.
std::string self();

}  // namespace sp::bench
