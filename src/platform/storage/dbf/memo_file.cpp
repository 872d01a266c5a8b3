/*
 * Keeps texts of any length in numbered blocks: a 512-byte header, then entries made of a 4-byte
 * type, a 4-byte length and the bytes, padded to whole blocks. `append` adds at the end and
 * answers the block number by which `read` finds the text again. `sync` afterwards brings the
 * header's number of the next free block up to date.
 */
#include "platform/storage/dbf/memo_file.h"

namespace sp::storage {
namespace {

constexpr int headerSize = 512;
constexpr int ownBlockSize = 64;
constexpr int textType = 1;

std::string bigEndian(std::int64_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::int64_t readBigEndian(std::string_view bytes) {
    std::int64_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

}  // namespace

void MemoFile::createIfMissing(const std::filesystem::path& dbf) {
    if (!stampOf(besides(dbf)).empty()) return;
    // The block size fills bytes 4 to 7, of which the constructor reads the last two. The first
    // free block is 512 / 64 = 8.
    std::string header = bigEndian(headerSize / ownBlockSize) + bigEndian(ownBlockSize);
    header.resize(headerSize);
    createFile(besides(dbf), header);
}

MemoFile::MemoFile(const std::filesystem::path& dbf)
    : file_(besides(dbf)), blockSize_(readBigEndian(file_.read(6, 2))), size_(file_.size()) {
    if (size_ < headerSize || blockSize_ == 0) file_.throwDamaged("nieprawidłowy nagłówek");
}

std::optional<std::string> MemoFile::read(std::int64_t block) const {
    // Bounds the number before it is multiplied, so that a damaged one cannot overflow the offset.
    if (block < 0 || block > size_) return std::nullopt;
    const std::int64_t offset = block * blockSize_;
    if (offset < headerSize || offset + 8 > size_) return std::nullopt;
    const std::string head = file_.read(offset, 8);
    const std::int64_t length = readBigEndian(head.substr(4));
    if (readBigEndian(head.substr(0, 4)) != textType || offset + 8 + length > size_) return std::nullopt;
    return file_.read(offset + 8, length);
}

std::int64_t MemoFile::append(std::string_view bytes) {
    const auto blocksFor = [&](std::int64_t size) { return (size + blockSize_ - 1) / blockSize_; };
    // With 64-byte blocks and a size of 512, a text of 100 bytes goes to block 8. Its entry of 108
    // bytes is padded to 128, so the next one starts at block 10.
    const std::int64_t block = blocksFor(size_);
    std::string entry = bigEndian(textType) + bigEndian(std::ssize(bytes)) + std::string(bytes);
    entry.resize(blocksFor(std::ssize(entry)) * blockSize_);
    changed_ = true;
    file_.write(block * blockSize_, entry);
    size_ = block * blockSize_ + std::ssize(entry);
    return block;
}

void MemoFile::sync() {
    // An interrupted write may have left blocks that the header does not count yet.
    const std::string nextFree = bigEndian((size_ + blockSize_ - 1) / blockSize_);
    if (!changed_ && file_.read(0, 4) == nextFree) return;
    file_.write(0, nextFree);
    file_.sync();
    changed_ = false;
}

}  // namespace sp::storage
