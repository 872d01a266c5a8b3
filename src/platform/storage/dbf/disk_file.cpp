/*
 * Wraps POSIX calls in a class that owns one descriptor, and replaces whole files in one step. A
 * replacement is written to a draft beside the target, synced and closed, then renamed over it,
 * and last the folder is synced. Failures are worded in Polish from the system's error number.
 * `stampOf` joins size and time of change into a text that callers compare to notice an altered
 * file.
 */
#include "platform/storage/dbf/disk_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/values/failure.h"

namespace sp::storage {
namespace {

namespace fs = std::filesystem;

std::string reasonFor(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "brak miejsca na dysku";
        case EACCES:
        case EPERM:
        case EROFS: return "brak prawa do zapisu";
        case ENOENT: return "nie ma takiego pliku";
        default: return std::strerror(error);
    }
}

// `errno` as a default argument is read at the call, before formatting the message can change it.
[[noreturn]] void fail(std::string_view verb, const fs::path& path, int error = errno) {
    throw Failure(fmt::format("Nie można {} pliku {}: {}.", verb, path.string(), reasonFor(error)));
}

void syncFolder(const fs::path& folder) {
    // Some network file systems cannot do this, and have no need to.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void createFolderOf(const fs::path& path) {
    std::error_code error;
    // True only when a folder was made; the folder above it then holds a new entry, which must be
    // synced to outlast a power cut.
    if (fs::create_directories(path.parent_path(), error)) syncFolder(path.parent_path().parent_path());
    if (error) fail("utworzyć", path, error.value());
}

}  // namespace

DiskFile::DiskFile(fs::path path, IfMissing ifMissing) : path_(std::move(path)) {
    if (ifMissing == IfMissing::Create) createFolderOf(path_);
    descriptor_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC | (ifMissing == IfMissing::Create ? O_CREAT : 0), 0666);
    if (descriptor_ < 0) fail("otworzyć", path_);
}

DiskFile::~DiskFile() {
    ::close(descriptor_);
}

std::int64_t DiskFile::size() const {
    struct stat status;
    if (::fstat(descriptor_, &status) != 0) fail("odczytać", path_);
    return status.st_size;
}

std::string DiskFile::read(std::int64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const auto got = ::pread(descriptor_, bytes.data() + done, count - done, offset + done);
        // End of the file: asking for 100 bytes at offset 40 of a 100-byte file gets 60, then 0,
        // and the result is cut to 60.
        if (got == 0) break;
        if (got < 0 && errno != EINTR) fail("odczytać", path_);
        if (got > 0) done += got;
    }
    bytes.resize(done);
    return bytes;
}

void DiskFile::write(std::int64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto put = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (put < 0 && errno != EINTR) fail("zapisać", path_);
        if (put > 0) {
            bytes.remove_prefix(put);
            offset += put;
        }
    }
}

void DiskFile::sync() {
    // The access time is left alone. The time of change is set after the writes, as a later write
    // would replace it.
    timespec times[2] = {{0, UTIME_OMIT}, {}};
    ::clock_gettime(CLOCK_REALTIME, &times[1]);
    // Only the file's owner may; others keep the system's time.
    ::futimens(descriptor_, times);
    if (::fdatasync(descriptor_) != 0) fail("zapisać", path_);
}

void DiskFile::throwDamaged(const std::string& detail) const {
    throw Failure(fmt::format("Plik {} jest uszkodzony: {}. Przywróć go z kopii zapasowej.", path_.string(), detail));
}

std::string stampOf(const fs::path& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) {
        return fmt::format("{}@{}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    }
    // Only a missing file gives the empty stamp; other errors throw, or an unreadable file would
    // pass for a missing one.
    if (errno != ENOENT) fail("odczytać", path);
    return {};
}

fs::path draftOf(const fs::path& path) {
    return fs::path(path) += ".new";
}

void promoteDraft(const fs::path& path) {
    if (::rename(draftOf(path).c_str(), path.c_str()) != 0) fail("zapisać", path);
    syncFolder(path.parent_path());
}

void createFile(const fs::path& path, std::string_view bytes) {
    ::unlink(draftOf(path).c_str());
    {
        // Opening does not truncate, so an old draft is unlinked first: its tail would outlast
        // shorter new bytes.
        DiskFile draft(draftOf(path), DiskFile::IfMissing::Create);
        draft.write(0, bytes);
        draft.sync();
    }
    promoteDraft(path);
}

}  // namespace sp::storage
