#pragma once

namespace sp {

/// The whole run of `spichrz`; answers its exit status. What keeps it from starting is one line on standard error.
int runProgram(int argc, char** argv);

}  // namespace sp
