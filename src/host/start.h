#pragma once

// The start of the program: the firm that its command line names, opened before the main window.

#include <memory>

#include "data/settings.h"
#include "host/command_line.h"
#include "platform/storage/connection.h"

namespace sp {

/// The firm that the program works in: its storage and settings, open for as long as this lives.
class OpenedFirm {
public:
    /// Makes its folder where there is none, sets up a new firm, and fills an empty one with the demonstration firm
    /// when asked to. Throws `Failure`.
    explicit OpenedFirm(const CommandLine& commandLine);

private:
    Connection storage_;
    OpenFirm settings_;
};

/// Asks first whether a folder that `--data` names and that does not exist is to hold a new firm. Null when the user
/// says no, or when a failure stops the firm from opening: that is printed on standard error and shown in a box, for a
/// program started from a desktop icon has no terminal. The toolkit must be running.
std::unique_ptr<OpenedFirm> openFirm(const CommandLine& commandLine);

}  // namespace sp
