/*
 * Creates a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "platform/files/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

#include "platform/files/file.h"
#include "platform/values/failure.h"

namespace sp {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "spichrz-XXXXXX").string();
    // `mkdtemp` replaces the X's in `pattern` itself, which then holds the real name.
    if (error || mkdtemp(pattern.data()) == nullptr) {
        throw Failure("Nie można utworzyć folderu tymczasowego: " + describeSystemError(error ? error.value() : errno));
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sp
