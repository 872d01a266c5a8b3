#pragma once

#include <filesystem>
#include <string>

namespace sp::bench {

/// A throw-away copy of a demonstration firm. The firm is generated once a year and kept in the cache folder: as a
/// data folder, or as a dump of the database.
class FirmCopy {
public:
    /// On DBF files when `server`, a PostgreSQL URL, is empty.
    FirmCopy(const std::filesystem::path& cache, const std::string& size, const std::string& server);
    FirmCopy(const FirmCopy&) = delete;
    ~FirmCopy();

    const std::string size;
    const std::filesystem::path folder;
    std::string url;

private:
    void copyFiles(const std::filesystem::path& kept);
    void restoreDatabase(const std::filesystem::path& kept, const std::string& server);
    void generate(const std::filesystem::path& into) const;
};

}  // namespace sp::bench
