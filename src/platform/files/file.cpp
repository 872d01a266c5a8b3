/*
 * Reads and writes whole files with POSIX calls and reports errors as `Failure` with a Polish
 * text. `writeFile` fills a draft beside the target, syncs it, renames it over the target and then
 * syncs the folder; the old content stays in place up to the rename. `Descriptor` closes the file
 * on the way out, also when `fail` throws.
 */
#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/values/failure.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    // `O_CLOEXEC` keeps the descriptor out of programs started by this one. The mode 0666 counts
    // only when a file is created, and the umask narrows it.
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void fail(const std::string& action, const fs::path& path, int error) {
    throw Failure("Nie można " + action + " " + path.string() + ": " + describeSystemError(error) + ".");
}

// `write` may take only part: 10000 of 16384 bytes leave 6384 for the next round. On false,
// `errno` still holds the cause.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string readFile(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) fail("odczytać pliku", path, errno);
    std::string bytes;
    char buffer[1 << 14];
    // Zero means the end of the file; after `EINTR` neither test below applies and the read is
    // repeated.
    while (const ssize_t count = ::read(file.number(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) fail("odczytać pliku", path, errno);
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    const std::string action = "zapisać pliku";
    std::error_code error;
    // Through a symbolic link it is the file that is replaced, not the link.
    const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) fail(action, path, error.value());

    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode)) fail(action, path, EISDIR);
    // A rename needs rights to the folder only, so without this test a read-only file would be
    // replaced.
    if (replaces && ::access(target.c_str(), W_OK) != 0) fail(action, path, errno);

    // In the target's own folder, because a rename cannot cross file systems.
    const fs::path draft = target.parent_path() / (".spichrz-" + std::to_string(std::random_device()()) + ".tmp");
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) fail(action, path, errno);
    // Network shares may refuse to change modes or to sync a folder; the content is safe without either.
    if (replaces) ::fchmod(file.number(), old.st_mode & ACCESSPERMS);
    // The sync comes before the rename, or a crash could leave the target's name on content not
    // yet on the disk.
    if (!writeAll(file, bytes) || ::fsync(file.number()) != 0 || ::rename(draft.c_str(), target.c_str()) != 0) {
        // Kept before `unlink`, which may overwrite `errno`.
        const int cause = errno;
        ::unlink(draft.c_str());
        fail(action, path, cause);
    }
    const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.number());
}

void createFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) fail("utworzyć katalogu", path, error.value());
}

std::string describeSystemError(int error) {
    switch (error) {
        case ENOENT: return "nie ma takiego pliku lub katalogu";
        case EACCES:
        case EPERM: return "brak uprawnień";
        case EROFS: return "dysk jest tylko do odczytu";
        case ENOSPC:
        case EDQUOT: return "brak miejsca na dysku";
        case EFBIG: return "plik jest zbyt duży";
        case EISDIR: return "to nie jest zwykły plik";
        case EEXIST:
        case ENOTDIR: return "ścieżka prowadzi do pliku, a nie do katalogu";
        case ENAMETOOLONG: return "nazwa jest zbyt długa";
        case EIO: return "błąd wejścia-wyjścia";
        default: return "błąd systemu nr " + std::to_string(error);
    }
}

}  // namespace sp
