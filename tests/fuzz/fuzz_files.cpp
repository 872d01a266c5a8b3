/*
 * Gives the fuzz targets and the seed writer a scratch folder named after the process number, and
 * plain reading and writing of whole files in it. The folder is made on the first call of
 * scratch(), which first clears folders of ended processes; later calls return the same path.
 * Apart from this stand the seal of a transfer file and the abort that reports a broken promise.
 */
#include "fuzz_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace sp::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view scratchPrefix = "spichrz-fuzz-";

/// libFuzzer ends a run without the handlers of atexit, so each process clears what ended ones left.
void removeLeftovers() {
    std::error_code error;
    std::vector<fs::path> ended;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(scratchPrefix)) continue;
        const int owner = std::atoi(name.c_str() + scratchPrefix.size());
        // Signal 0 only asks whether the process exists. EPERM means it does, under another user,
        // so only ESRCH counts. A name without a number gives 0, which kill() would take as the
        // caller's own group.
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) ended.push_back(entry.path());
    }
    for (const fs::path& folder : ended) fs::remove_all(folder, error);
}

}  // namespace

const fs::path& scratch() {
    static const fs::path folder = [] {
        removeLeftovers();
        fs::path made = fs::temp_directory_path() / (std::string(scratchPrefix) + std::to_string(::getpid()));
        // An ended process may have had this same number; its folder was passed over above because
        // the number is alive again.
        fs::remove_all(made);
        fs::create_directories(made);
        std::atexit([] { fs::remove_all(scratch()); });
        return made;
    }();
    return folder;
}

void put(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string transferSeal(std::string_view body) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : body) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    }
    char line[40];
    // Padded to ten digits, so the line has a fixed length: an empty body gives 0000000000.
    std::snprintf(line, sizeof line, "<!-- CRC-32 %010u -->\n", ~crc);
    return line;
}

void broken(std::string_view promise) {
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

}  // namespace sp::fuzz
