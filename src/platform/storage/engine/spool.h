#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace sp::storage {

/// Rows that were fetched and wait to be read, so that no statement stays open in between. They are packed, and all
/// but a megabyte of them wait in a temporary file. Writing may go on after reading has begun.
class Spool {
public:
    void putNumber(std::int64_t number);
    void putText(std::string_view text);
    void endRow();

    /// False when every row has been read.
    bool startRow();
    std::int64_t takeNumber();
    std::string_view takeText();

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string writing_;
    std::unique_ptr<std::FILE, Close> file_;
    long fileRead_ = 0;
    long fileWritten_ = 0;
    std::string reading_;
    std::size_t position_ = 0;
};

}  // namespace sp::storage
