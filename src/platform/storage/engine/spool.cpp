/*
 * Queues rows first in, first out: full blocks go to the end of a temporary file, each behind its
 * size, and are read back before the rows still in memory.
 */
#include "platform/storage/engine/spool.h"

#include <algorithm>

#include "platform/values/failure.h"

namespace sp::storage {
namespace {

void check(bool done) {
    if (!done) throw Failure("Nie można użyć pliku tymczasowego. Sprawdź, czy na dysku jest wolne miejsce.");
}

}  // namespace

void Spool::Bytes::grow(std::size_t least) {
    // Doubling keeps repeated appends cheap; a larger request wins, so 5000 bytes on an empty
    // buffer allocate 5000, not 4096.
    const std::size_t grown = std::max({least, 2 * capacity, std::size_t{4096}});
    auto larger = std::make_unique_for_overwrite<char[]>(grown);
    if (size > 0) std::memcpy(larger.get(), data.get(), size);
    data = std::move(larger);
    capacity = grown;
}

void Spool::writeBlock() {
    const std::size_t size = writing_.size;
    if (!file_) file_.reset(std::tmpfile());
    std::FILE* file = file_.get();
    // Reading moves the same file position, so each write seeks back to its own end.
    check(file && std::fseek(file, fileWritten_, SEEK_SET) == 0 && std::fwrite(&size, sizeof size, 1, file) == 1 &&
          std::fwrite(writing_.data.get(), size, 1, file) == 1 && std::fflush(file) == 0);
    fileWritten_ = std::ftell(file);
    writing_.size = 0;
}

bool Spool::readBlock() {
    position_ = 0;
    reading_.size = 0;
    if (fileRead_ < fileWritten_) {
        std::FILE* file = file_.get();
        std::size_t size = 0;
        check(std::fseek(file, fileRead_, SEEK_SET) == 0 && std::fread(&size, sizeof size, 1, file) == 1);
        check(std::fread(reading_.extend(size), size, 1, file) == 1);
        fileRead_ = std::ftell(file);
    } else {
        // The writer gets the emptied buffer in exchange and can go on from size zero.
        std::swap(reading_, writing_);
    }
    return reading_.size > 0;
}

}  // namespace sp::storage
