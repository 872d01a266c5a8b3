#pragma once

#include <filesystem>

namespace sp {

/// A new folder that only this user can read. It goes, with all that it holds, when this does. Throws `Failure`.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace sp
