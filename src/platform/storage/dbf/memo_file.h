#pragma once

#include <optional>

#include "platform/storage/dbf/disk_file.h"

namespace sp::storage {

/// The `.fpt` file beside a DBF file. A changed text always goes to new blocks, so that a torn write cannot harm the
/// text of another record.
class MemoFile {
public:
    static std::filesystem::path besides(std::filesystem::path dbf) { return dbf.replace_extension(".fpt"); }
    static void createIfMissing(const std::filesystem::path& dbf);

    explicit MemoFile(const std::filesystem::path& dbf);

    /// Nothing when no whole text starts at that block.
    std::optional<std::string> read(std::int64_t block) const;
    /// Answers the first block.
    std::int64_t append(std::string_view bytes);
    void sync();

    const DiskFile& file() const { return file_; }

private:
    DiskFile file_;
    std::int64_t blockSize_;
    std::int64_t size_;
    bool changed_ = false;
};

}  // namespace sp::storage
