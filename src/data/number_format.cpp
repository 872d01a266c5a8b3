/*
 * Writes and reads invoice numbers by a pattern such as "FV/NNNNN/RRRR". The constructor cuts the
 * pattern into tokens, literal text or elements of a number, and keeps a second list without the
 * third part for numbers that have none. Composing walks one of the lists and joins the pieces.
 * Parsing matches the text against the shorter list first and then against the full one, trying
 * other lengths for an element when the rest does not fit.
 */
#include "data/number_format.h"

#include <algorithm>
#include <span>

#include "platform/values/text.h"

namespace sp {
namespace {

using Kind = NumberFormat::Kind;
using Token = NumberFormat::Token;

struct Spelling {
    std::string_view letters;
    Kind kind;
};

// The order matters: with "NN" ahead of "NNNNN", the longer run would be split and its last
// letters left as a literal.
constexpr Spelling longestFirst[] = {
    {"CCCCCCCCC", Kind::ThirdPart}, {"NNNNN", Kind::Number}, {"NNNN", Kind::Number},
    {"RRRR", Kind::Year},           {"YYYY", Kind::Year},    {"NNN", Kind::Number},
    {"NN", Kind::Number},           {"RR", Kind::ShortYear}, {"YY", Kind::ShortYear},
};

// Nine digits always fit an int, so std::stoi cannot overflow.
constexpr std::size_t maxNumberDigits = 9;

bool isYear(Kind kind) {
    return kind == Kind::Year || kind == Kind::ShortYear;
}

/// The first place of each token, found longest first so that "RR/NNNNN/RRRR" keeps its "RR" as a literal.
std::vector<Token> tokenize(std::string_view pattern) {
    // A working copy in capitals, so "nnnnn" counts as well. It keeps its length, so places found
    // in it are valid in the pattern, from which literals are copied in their own case.
    std::string unread(pattern);
    for (char& letter : unread) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }

    struct Place {
        std::size_t start;
        std::size_t length;
        Kind kind;
    };
    std::vector<Place> places;
    const auto take = [&](std::size_t start, std::size_t length, Kind kind) {
        places.push_back({start, length, kind});
        // Blanked letters cannot be found again as part of a shorter spelling.
        unread.replace(start, length, length, '\0');
    };
    // "MM" is a month just beside the year, joined by a slash or a hyphen, as in "MM/RRRR" or
    // "RRRR-MM". Elsewhere it stays literal text. The place before the year is preferred.
    const auto takeMonthBeside = [&](std::size_t start, std::size_t end) {
        const std::string before = start >= 3 ? unread.substr(start - 3, 3) : "";
        const std::string after = unread.substr(end, 3);
        if (before == "MM/" || before == "MM-") {
            take(start - 3, 2, Kind::Month);
        } else if (after == "/MM" || after == "-MM") {
            take(end + 1, 2, Kind::Month);
        }
    };

    for (const auto& [letters, kind] : longestFirst) {
        const auto same = [kind](const Place& place) {
            return place.kind == kind || (isYear(place.kind) && isYear(kind));
        };
        const std::size_t start = unread.find(letters);
        // Each element is taken once, and both forms of the year count as one element. In
        // "NNNNN/NN" the last "NN" is therefore a literal.
        if (start == std::string::npos || std::ranges::any_of(places, same)) continue;
        take(start, letters.size(), kind);
        if (isYear(kind)) takeMonthBeside(start, start + letters.size());
    }
    // Places were found by length of spelling, but the tokens must follow the pattern.
    std::ranges::sort(places, {}, &Place::start);

    std::vector<Token> tokens;
    std::size_t position = 0;
    const auto addUpTo = [&](std::size_t end, Kind kind) {
        if (end > position) tokens.push_back({kind, std::string(pattern.substr(position, end - position))});
        position = end;
    };
    // For "FV/NNNNN/RRRR" this gives the literal "FV/", the number, the literal "/" and the year.
    // Empty stretches between neighbouring elements give no token.
    for (const Place& place : places) {
        addUpTo(place.start, Kind::Literal);
        addUpTo(place.start + place.length, place.kind);
    }
    addUpTo(pattern.size(), Kind::Literal);
    return tokens;
}

std::vector<Token> dropThirdPart(std::vector<Token> tokens) {
    const auto part = std::ranges::find(tokens, Kind::ThirdPart, &Token::kind);
    if (part == tokens.end()) return tokens;
    // One slash goes with the part, so "NNNNN/CCCCCCCCC/RRRR" gives "5/2025" and not "5//2025".
    // The slash before is preferred to the one after. A literal left empty does no harm, as it
    // matches without using any text.
    if (part != tokens.begin() && part[-1].text.ends_with('/')) {
        part[-1].text.pop_back();
    } else if (part + 1 != tokens.end() && part[1].text.starts_with('/')) {
        part[1].text.erase(0, 1);
    }
    tokens.erase(part);

    // Numbers are stored trimmed, so a blank left at either end must not be expected back.
    if (!tokens.empty()) {
        tokens.back().text = text::trimRight(tokens.back().text);
        tokens.front().text.erase(0, tokens.front().text.find_first_not_of(' '));
    }
    return tokens;
}

std::string padded(int value, int digits) {
    return text::padLeft(std::to_string(value), digits, '0');
}

/// Reads one element from exactly this piece of a number.
bool read(Kind kind, std::string_view piece, InvoiceNumber& result) {
    if (kind == Kind::ThirdPart) {
        result.thirdPart = text::trim(piece);
        return true;
    }
    if (piece.size() > maxNumberDigits || !text::allDigits(piece)) return false;
    const int value = std::stoi(std::string(piece));
    switch (kind) {
        // Month 0 passes, because compose writes it as "00". The value is stored before the check,
        // so a failed attempt can leave it behind; a later attempt at the same element overwrites
        // it.
        case Kind::Month: result.month = value; return piece.size() == 2 && value <= 12;
        case Kind::Year: result.year = value; return piece.size() == 4;
        case Kind::ShortYear: result.year = 2000 + value; return piece.size() == 2;
        default: result.number = value; return true;
    }
}

bool match(std::span<const Token> tokens, std::string_view text, InvoiceNumber& result) {
    // The text must end together with the tokens; anything left over is a mismatch.
    if (tokens.empty()) return text.empty();
    const Token& token = tokens.front();
    if (token.kind == Kind::Literal) {
        return text.starts_with(token.text) && match(tokens.subspan(1), text.substr(token.text.size()), result);
    }

    // The third part takes as little as it can and digits take as much, so "A12" is number 12 of "A".
    const bool freeText = token.kind == Kind::ThirdPart;
    const std::size_t longest = freeText ? text.size() : std::min(text.size(), text.find_first_not_of("0123456789"));
    // An element takes at least one character. With "NNNNNRRRR", the text "122025" is tried with
    // 6, 5, 4 and 3 digits for the number, until 2 digits leave "2025" for the year.
    for (std::size_t step = 0; step < longest; ++step) {
        const std::size_t length = freeText ? step + 1 : longest - step;
        if (read(token.kind, text.substr(0, length), result) && match(tokens.subspan(1), text.substr(length), result)) {
            return true;
        }
    }
    return false;
}

}  // namespace

NumberFormat::NumberFormat(std::string_view pattern)
    : tokens_(tokenize(text::trim(pattern))), withoutThirdPart_(dropThirdPart(tokens_)) {}

bool NumberFormat::has(Kind kind) const {
    return std::ranges::find(tokens_, kind, &Token::kind) != tokens_.end();
}

std::string NumberFormat::compose(const InvoiceNumber& number) const {
    const std::string thirdPart = text::trim(number.thirdPart);
    std::string result;
    for (const Token& token : thirdPart.empty() ? withoutThirdPart_ : tokens_) {
        switch (token.kind) {
            case Kind::Literal: result += token.text; break;
            // The count of N letters sets no width: number 7 is written "7" under "NNNNN".
            case Kind::Number: result += std::to_string(number.number); break;
            case Kind::Month: result += padded(number.month, 2); break;
            case Kind::Year: result += padded(number.year, 4); break;
            case Kind::ShortYear: result += padded(number.year % 100, 2); break;
            case Kind::ThirdPart: result += thirdPart; break;
        }
    }
    return result;
}

std::optional<InvoiceNumber> NumberFormat::parse(std::string_view text) const {
    const std::string trimmed = text::trim(text);
    // The shorter form goes first, so that "5/2025" under "NNNNN/CCCCCCCCC/RRRR" has no third
    // part, while "5/A/2025" fails here and is read by the full list. Each attempt starts from a
    // fresh result, so nothing is left over from a failed one.
    if (InvoiceNumber result; match(withoutThirdPart_, trimmed, result)) return result;
    if (InvoiceNumber result; has(Kind::ThirdPart) && match(tokens_, trimmed, result)) return result;
    return std::nullopt;
}

}  // namespace sp
