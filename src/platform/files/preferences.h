#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What a workstation remembers for itself: layouts, rights, last choices. Any text may be a key or a value. Until a
/// file is opened they are kept in memory.
namespace sp::preferences {

/// Reads the file, if there is one; from then on every change is written to it.
void open(const std::string& path);
/// Forgets the file and all values.
void reset();

std::optional<std::string> get(std::string_view key);
/// A value that cannot be written still holds until the program ends: it is not worth stopping the user's work for.
void set(std::string_view key, std::string_view value);
/// Drops every key that begins with the prefix.
void removeAll(std::string_view prefix);

}  // namespace sp::preferences
