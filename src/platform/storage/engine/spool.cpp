#include "platform/storage/engine/spool.h"

#include <cstring>

#include "platform/values/failure.h"

namespace sp::storage {
namespace {

constexpr std::size_t blockSize = 1 << 20;

void check(bool done) {
    if (!done) throw Failure("Nie można użyć pliku tymczasowego. Sprawdź, czy na dysku jest wolne miejsce.");
}

}  // namespace

void Spool::putNumber(std::int64_t number) {
    writing_.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void Spool::putText(std::string_view text) {
    putNumber(std::ssize(text));
    writing_ += text;
}

void Spool::endRow() {
    const std::size_t size = writing_.size();
    if (size < blockSize) return;
    if (!file_) file_.reset(std::tmpfile());
    std::FILE* file = file_.get();
    check(file && std::fseek(file, fileWritten_, SEEK_SET) == 0 && std::fwrite(&size, sizeof size, 1, file) == 1 &&
          std::fwrite(writing_.data(), size, 1, file) == 1 && std::fflush(file) == 0);
    fileWritten_ = std::ftell(file);
    writing_.clear();
}

bool Spool::startRow() {
    if (position_ < reading_.size()) return true;
    position_ = 0;
    reading_.clear();
    if (fileRead_ < fileWritten_) {
        std::FILE* file = file_.get();
        std::size_t size = 0;
        check(std::fseek(file, fileRead_, SEEK_SET) == 0 && std::fread(&size, sizeof size, 1, file) == 1);
        reading_.resize(size);
        check(std::fread(reading_.data(), size, 1, file) == 1);
        fileRead_ = std::ftell(file);
    } else {
        reading_.swap(writing_);
    }
    return !reading_.empty();
}

std::int64_t Spool::takeNumber() {
    std::int64_t number = 0;
    std::memcpy(&number, reading_.data() + position_, sizeof number);
    position_ += sizeof number;
    return number;
}

std::string_view Spool::takeText() {
    const auto size = static_cast<std::size_t>(takeNumber());
    position_ += size;
    return {reading_.data() + position_ - size, size};
}

}  // namespace sp::storage
