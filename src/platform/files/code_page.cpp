/*
 * Converts text between UTF-8 and one-byte code pages by table lookup. Both directions copy the
 * leading ASCII as it stands, and a text that is all ASCII returns before the tables are needed.
 * `encode` looks up by code point and gives up at the first character it cannot place, while
 * `decode` looks up by byte and has an answer for each.
 */
#include "platform/files/code_page.h"

#include <iconv.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/values/failure.h"

namespace sp {
namespace {

constexpr int firstNonAscii = 0x80;

/// Below zero when the bytes at `position` are not UTF-8.
UChar32 nextCharacter(std::string_view text, std::size_t& position) {
    // `U8_NEXT` moves `position` past what it read, also when that was malformed, so the callers'
    // loops advance. It needs `position` below the size on entry.
    const char* bytes = text.data();
    UChar32 character = 0;
    U8_NEXT(bytes, position, text.size(), character);
    return character;
}

// The cast matters where `char` is signed: 0xB9 would otherwise be negative and pass for ASCII.
std::size_t asciiPrefix(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* byte = begin;
    while (byte != end && static_cast<unsigned char>(*byte) < firstNonAscii) ++byte;
    return byte - begin;
}

/// The upper half of a code page in both directions, learnt from iconv once.
struct Mapping {
    std::array<std::string, 0x100 - firstNonAscii> utf8OfByte;
    /// By code point; 0 where the code page has no such character.
    std::vector<char> byteOfCharacter;

    explicit Mapping(const char* name) {
        iconv_t converter = iconv_open("UTF-8", name);
        if (reinterpret_cast<std::intptr_t>(converter) == -1) {
            throw Failure(std::string("System nie obsługuje strony kodowej ") + name + ".");
        }
        // Index `i` stands for byte 0x80 + `i`. In CP1250 index 0x39 is byte 0xB9, the letter ą
        // (U+0105), so `byteOfCharacter[0x105]` becomes 0xB9.
        for (std::size_t i = 0; i < utf8OfByte.size(); ++i) {
            char byte = static_cast<char>(firstNonAscii + i);
            char converted[U8_MAX_LENGTH];
            char* in = &byte;
            char* out = converted;
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof converted;
            if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) {
                // The byte stays out of the reverse table, so encoding never produces it.
                utf8OfByte[i] = "?";
                continue;
            }
            utf8OfByte[i].assign(converted, out);
            std::size_t position = 0;
            const auto character = static_cast<std::size_t>(nextCharacter(utf8OfByte[i], position));
            // `resize` fills the gap with 0, which can mark a missing character because the bytes
            // stored here start at 0x80.
            if (character >= byteOfCharacter.size()) byteOfCharacter.resize(character + 1);
            byteOfCharacter[character] = byte;
        }
        iconv_close(converter);
    }
};

const Mapping& mappingOf(CodePage codePage) {
    // In the order of `CodePage`, whose value is the index. The first call builds all three; if
    // one throws, the next call tries again.
    static const Mapping mappings[] = {Mapping("CP1250"), Mapping("CP852"), Mapping("ISO-8859-2")};
    return mappings[static_cast<int>(codePage)];
}

}  // namespace

std::optional<std::string> encode(std::string_view utf8, CodePage codePage) {
    std::size_t position = asciiPrefix(utf8);
    std::string result(utf8.substr(0, position));
    if (position == utf8.size()) return result;
    const auto& bytes = mappingOf(codePage).byteOfCharacter;
    while (position < utf8.size()) {
        // Malformed input is negative and turns into a huge unsigned number, beyond the table, so
        // it ends in `nullopt` without a test of its own.
        const auto character = static_cast<std::uint32_t>(nextCharacter(utf8, position));
        if (character < firstNonAscii) {
            result += static_cast<char>(character);
        } else if (character < bytes.size() && bytes[character] != 0) {
            result += bytes[character];
        } else {
            return std::nullopt;
        }
    }
    return result;
}

std::string decode(std::string_view bytes, CodePage codePage) {
    const std::size_t plain = asciiPrefix(bytes);
    std::string result(bytes.substr(0, plain));
    if (plain == bytes.size()) return result;
    const auto& characters = mappingOf(codePage).utf8OfByte;
    for (const unsigned char byte : bytes.substr(plain)) {
        if (byte < firstNonAscii) {
            result += static_cast<char>(byte);
        } else {
            result += characters[byte - firstNonAscii];
        }
    }
    return result;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t position = asciiPrefix(bytes); position < bytes.size();) {
        if (nextCharacter(bytes, position) < 0) return false;
    }
    return true;
}

}  // namespace sp
