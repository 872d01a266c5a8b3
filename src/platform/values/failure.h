#pragma once

#include <stdexcept>

namespace sp {

/// Work that had to be given up: a lock refused, a row gone, a file not written. The text is Polish and meant for the
/// user. Guards roll back on the way out, and the window framework shows the text; catch it only to go on with a batch.
/// A business refusal (no stock, a posted document) is an outcome, and is answered, not thrown.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sp
