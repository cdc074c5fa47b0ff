#pragma once
// .NET's decimal: a 96-bit integer scaled by 10^-scale
// (scale 0..28), so 28-29 significant digits, no binary rounding.
//
// - +, -, * give the exact result when it fits; otherwise it is rounded half
//   to even to fewer decimals, and an integer part beyond 96 bits is an
//   OverflowException ("Value was either too large or too small for a Decimal.").
// - / extends the quotient until it is exact or 28-29 digits long, rounding
//   the last digit half to even (1/3 = 0.3333333333333333333333333333); % keeps
//   the dividend's sign. Division by zero throws DivideByZeroException.
// - Trailing zeros are part of the value's text: 1.50 + 1.5 prints "3.00",
//   Parse("1.50") prints "1.50"; comparisons ignore them (1.0 == 1.00).
// - From double keeps 15 significant digits ((decimal)0.1 is 0.1); a float
//   converts through double as that runtime did (0.1f -> 0.100000001490116).
//   To double divides the mantissa by the power of ten in double arithmetic,
//   which is how that runtime gets 0.33333333333333337 for 1/3.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lib/Culture.h"
#include "platform/lib/NumberParse.h"

namespace pf {

class Decimal {
public:
    constexpr Decimal() = default;
    Decimal(std::int64_t value); // NOLINT: implicit, as the runtime widens integers
    Decimal(int value) : Decimal(static_cast<std::int64_t>(value)) {}
    static Decimal FromDouble(double value); // OverflowException for NaN, infinities, |v| >= 2^96
    static Decimal FromSingle(float value);
    // mantissa * 10^-scale; ArgumentOutOfRangeException unless |mantissa| < 2^96 and 0 <= scale <= 28.
    static Decimal FromParts(__int128 mantissa, int scale);

    // decimal.Parse with NumberStyles.Number ([white][sign]digits[,...][.digits][white]).
    static Decimal Parse(std::string_view text, NumberStyles styles = NumberStyles::Number,
                         const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, Decimal& out, NumberStyles styles = NumberStyles::Number,
                         const Culture& culture = Culture::Invariant());

    double ToDouble() const;
    std::int64_t ToInt64() const; // truncates; OverflowException out of range
    std::string ToString(std::string_view format, const Culture& culture) const;
    std::string ToString(std::string_view format = {}) const; // en-US

    __int128 Mantissa() const { return mantissa_; }
    int Scale() const { return scale_; }
    bool IsZero() const { return mantissa_ == 0; }

    // Math.Round(value, digits): half to even; Truncate drops the fraction.
    Decimal Round(int digits = 0) const;
    Decimal Truncate() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    static Decimal MaxValue();
    static Decimal MinValue();

private:
    __int128 mantissa_ = 0; // |mantissa_| < 2^96
    int scale_ = 0;
};

} // namespace pf
