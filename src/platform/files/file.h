#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sp {

/// The bytes of a whole file; throws `Failure` when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Replaces the file durably, whole or not at all: after a `Failure` or a crash the old content is still there.
/// The folder must exist.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Creates the folder and those above it unless they exist; throws `Failure`.
void createFolder(const std::filesystem::path& path);

/// What an `errno` value means, in Polish.
std::string describeSystemError(int error);

}  // namespace sp
