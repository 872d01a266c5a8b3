#pragma once

#include "platform/storage/dbf/disk_file.h"
#include "platform/storage/engine/backend.h"

namespace sp::storage {

/// The locks of a DBF folder: byte ranges of one empty file, which the system frees when their process ends.
/// Closing any descriptor of that file would free them too, so nothing else in the process may open it.
class LockFile {
public:
    explicit LockFile(const std::filesystem::path& folder);

    /// The lock of whoever writes or opens. Throws `LockRefused` after a long wait.
    void lockWriter();
    void unlockWriter() noexcept;

    /// Marks this process as working in the folder.
    void enter();
    /// Holds true for as long as the writer's lock is kept, since nobody enters without it.
    bool alone() const;

    bool set(std::uint64_t key, LockLevel level, std::chrono::milliseconds wait);

private:
    bool trySet(std::int64_t byte, LockLevel level);
    bool queueFor(std::int64_t byte, LockLevel level, std::chrono::milliseconds wait);

    DiskFile file_;
};

}  // namespace sp::storage
