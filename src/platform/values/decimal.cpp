/*
 * Implements decimal numbers in the 128-bit decimal format, held as two 64-bit words with the low
 * one first. Most work follows one path: `unpack` splits the words into sign, coefficient and
 * exponent, integer arithmetic is done on these, and `pack` joins them again. Addition and
 * multiplication try this first and turn to the library when the result may not fit; division and
 * comparison go straight to the library. Results out of range and division by zero throw
 * `Failure`, while `parse` and `toScaled` answer with nothing.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>

#include "platform/values/failure.h"

// The library variant that takes values, the rounding mode and the status flags as plain arguments.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace sp {
namespace {

using Coefficient = __uint128_t;

constexpr int precision = 34;
// Added to the exponent before storing, so that the stored field is never negative: exponent 0 is
// kept as 6176.
constexpr int exponentBias = 6176;
constexpr int highestExponent = 6111;
// The high word holds the upper 49 bits of the coefficient, then the exponent, then the sign in
// bit 63. Together with the low word that makes 113 bits, enough for 34 digits.
constexpr int exponentShift = 49;
constexpr std::uint64_t signBit = std::uint64_t{1} << 63;

// Runs from 10^0 to 10^35. The last is greater than any coefficient and serves `rounded` when all
// digits are dropped.
constexpr auto powersOfTen = [] {
    std::array<Coefficient, precision + 2> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// A finite decimal128 taken apart: coefficient × 10^exponent. A `Decimal` is never infinite or NaN.
struct Parts {
    bool negative;
    // 12.50 is 1250 with exponent -2. 12.5 is 125 with exponent -1: an equal number in a different
    // form.
    Coefficient coefficient;
    int exponent;
};

enum class Rounding { HalfAwayFromZero, Upwards, TowardsZero };

// 12.345 to 2 decimals: one digit is dropped, 12345 / 10 leaves 1234 and a rest of 5, which rounds
// up to 1235 with exponent -2. A value with no digits to drop comes back as it is, without added
// zeros. Negative `decimals` round to tens, hundreds and so on.
Parts rounded(Parts value, int decimals, Rounding rounding) {
    const int dropped = -decimals - value.exponent;
    if (dropped <= 0) return value;
    // The cap keeps the index inside the table and changes no result: past 35 places the whole
    // part is 0 and the rest is below half a unit all the same.
    const Coefficient unit = powersOfTen[std::min(dropped, precision + 1)];
    // Most amounts fit in 64 bits, where dividing takes a fraction of the time.
    constexpr Coefficient wide = Coefficient{1} << 64;
    const Coefficient whole = value.coefficient < wide && unit < wide
                                  ? static_cast<std::uint64_t>(value.coefficient) / static_cast<std::uint64_t>(unit)
                                  : value.coefficient / unit;
    const Coefficient rest = value.coefficient - whole * unit;
    // Upwards means towards plus infinity: to one decimal, 1.21 becomes 1.3 but -1.29 becomes
    // -1.2.
    const bool grows = rounding == Rounding::HalfAwayFromZero
                           ? rest * 2 >= unit
                           : rounding == Rounding::Upwards && rest != 0 && !value.negative;
    return {value.negative, whole + (grows ? 1 : 0), -decimals};
}

constexpr Coefficient largest = powersOfTen[precision] - 1;
/// The largest coefficients that can be given so many more places.
constexpr auto widenable = [] {
    std::array<Coefficient, precision + 1> limits{};
    // A coefficient up to `widenable[2]`, which is 32 nines, can be multiplied by 100 and still
    // have no more than 34 digits.
    for (std::size_t places = 0; places < limits.size(); ++places) limits[places] = largest / powersOfTen[places];
    return limits;
}();

/// Sums and products whose digits all fit are worked out here, to the same digits and exponent as the library's, which
/// takes far longer over them; the others are left to it.
std::optional<Parts> exactSum(Parts a, Parts b) {
    // The operand with the lower exponent keeps its coefficient and the other is widened to it.
    // For 1.5 + 0.25, 15 becomes 150, and 150 + 25 gives 175 with exponent -2.
    if (a.exponent > b.exponent) std::swap(a, b);
    const int shift = b.exponent - a.exponent;
    // The shift is tested first, as it is the index into the table.
    if (shift > precision || b.coefficient > widenable[shift]) return std::nullopt;
    const Coefficient aligned = b.coefficient * powersOfTen[shift];
    if (a.negative == b.negative) {
        const Coefficient sum = a.coefficient + aligned;
        if (sum > largest) return std::nullopt;
        return Parts{a.negative, sum, a.exponent};
    }
    // A difference of nothing is a plus zero.
    if (a.coefficient == aligned) return Parts{false, 0, a.exponent};
    // The greater magnitude gives the sign and is the one subtracted from, since the coefficients
    // are unsigned.
    return a.coefficient > aligned ? Parts{a.negative, a.coefficient - aligned, a.exponent}
                                   : Parts{b.negative, aligned - a.coefficient, a.exponent};
}

std::optional<Parts> exactProduct(Parts a, Parts b) {
    // Two factors below 2^64 cannot overflow the 128-bit product.
    if ((a.coefficient >> 64) != 0 || (b.coefficient >> 64) != 0) return std::nullopt;
    const Coefficient product = a.coefficient * b.coefficient;
    const int exponent = a.exponent + b.exponent;
    if (product > largest || exponent < -exponentBias || exponent > highestExponent) return std::nullopt;
    return Parts{a.negative != b.negative, product, exponent};
}

// Counts the value in units of 10^-decimals: 12.5 with 2 decimals is 125 with one zero to add, so
// 1250. After rounding the number of zeros cannot be negative. Gives nothing when the count does
// not fit; the limit is the same for both signs, so the lowest 64-bit value is refused too.
std::optional<std::int64_t> inUnits(Parts value, int decimals, Rounding rounding) {
    constexpr Coefficient limit = std::numeric_limits<std::int64_t>::max();
    value = rounded(value, decimals, rounding);
    // Zero may carry a large exponent, which the test of the zeros below would refuse.
    if (value.coefficient == 0) return 0;
    const int zeros = value.exponent + decimals;
    // Any coefficient but 0 with 19 more zeros is past the limit. With at most 18, the product
    // below stays within 128 bits.
    if (value.coefficient > limit || zeros > std::numeric_limits<std::int64_t>::digits10) return std::nullopt;
    const Coefficient units = value.coefficient * powersOfTen[zeros];
    if (units > limit) return std::nullopt;
    return value.negative ? -static_cast<std::int64_t>(units) : static_cast<std::int64_t>(units);
}

// `std::to_string` takes no 128-bit numbers, so the digits are produced in groups of 18. The lower
// group is padded: for 5 × 10^18 + 42 it is "42" behind 16 zeros.
std::string digitsOf(Coefficient value) {
    constexpr int chunk = 18;
    if (value < powersOfTen[chunk]) return std::to_string(static_cast<std::uint64_t>(value));
    const std::string low = digitsOf(value % powersOfTen[chunk]);
    return digitsOf(value / powersOfTen[chunk]) + std::string(chunk - low.size(), '0') + low;
}

/// `value` has no digits beyond `decimals`.
std::string plainText(Parts value, int decimals, char point) {
    std::string result = digitsOf(value.coefficient);
    // Zero gets no further zeros, or 0 × 10^5 would read "000000".
    if (value.coefficient != 0) result.append(value.exponent + decimals, '0');
    const auto places = static_cast<std::size_t>(decimals);
    // Makes room for a digit before the point: 5 with 2 places becomes "005" and then "0.05".
    if (result.size() <= places) result.insert(0, places + 1 - result.size(), '0');
    if (places > 0) result.insert(result.size() - places, 1, point);
    // A negative value that was rounded to nothing is written without the minus: -0.004 to 2
    // places is "0.00".
    if (value.negative && value.coefficient != 0) result.insert(0, 1, '-');
    return result;
}

}  // namespace

struct DecimalBits {
    static BID_UINT128 raw(Decimal value) { return {{value.bits_[0], value.bits_[1]}}; }

    static Parts unpack(Decimal value) {
        const std::uint64_t high = value.bits_[1];
        const Coefficient top = high & ((std::uint64_t{1} << exponentShift) - 1);
        return {(high & signBit) != 0, top << 64 | value.bits_[0],
                static_cast<int>((high & ~signBit) >> exponentShift) - exponentBias};
    }

    // Checks nothing. The coefficient must not exceed `largest`, and the exponent must lie between
    // -6176 and 6111, or the fields would run into each other.
    static Decimal pack(Parts parts) {
        Decimal value;
        value.bits_[0] = static_cast<std::uint64_t>(parts.coefficient);
        value.bits_[1] = (parts.negative ? signBit : 0) |
                         static_cast<std::uint64_t>(parts.exponent + exponentBias) << exponentShift |
                         static_cast<std::uint64_t>(parts.coefficient >> 64);
        return value;
    }

    // Runs a library operation with ties rounded away from zero, as `HalfAwayFromZero` does here.
    // A result cut to 34 digits is accepted; overflow and invalid operations throw, and they do so
    // before `value` is touched.
    static Decimal& apply(decltype(&bid128_add) operation, Decimal& value, Decimal other) {
        _IDEC_flags flags = 0;
        const BID_UINT128 result = operation(raw(value), raw(other), BID_ROUNDING_TIES_AWAY, &flags);
        if ((flags & (BID_OVERFLOW_EXCEPTION | BID_INVALID_EXCEPTION)) != 0) {
            throw Failure("Wynik obliczenia jest zbyt duży.");
        }
        value.bits_[0] = result.w[0];
        value.bits_[1] = result.w[1];
        return value;
    }
};

// Zero with exponent 0. Two words of plain zeros would mean exponent -6176 instead.
Decimal::Decimal() : bits_{0, std::uint64_t{exponentBias} << exponentShift} {}
Decimal::Decimal(int value) : Decimal(fromScaled(value, 0)) {}
Decimal::Decimal(long value) : Decimal(fromScaled(value, 0)) {}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    Parts parts{text.front() == '-', 0, 0};
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    bool hasDigit = false;
    bool inFraction = false;
    for (const char c : text) {
        // Either separator is accepted, but only once: the second one in "1.234,56" fails the
        // digit test and the whole text is refused.
        if ((c == '.' || c == ',') && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        hasDigit = true;
        // From 10^33 on the coefficient already has 34 digits. Another whole digit would change
        // the magnitude, so the text is refused; further decimals are cut without rounding.
        if (parts.coefficient >= powersOfTen[precision - 1] || parts.exponent == -exponentBias) {
            if (!inFraction) return std::nullopt;
            continue;  // Decimals beyond the precision are dropped.
        }
        parts.coefficient = parts.coefficient * 10 + (c - '0');
        if (inFraction) --parts.exponent;
    }
    // Refuses a sign or a separator standing alone; ".5" and "5." both pass.
    if (!hasDigit) return std::nullopt;
    return DecimalBits::pack(parts);
}

Decimal Decimal::fromScaled(std::int64_t units, int decimals) {
    const auto bits = static_cast<std::uint64_t>(units);
    // The sign is turned in unsigned arithmetic, because the lowest 64-bit value has no positive
    // counterpart. -1250 with 2 decimals is -12.50.
    return DecimalBits::pack({units < 0, units < 0 ? 0 - bits : bits, -decimals});
}

std::optional<std::int64_t> Decimal::toScaled(int decimals) const {
    return inUnits(DecimalBits::unpack(*this), decimals, Rounding::HalfAwayFromZero);
}

int Decimal::toInt() const {
    // Cuts the fraction off: 2.7 gives 2 and -2.7 gives -2.
    const auto whole = inUnits(DecimalBits::unpack(*this), 0, Rounding::TowardsZero);
    if (!whole || *whole > std::numeric_limits<int>::max() || *whole < std::numeric_limits<int>::min()) {
        throw Failure("Liczba " + toString(',') + " jest zbyt duża.");
    }
    return static_cast<int>(*whole);
}

double Decimal::toDouble() const {
    _IDEC_flags flags = 0;
    return bid128_to_binary64(DecimalBits::raw(*this), BID_ROUNDING_TO_NEAREST, &flags);
}

std::string Decimal::toString(char point) const {
    Parts parts = DecimalBits::unpack(*this);
    // Drops the zeros at the end of the fraction, so 12.500 reads "12.5". It stops at exponent 0,
    // which leaves 100 whole and also ends the loop for a zero.
    while (parts.exponent < 0 && parts.coefficient % 10 == 0) {
        parts.coefficient /= 10;
        ++parts.exponent;
    }
    return plainText(parts, std::max(0, -parts.exponent), point);
}

std::string Decimal::fixed(int decimals, char point) const {
    // Missing places are filled, so 12.5 with 2 decimals reads "12.50". With -2, 1250 is rounded
    // to 1300 and written without a fraction.
    return plainText(rounded(DecimalBits::unpack(*this), decimals, Rounding::HalfAwayFromZero), std::max(0, decimals),
                     point);
}

bool Decimal::isZero() const {
    return DecimalBits::unpack(*this).coefficient == 0;
}

Decimal Decimal::abs() const {
    Decimal result = *this;
    result.bits_[1] &= ~signBit;
    return result;
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    // Zero changes its sign too, which shows neither in comparisons nor in text.
    result.bits_[1] ^= signBit;
    return result;
}

Decimal& Decimal::operator+=(Decimal other) {
    if (const auto sum = exactSum(DecimalBits::unpack(*this), DecimalBits::unpack(other))) {
        return *this = DecimalBits::pack(*sum);
    }
    return DecimalBits::apply(bid128_add, *this, other);
}

Decimal& Decimal::operator-=(Decimal other) {
    return *this += -other;
}

Decimal& Decimal::operator*=(Decimal other) {
    if (const auto product = exactProduct(DecimalBits::unpack(*this), DecimalBits::unpack(other))) {
        return *this = DecimalBits::pack(*product);
    }
    return DecimalBits::apply(bid128_mul, *this, other);
}

Decimal& Decimal::operator/=(Decimal other) {
    // Tested beforehand, so that this case gets its own message and not the one about a result too
    // large.
    if (other.isZero()) throw Failure("Dzielenie przez zero.");
    return DecimalBits::apply(bid128_div, *this, other);
}

// Compares the numbers and not their words: 1.5 and 1.50 are equal though stored differently. This
// is also why the ordering below is weak and not strong.
bool operator==(Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    return bid128_quiet_equal(DecimalBits::raw(a), DecimalBits::raw(b), &flags) != 0;
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    if (bid128_quiet_less(DecimalBits::raw(a), DecimalBits::raw(b), &flags) != 0) return std::weak_ordering::less;
    // As no value is NaN, one that is neither less nor equal must be greater.
    return a == b ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}

Decimal zaokraglij(Decimal value, int decimals) {
    return DecimalBits::pack(rounded(DecimalBits::unpack(value), decimals, Rounding::HalfAwayFromZero));
}

Decimal zaokraglijWGore(Decimal value, int decimals) {
    return DecimalBits::pack(rounded(DecimalBits::unpack(value), decimals, Rounding::Upwards));
}

// Receives the literal as it is spelled, so 0.1_d never passes through a binary `double`. Digit
// separators are removed first; a spelling that `parse` refuses, such as 1e3_d, throws from
// `value`.
Decimal operator""_d(const char* digits) {
    std::string text = digits;
    std::erase(text, '\'');
    return Decimal::parse(text).value();
}

std::ostream& operator<<(std::ostream& out, Decimal value) {
    return out << value.toString();
}

}  // namespace sp
