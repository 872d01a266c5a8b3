#pragma once

// What the fuzz targets share: a folder of their own and the forms in which an input carries more than one file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sp::fuzz {

/// A fresh folder of this process, removed when it ends.
const std::filesystem::path& scratch();
/// Replaces the file.
void put(const std::filesystem::path& path, std::string_view bytes);
std::string contents(const std::filesystem::path& path);

/// A DBF file and its memos travel as one input, the memos after this line.
inline constexpr std::string_view memoSeparator = "\n--fpt--\n";

/// The last line of a transfer file, so that changes to its body are read and not merely refused for the seal.
std::string transferSeal(std::string_view body);

/// Stops the process, so that libFuzzer keeps the input, when a reader broke its promise.
[[noreturn]] void broken(std::string_view promise);

}  // namespace sp::fuzz
