#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sp::storage {

/// A file open for reading and writing at any place. Whatever fails throws `Failure`, naming the file.
class DiskFile {
public:
    enum class IfMissing { Fail, Create };

    explicit DiskFile(std::filesystem::path path, IfMissing ifMissing = IfMissing::Fail);
    DiskFile(const DiskFile&) = delete;
    ~DiskFile();

    const std::filesystem::path& path() const { return path_; }
    int descriptor() const { return descriptor_; }

    std::int64_t size() const;
    /// Shorter at the end of the file.
    std::string read(std::int64_t offset, std::size_t count) const;
    void write(std::int64_t offset, std::string_view bytes);
    /// Makes the writes durable, and gives the file a time of change finer than the system's own, so that even a
    /// change by another tool within the same tick shows in the stamp.
    void sync();

    [[noreturn]] void throwDamaged(const std::string& detail) const;

private:
    std::filesystem::path path_;
    int descriptor_;
};

/// A text that changes whenever the file does; empty for a missing file.
std::string stampOf(const std::filesystem::path& path);

/// Where a file is written before it takes the place of `path`.
std::filesystem::path draftOf(const std::filesystem::path& path);
/// Durably.
void promoteDraft(const std::filesystem::path& path);
/// Whole or not at all, with its folder.
void createFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sp::storage
