/*
 * Measures, cuts, pads, recases, splits and orders UTF-8 text kept in plain byte strings.
 * Functions that take a count work in code points: offsetOf turns a character index into a byte
 * offset, and left, right and mid cut there. Searching, replacing and splitting work on bytes.
 * Case and alphabetical order come from ICU, with one collator opened on first use and shared by
 * later calls.
 */
#include "platform/values/text.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "platform/values/failure.h"

namespace sp::text {
namespace {

constexpr std::string_view blanks = " \t\r\n";

// Continuation bytes have the form 10xxxxxx and other bytes open a character: "ł" is C5 82, and
// only C5 counts.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The byte at which character number `index` starts; the size when the text is shorter.
std::size_t offsetOf(std::string_view text, int index) {
    // right relies on this when asked for more characters than the text has: its index is then
    // negative and the whole text is kept.
    if (index <= 0) return 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The index is tested before it drops, and only at starting bytes. For "żak" and index 1,
        // ż lowers it to 0, its second byte is passed over, and the a at byte 2 is the answer.
        if (startsCharacter(text[i]) && index-- == 0) return i;
    }
    return text.size();
}

/// Character by character, so that the length never changes; bytes that are not UTF-8 are kept.
std::string mapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string result;
    result.reserve(text.size());
    const char* bytes = text.data();
    const auto size = static_cast<std::int32_t>(text.size());
    for (std::int32_t next = 0; next < size;) {
        const std::int32_t start = next;
        UChar32 character = 0;
        // Moves next past one character, or past the ill-formed bytes with character set below 0,
        // so the loop advances either way.
        U8_NEXT(bytes, next, size, character);
        if (character < 0) {
            result.append(text.substr(start, next - start));
            continue;
        }
        char encoded[U8_MAX_LENGTH];
        std::size_t used = 0;
        // The mapped character may take another number of bytes than the old one, so it is encoded
        // afresh. The macro does not check the space, but U8_MAX_LENGTH holds any code point.
        U8_APPEND_UNSAFE(encoded, used, map(character));
        result.append(encoded, used);
    }
    return result;
}

const UCollator* polishCollator() {
    // Opened once, even with several threads calling, and kept until the program ends. When
    // opening throws, the next call tries again.
    static const UCollator* const collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UCollator* opened = ucol_open("pl", &status);
        if (U_FAILURE(status)) throw Failure("Brak reguł polskiego porządku alfabetycznego (ICU).");
        return opened;
    }();
    return collator;
}

}  // namespace

int length(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

bool blank(std::string_view text) {
    return text.find_first_not_of(blanks) == std::string_view::npos;
}

std::string trim(std::string_view text) {
    // For blank text the search gives npos, and substr would throw on it; the minimum turns it
    // into an empty rest.
    return trimRight(text.substr(std::min(text.find_first_not_of(blanks), text.size())));
}

std::string trimRight(std::string_view text) {
    // With nothing but blanks npos + 1 wraps round to 0, which leaves the empty text.
    return std::string(text.substr(0, text.find_last_not_of(blanks) + 1));
}

std::string left(std::string_view text, int count) {
    return std::string(text.substr(0, offsetOf(text, count)));
}

std::string right(std::string_view text, int count) {
    return std::string(text.substr(offsetOf(text, length(text) - count)));
}

std::string mid(std::string_view text, int start, int count) {
    return left(text.substr(offsetOf(text, start)), count);
}

std::string padRight(std::string_view text, int width, char fill) {
    // A negative difference would turn into a huge unsigned count, hence the floor of 0.
    return std::string(text).append(std::max(0, width - length(text)), fill);
}

std::string padLeft(std::string_view text, int width, char fill) {
    return std::string(std::max(0, width - length(text)), fill).append(text);
}

std::string upper(std::string_view text) {
    return mapCharacters(text, u_toupper);
}

std::string lower(std::string_view text) {
    return mapCharacters(text, u_tolower);
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty piece is found at 0 each time and removes nothing, so the loop below would not end.
    if (from.empty()) return std::string(text);
    std::string result;
    // The search goes on behind the replaced piece and does not look into what was put in: "aa" to
    // "b" turns "aaa" into "ba".
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string blankLineBreaks(std::string_view text) {
    // The pair goes first; taken one by one its two bytes would leave two blanks.
    std::string result = replace(text, "\r\n", " ");
    std::ranges::replace_if(
        result, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece too, even when empty: "a;" gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces) {
        // The first piece is known by its address, not its value, so an equal piece later on still
        // gets its separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

int compare(std::string_view a, std::string_view b) {
    // As PostgreSQL does: texts that the collation cannot tell apart are ordered by their bytes.
    const int byBytes = a.compare(b);
    if (byBytes == 0 || a.empty() || b.empty()) return byBytes;
    UErrorCode status = U_ZERO_ERROR;
    const int order = ucol_strcollUTF8(polishCollator(), a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                       static_cast<std::int32_t>(b.size()), &status);
    return order != 0 ? order : byBytes;
}

}  // namespace sp::text
