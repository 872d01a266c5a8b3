/*
 * Coordinates the workstations that share a data folder, using advisory `fcntl` locks on single
 * bytes of one file. Byte 0 marks presence, byte 2 is the writer's, and from byte 4 on each pair
 * serves keys. Requests for a lock go through `trySet`, which does not block; waiting means that
 * `queueFor` repeats it. Such locks belong to the process, so they do not keep its own threads
 * apart.
 */
#include "platform/storage/dbf/lock_file.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/storage/storage.h"

namespace sp::storage {
namespace {

// Each lock has two bytes: its own, and the next for its queue.
constexpr std::int64_t presenceByte = 0;
constexpr std::int64_t writerByte = 2;
constexpr std::int64_t firstNamedByte = 4;

struct flock rangeOf(std::int64_t byte, LockLevel level) {
    // Indexed by `LockLevel`, so the order must follow that of its enumerators.
    constexpr short types[] = {F_UNLCK, F_RDLCK, F_WRLCK};
    return {.l_type = types[static_cast<int>(level)], .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
}

[[noreturn]] void throwNoLocks(const DiskFile& file) {
    throw Failure("Nie można założyć blokady w pliku " + file.path().string() + ".");
}

}  // namespace

LockFile::LockFile(const std::filesystem::path& folder) : file_(folder / "spichrz.lock", DiskFile::IfMissing::Create) {}

void LockFile::lockWriter() {
    if (!queueFor(writerByte, LockLevel::Exclusive, stepWait)) {
        throw LockRefused("Inne stanowisko od dłuższego czasu zapisuje dane. Spróbuj ponownie za chwilę.");
    }
}

void LockFile::unlockWriter() noexcept {
    auto range = rangeOf(writerByte, LockLevel::None);
    ::fcntl(file_.descriptor(), F_SETLK, &range);
}

void LockFile::enter() {
    if (!trySet(presenceByte, LockLevel::Shared)) throwNoLocks(file_);
}

bool LockFile::alone() const {
    // Probes with an exclusive range, because a shared one would not clash with the shared marks
    // of others. The process's own mark is not reported.
    auto range = rangeOf(presenceByte, LockLevel::Exclusive);
    if (::fcntl(file_.descriptor(), F_GETLK, &range) != 0) throwNoLocks(file_);
    return range.l_type == F_UNLCK;
}

bool LockFile::set(std::uint64_t key, LockLevel level, std::chrono::milliseconds wait) {
    // Dropping three bits keeps the offset within a signed 64-bit number, at the price that eight
    // neighbouring keys share a lock. Key 17 gives 4 + 2 * 2 = 8, with its queue at 9.
    const auto byte = firstNamedByte + static_cast<std::int64_t>(key >> 3) * 2;
    return wait.count() > 0 ? queueFor(byte, level, wait) : trySet(byte, level);
}

bool LockFile::trySet(std::int64_t byte, LockLevel level) {
    auto range = rangeOf(byte, level);
    if (::fcntl(file_.descriptor(), F_SETLK, &range) == 0) return true;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) throwNoLocks(file_);
    return false;
}

// Whoever waits holds the queue's byte, so a workstation that frees the lock and wants it straight back, as a batch
// does, cannot starve the others.
bool LockFile::queueFor(std::int64_t byte, LockLevel level, std::chrono::milliseconds wait) {
    bool first = false;
    const bool taken = keepTrying(wait, [&] {
        first = first || trySet(byte + 1, LockLevel::Exclusive);
        return first && trySet(byte, level);
    });
    if (first) trySet(byte + 1, LockLevel::None);
    // A last try, made even by a process that never got the queue's byte.
    return taken || trySet(byte, level);
}

}  // namespace sp::storage
