#pragma once

namespace sp {

/// The whole run of `spichrz`; answers its exit status. What keeps it from starting is one line on standard error, and
/// also a box once the toolkit runs; the status fails too when the user would have no new folder made.
int runProgram(int argc, char** argv);

}  // namespace sp
