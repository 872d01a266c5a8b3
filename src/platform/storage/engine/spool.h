#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace sp::storage {

/// Rows that were fetched and wait to be read, so that no statement stays open in between. They are packed, and all
/// but a megabyte of them wait in a temporary file. Writing may go on after reading has begun.
class Spool {
public:
    // Every field of every row passes through these.
    void putNumber(std::int64_t number) { std::memcpy(writing_.extend(sizeof number), &number, sizeof number); }
    void putText(std::string_view text) {
        putNumber(std::ssize(text));
        if (!text.empty()) std::memcpy(writing_.extend(text.size()), text.data(), text.size());
    }
    void endRow() {
        if (writing_.size >= blockSize) writeBlock();
    }

    /// False when every row has been read.
    bool startRow() { return position_ < reading_.size || readBlock(); }
    std::int64_t takeNumber() {
        std::int64_t number = 0;
        std::memcpy(&number, reading_.data.get() + position_, sizeof number);
        position_ += sizeof number;
        return number;
    }
    std::string_view takeText() {
        const auto size = static_cast<std::size_t>(takeNumber());
        position_ += size;
        return {reading_.data.get() + position_ - size, size};
    }

private:
    static constexpr std::size_t blockSize = 1 << 20;

    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    /// Bytes that grow without being filled in first, as a string's would be.
    struct Bytes {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
        std::size_t capacity = 0;

        /// Room for `count` more bytes at the end.
        char* extend(std::size_t count) {
            if (size + count > capacity) grow(size + count);
            char* end = data.get() + size;
            size += count;
            return end;
        }
        void grow(std::size_t least);
    };

    void writeBlock();
    bool readBlock();

    Bytes writing_;
    std::unique_ptr<std::FILE, Close> file_;
    long fileRead_ = 0;
    long fileWritten_ = 0;
    Bytes reading_;
    std::size_t position_ = 0;
};

}  // namespace sp::storage
