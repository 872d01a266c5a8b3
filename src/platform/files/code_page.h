#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sp {

/// The one-byte encodings of Polish text in files; the program itself works in UTF-8.
enum class CodePage { Windows1250, Dos852, Iso88592 };

/// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> encode(std::string_view utf8, CodePage codePage);
/// A byte that the code page leaves unassigned becomes "?".
std::string decode(std::string_view bytes, CodePage codePage);

bool isUtf8(std::string_view bytes);

}  // namespace sp
