#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sp {

/// An exact decimal of 34 digits: money, quantities and rates. Dividing by zero throws `Failure`.
class Decimal {
public:
    Decimal();
    Decimal(int value);
    Decimal(long value);
    Decimal(double) = delete;
    Decimal(bool) = delete;

    /// Plain notation with a point or a comma and an optional sign; blanks around it are ignored.
    static std::optional<Decimal> parse(std::string_view text);
    /// `fromScaled(1250, 2)` is 12.50.
    static Decimal fromScaled(std::int64_t units, int decimals);

    /// Rounded to `decimals` and counted in those units; nothing when that does not fit.
    std::optional<std::int64_t> toScaled(int decimals) const;
    /// The whole part; throws `Failure` when it does not fit.
    int toInt() const;
    /// For drawing only.
    double toDouble() const;
    /// The shortest plain form: "12.5", "-3", "0".
    std::string toString(char point = '.') const;
    /// Rounded to exactly `decimals` places, never "-0.00".
    std::string fixed(int decimals, char point = '.') const;

    bool isZero() const;
    Decimal abs() const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend bool operator==(Decimal a, Decimal b);
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);

private:
    friend struct DecimalBits;
    std::uint64_t bits_[2];
};

/// The one rounding of the system: half away from zero.
Decimal zaokraglij(Decimal value, int decimals);
/// Towards plus infinity.
Decimal zaokraglijWGore(Decimal value, int decimals);

/// `19.99_d`, read from its digits and so exact.
Decimal operator""_d(const char* digits);

std::ostream& operator<<(std::ostream& out, Decimal value);

}  // namespace sp
