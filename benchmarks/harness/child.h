#pragma once

#include <string>
#include <vector>

namespace sp::bench {

/// What a process that the benchmark started does, by its arguments. A measurement prints its milliseconds and its
/// peak of memory in megabytes.
///
///     --generate SIZE FOLDER URL
///     --open     SIZE FOLDER URL
///     --measure  SIZE FOLDER URL WORK
///     --floor    SIZE FOLDER URL WORK
///     --start    SIZE FOLDER URL
int runChild(const std::vector<std::string>& arguments, char** argv);

}  // namespace sp::bench
