/*
 * Converts field values between the variant that a row holds and the flat cell that storages keep,
 * and checks that a value can be kept at all. toCell leads from value to cell, setValue and
 * toValue lead back for everything but texts, and makeStorable joins both ways: it converts,
 * checks, and only then changes the row to match its cell. Decimals travel as whole units of their
 * last place, which formatUnits and parseUnits turn into plain notation and back.
 */
#include "platform/storage/engine/cell.h"

#include <fmt/format.h>

#include <limits>

#include "platform/files/code_page.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"

namespace sp::storage {
namespace {

// Serves the failure message of makeStorable. A logical never gets here, since its cell always
// exists and passes fitsWidth, so the last line can take the value for an int.
std::string shown(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
    if (const auto* number = std::get_if<Decimal>(&value)) return number->toString(',');
    if (const auto* date = std::get_if<Date>(&value)) return date->toString();
    return std::to_string(std::get<int>(value));
}

template <class Type>
void put(Value& value, Type given) {
    if (Type* held = std::get_if<Type>(&value)) {
        *held = given;
    } else {
        value = given;
    }
}

}  // namespace

bool fitsWidth(const AnyField& field, const Cell& cell) {
    switch (field.kind) {
        // The byte count is tried first, and text::length runs only for a text with more bytes
        // than the width.
        case Kind::Text: return std::ssize(cell.text) <= field.width || text::length(cell.text) <= field.width;
        case Kind::Integer:
        // The sign and the decimal point take up width too: -1250 units with 2 decimals become
        // "-12.50", which needs 6 places.
        case Kind::Decimal: return std::ssize(formatUnits(cell.number, field.decimals)) <= field.width;
        case Kind::Date: return cell.number >= 0 && cell.number <= 99991231;
        default: return true;
    }
}

Value blankValue(Kind kind) {
    switch (kind) {
        case Kind::Integer: return 0;
        case Kind::Decimal: return Decimal();
        case Kind::Date: return Date();
        case Kind::Logical: return false;
        default: return std::string();
    }
}

// The value must hold the type that belongs to the field's kind, or std::get throws. Only a
// decimal can yield nothing.
std::optional<Cell> toCell(const AnyField& field, const Value& value) {
    Cell cell{field.kind, field.decimals};
    switch (field.kind) {
        case Kind::Text:
        case Kind::Memo: cell.text = withoutTrailingBlanks(std::get<std::string>(value)); break;
        case Kind::Integer: cell.number = std::get<int>(value); break;
        case Kind::Logical: cell.number = std::get<bool>(value); break;
        case Kind::Date: {
            const Date date = std::get<Date>(value);
            // 5 March 2024 becomes 20240305, so the numbers sort as the dates do. The 64-bit
            // factor keeps the product from overflowing an int.
            cell.number = std::int64_t{date.year()} * 10000 + date.month() * 100 + date.day();
            break;
        }
        case Kind::Decimal: {
            const auto units = std::get<Decimal>(value).toScaled(field.decimals);
            if (!units) return std::nullopt;
            cell.number = *units;
        }
    }
    return cell;
}

void setValue(Value& value, const AnyField& field, std::int64_t number) {
    const int whole = static_cast<int>(number);
    switch (field.kind) {
        case Kind::Decimal: return put(value, Decimal::fromScaled(number, field.decimals));
        // Takes yyyymmdd apart: 20240305 / 10000 is 2024, 20240305 / 100 % 100 is 3 and 20240305 %
        // 100 is 5. Zero stands for the empty date.
        case Kind::Date: return put(value, whole == 0 ? Date() : Date(whole / 10000, whole / 100 % 100, whole % 100));
        case Kind::Logical: return put(value, number != 0);
        default: return put(value, whole);
    }
}

Value toValue(const AnyField& field, std::int64_t number) {
    Value value;
    setValue(value, field, number);
    return value;
}

// Values that differ in a row may still be stored alike: "ab" and "ab  " give the same cell. A
// value without a cell matches only one that equals it outright.
bool sameWhenStored(const AnyField& field, const Value& a, const Value& b) {
    if (a == b) return true;
    const auto cell = toCell(field, a);
    return cell && cell == toCell(field, b);
}

// Changes the row only after both checks have passed, so a row whose value is refused keeps it as
// it was.
Cell makeStorable(Row& row, int index) {
    const Table& table = row.table();
    const AnyField& field = table.fields()[index];
    Value& value = RowAccess::values(row)[index];
    // Fields past the declared ones are computed. They are excused from the width check, but a
    // decimal too large for its units is still refused.
    const bool computed = index >= std::ssize(table.declaration().fields);

    auto cell = toCell(field, value);
    if (cell && !inCodePage(cell->text)) {
        throw Failure(
            fmt::format("Tekst w polu {} tabeli {} zawiera znak spoza strony kodowej 1250, którego nie można "
                        "zapisać.",
                        field.name, table.name()));
    }
    if (!cell || (!computed && !fitsWidth(field, *cell))) {
        throw Failure(
            fmt::format("Wartość {} nie mieści się w polu {} tabeli {}.", shown(value), field.name, table.name()));
    }
    // The cell's text is the value's own beginning, so cutting to its length removes just the
    // trailing blanks.
    if (isText(field.kind)) std::get<std::string>(value).resize(cell->text.size());
    // Gives the row the decimal as counted in the field's units, so that it equals what toValue
    // makes of the stored number.
    if (field.kind == Kind::Decimal) value = toValue(field, cell->number);
    return std::move(*cell);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    // For an empty or all-blank text the search answers npos, and npos + 1 wraps to 0, which gives
    // an empty view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool isAscii(std::string_view text) {
    for (const char byte : text) {
        // Where char is signed, bytes from 0x80 up are negative, and without the cast they would
        // pass for ASCII.
        if (static_cast<unsigned char>(byte) >= 0x80) return false;
    }
    return true;
}

bool inCodePage(std::string_view text) {
    // A NUL is refused although it is ASCII. Plain ASCII texts skip the conversion to the code
    // page.
    return text.find('\0') == text.npos && (isAscii(text) || encode(text, CodePage::Windows1250));
}

// Gives 1 for an exponent of zero or less. The largest power that fits is 10 to the 18th.
std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

std::string formatUnits(std::int64_t units, int decimals) {
    std::string text = std::to_string(units);
    if (decimals == 0) return text;
    const int sign = units < 0;
    const auto digits = std::ssize(text) - sign;
    // Pads with zeros behind the sign until one digit stands before the point: -5 with 2 decimals
    // becomes "-005", then "-0.05".
    if (digits <= decimals) text.insert(sign, decimals + 1 - digits, '0');
    text.insert(text.size() - decimals, 1, '.');
    return text;
}

std::optional<std::int64_t> parseUnits(std::string_view text, int decimals) {
    // Leaves room for one more digit and for rounding up: ten times the limit plus 9 plus 1 is
    // still below the largest 64-bit number.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t units = 0;
    int places = 0;
    bool afterPoint = false;
    for (const char letter : text) {
        if (letter == '.' && !afterPoint) {
            afterPoint = true;
        } else if (letter < '0' || letter > '9') {
            return std::nullopt;
        } else if (!afterPoint || ++places <= decimals) {
            // Reached by digits before the point and by the first `decimals` digits after it. The
            // condition above also counts the surplus places.
            if (units > limit) return std::nullopt;
            units = units * 10 + (letter - '0');
        } else if (places == decimals + 1 && letter >= '5') {
            ++units;
        }
    }
    // Makes up for places that were not written: with 2 decimals "7.5" has reached 75 and becomes
    // 750.
    for (; places < decimals; ++places) {
        if (units > limit) return std::nullopt;
        units *= 10;
    }
    // The sign is applied after rounding, which is what makes halves go away from zero: "-12.345"
    // gives -1235.
    return negative ? -units : units;
}

}  // namespace sp::storage
