/*
 * Carries out decimal arithmetic, parsing and formatting on a signed integer mantissa with a
 * power-of-ten scale. Signs are handled apart from magnitudes: an operation takes both mantissas
 * as unsigned values, brings them to a common scale where it needs one, and works out an exact or
 * remainder-tracked result. Sums, products, quotients, remainders and parsed digits then pass
 * through Normalize, which rounds and detects overflow, and FromParts, which checks the limits
 * again before building the value. Division does its own rounding first, since only it knows the
 * remainder. Text goes through a digit string with a decimal exponent, in both directions.
 */
#include "platform/lib/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/lib/Exceptions.h"
#include "platform/lib/MathUtil.h"
#include "platform/lib/NumberFormat.h"

namespace pf {
namespace {

using u128 = unsigned __int128;
constexpr int kMaxScale = 28;
constexpr const char* kOverflow = "Value was either too large or too small for a Decimal.";

// Unsigned 256-bit magnitude, little-endian limbs: room for a 96x96-bit product
// and for a 96-bit mantissa scaled by 10^28.
struct Wide {
    std::array<std::uint64_t, 4> limb{};

    static Wide From(u128 v) {
        Wide w;
        w.limb[0] = static_cast<std::uint64_t>(v);
        w.limb[1] = static_cast<std::uint64_t>(v >> 64);
        return w;
    }
    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    // Fits the 96 bits of a decimal mantissa.
    bool Fits96() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    // Drops the two upper limbs, so the result is the whole value only once Fits96 (or an equal
    // bound) holds.
    u128 Low128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }

    // A 64x64-bit product plus a 64-bit carry still fits in 128 bits, so no step loses anything. A
    // carry out of the top limb is discarded: callers must keep the product below 2^256.
    void MulSmall(std::uint64_t m) {
        u128 carry = 0;
        for (auto& l : limb) {
            u128 cur = static_cast<u128>(l) * m + carry;
            l = static_cast<std::uint64_t>(cur);
            carry = cur >> 64;
        }
    }
    // Returns the remainder.
    std::uint64_t DivSmall(std::uint64_t d) {
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            u128 cur = (rem << 64) | limb[i];
            limb[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
    }
    void Add(const Wide& o) {
        u128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            u128 cur = static_cast<u128>(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<std::uint64_t>(cur);
            carry = cur >> 64;
        }
    }
    // Precondition: *this >= o.
    void Sub(const Wide& o) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint64_t a = limb[i], b = o.limb[i];
            std::uint64_t r = a - b - borrow;
            // When the limbs are equal, a borrow from below still has to travel on: 5 - 5 - 1
            // wraps around and borrows from the next limb.
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
            limb[i] = r;
        }
    }
    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        // The highest limb that differs decides, so the scan must start at the top.
        for (int i = 3; i >= 0; --i)
            if (a.limb[i] != b.limb[i]) return a.limb[i] <=> b.limb[i];
        return std::strong_ordering::equal;
    }

    static Wide Mul(u128 a, u128 b) {
        // a, b < 2^96: split each into 64-bit low and 32-bit high halves.
        std::uint64_t al = static_cast<std::uint64_t>(a), ah = static_cast<std::uint64_t>(a >> 64);
        std::uint64_t bl = static_cast<std::uint64_t>(b), bh = static_cast<std::uint64_t>(b >> 64);
        Wide r = From(static_cast<u128>(al) * bl);
        Wide mid = From(static_cast<u128>(al) * bh);
        // The two cross products are below 2^96 each, so their sum needs at most 97 bits and
        // shifting it up one limb loses nothing.
        mid.Add(From(static_cast<u128>(ah) * bl));
        Wide shifted; // mid << 64
        shifted.limb[1] = mid.limb[0];
        shifted.limb[2] = mid.limb[1];
        shifted.limb[3] = mid.limb[2];
        r.Add(shifted);
        Wide high; // (ah * bh) << 128
        u128 hh = static_cast<u128>(ah) * bh;
        high.limb[2] = static_cast<std::uint64_t>(hh);
        high.limb[3] = static_cast<std::uint64_t>(hh >> 64);
        r.Add(high);
        return r;
    }
};

// Multiplies by 10^times. 10^19 is the largest power of ten a 64-bit factor can hold, so 28 places
// are done as 10^19 and then 10^9. A count of zero or less leaves the value alone.
void ScaleUp(Wide& w, int times) {
    while (times > 0) {
        int step = std::min(times, 19);
        std::uint64_t p = 1;
        for (int i = 0; i < step; ++i) p *= 10;
        w.MulSmall(p);
        times -= step;
    }
}

// Rounds an exact magnitude (with `sticky` telling of non-zero digits already
// dropped below it) into a decimal: fewer decimals, half to even, until the
// mantissa fits 96 bits and the scale 28.
Decimal Normalize(Wide magnitude, int scale, bool negative, bool sticky = false) {
    int lastDigit = 0;
    bool dropped = false;
    // Once the scale is 0 there are no decimals left to give up, so an oversized integer leaves
    // the loop and is reported as overflow below.
    while (scale > kMaxScale || (!magnitude.Fits96() && scale > 0)) {
        // The previous digit must be folded into sticky before it is overwritten, because only the
        // last dropped digit is compared with 5. With scale 30, 1450 drops 0 then 5 and is an
        // exact tie, so it stays at the even 14; 1451 drops 1 then 5, is above the tie and becomes
        // 15.
        if (dropped) sticky = sticky || lastDigit != 0;
        lastDigit = static_cast<int>(magnitude.DivSmall(10));
        dropped = true;
        --scale;
    }
    if (dropped) {
        bool odd = (magnitude.limb[0] & 1) != 0;
        if (lastDigit > 5 || (lastDigit == 5 && (sticky || odd))) {
            magnitude.Add(Wide::From(1));
            if (!magnitude.Fits96()) {
                if (scale == 0) throw OverflowException(kOverflow);
                // 10^k exactly: one more decimal goes, with nothing left to round.
                magnitude.DivSmall(10);
                --scale;
            }
        }
    }
    if (!magnitude.Fits96()) throw OverflowException(kOverflow);
    auto m = static_cast<__int128>(magnitude.Low128());
    return Decimal::FromParts(negative ? -m : m, scale);
}

u128 Magnitude(__int128 m) { return m < 0 ? static_cast<u128>(-m) : static_cast<u128>(m); }

// Handles both addition and subtraction: negateB flips the sign of b, then equal signs add
// magnitudes and unlike signs subtract the smaller from the larger. The common scale is the larger
// one, which keeps trailing zeros: 1.50 + 1.5 becomes 150 + 150 at scale 2, or 3.00. A 96-bit
// mantissa times 10^28 stays below 2^190, so aligning cannot overflow Wide.
Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    int scale = std::max(a.Scale(), b.Scale());
    Wide x = Wide::From(Magnitude(a.Mantissa()));
    Wide y = Wide::From(Magnitude(b.Mantissa()));
    ScaleUp(x, scale - a.Scale());
    ScaleUp(y, scale - b.Scale());
    bool nx = a.Mantissa() < 0;
    bool ny = (b.Mantissa() < 0) != negateB;
    if (b.Mantissa() == 0) ny = false;
    if (nx == ny) {
        x.Add(y);
        return Normalize(x, scale, nx);
    }
    // Wide::Sub needs the larger operand on the left, and the result takes the sign of that
    // operand.
    if (x >= y) {
        x.Sub(y);
        return Normalize(x, scale, nx && !x.IsZero());
    }
    y.Sub(x);
    return Normalize(y, scale, ny);
}

// Indexed directly by scale, so it needs one entry for each scale from 0 to 28.
constexpr double kDoublePower10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                     1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// Builds a value from bare digits and an exponent. "12345" with scale 3 is 0.12345 x 10^3, so it
// has 5 - 3 = 2 decimals and becomes mantissa 12345 at scale 2, or 123.45.
Decimal FromDigits(const std::string& digits, std::int64_t scale, bool negative) {
    // value = 0.digits x 10^scale; decimals = digits after the point.
    std::int64_t decimals = static_cast<std::int64_t>(digits.size()) - scale;
    // The largest decimal has 29 integer digits, so scale 29 may still fit and is left for
    // Normalize to judge. This check also bounds the ScaleUp below to 29 places.
    if (scale > 29) throw OverflowException(kOverflow);
    std::string kept = digits;
    bool sticky = false;
    // 70 digits fit the wide magnitude; further ones only decide the rounding.
    if (kept.size() > 70) {
        sticky = kept.find_first_not_of('0', 70) != std::string::npos;
        // Each digit cut from the end was one decimal place, so the count must shrink with it to
        // keep the value's size.
        decimals -= static_cast<std::int64_t>(kept.size() - 70);
        kept.resize(70);
    }
    // With at most 70 digits and at least 99 decimals the value is below 10^-29, less than half of
    // the smallest step, so zero is the rounded result. It also bounds the cast to int and the
    // work in Normalize.
    if (decimals > 70 + kMaxScale) return Decimal::FromParts(0, kMaxScale); // far below the smallest step
    Wide w;
    for (char c : kept) {
        w.MulSmall(10);
        w.Add(Wide::From(static_cast<unsigned>(c - '0')));
    }
    // Negative decimals are integer zeros the digits leave out: "5" with scale 3 has -2 decimals
    // and is scaled up to 500.
    if (decimals < 0) {
        ScaleUp(w, static_cast<int>(-decimals));
        decimals = 0;
    }
    return Normalize(w, static_cast<int>(decimals), negative && !w.IsZero(), sticky);
}

} // namespace

Decimal::Decimal(std::int64_t value) : mantissa_(value), scale_(0) {}

Decimal Decimal::FromParts(__int128 mantissa, int scale) {
    if (scale < 0 || scale > kMaxScale || !Wide::From(Magnitude(mantissa)).Fits96())
        throw ArgumentOutOfRangeException("Decimal's scale value must be between 0 and 28, inclusive.");
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::FromDouble(double value) {
    // The bound is 2^96, one above the largest mantissa. NaN and infinities are rejected here too,
    // before digits are made.
    if (!std::isfinite(value) || std::fabs(value) >= 79228162514264337593543950336.0)
        throw OverflowException(kOverflow);
    NumberDigits n = DoubleToDigits(value, 15);
    if (n.digits.empty()) return Decimal();
    return FromDigits(n.digits, n.scale, n.negative);
}

Decimal Decimal::FromSingle(float value) { return FromDouble(static_cast<double>(value)); }

bool Decimal::TryParse(std::string_view text, Decimal& out, NumberStyles styles, const Culture& culture) {
    // Set first, so out holds zero after either kind of failure: bad text returns early, and an
    // overflow throws before the assignment happens.
    out = Decimal();
    ParsedNumber n;
    if (!ParseNumberParts(text, styles, culture, n)) return false;
    try {
        out = FromDigits(n.digits, n.scale, n.negative);
    } catch (const OverflowException&) {
        return false;
    }
    return true;
}

Decimal Decimal::Parse(std::string_view text, NumberStyles styles, const Culture& culture) {
    ParsedNumber n;
    if (!ParseNumberParts(text, styles, culture, n)) throw FormatException("Input string was not in a correct format.");
    // Unlike TryParse, a number that is too large leaves here as an OverflowException, separate
    // from the FormatException for bad text.
    return FromDigits(n.digits, n.scale, n.negative);
}

double Decimal::ToDouble() const {
    u128 m = Magnitude(mantissa_);
    // The two 64-bit halves are converted separately, and the upper one is weighted by 2^64.
    double v = static_cast<double>(static_cast<std::uint64_t>(m)) +
               static_cast<double>(static_cast<std::uint64_t>(m >> 64)) * 18446744073709551616.0;
    v /= kDoublePower10[scale_];
    return mantissa_ < 0 ? -v : v;
}

std::int64_t Decimal::ToInt64() const {
    __int128 whole = Truncate().mantissa_;
    // The comparison is made in 128 bits, before narrowing, so an oversized value is caught and
    // not wrapped. Truncation is toward zero: -1.9 gives -1.
    if (whole > INT64_MAX || whole < INT64_MIN)
        throw OverflowException("Value was either too large or too small for an Int64.");
    return static_cast<std::int64_t>(whole);
}

std::string Decimal::ToString(std::string_view format, const Culture& culture) const {
    NumberDigits n;
    n.kind = NumberDigits::Kind::Decimal;
    n.precision = 29;
    n.negative = mantissa_ < 0;
    u128 m = Magnitude(mantissa_);
    // Digits come out lowest first and are reversed afterwards. Zero yields no digits at all.
    while (m != 0) {
        n.digits += static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    std::reverse(n.digits.begin(), n.digits.end());
    // The exponent follows the 0.digits convention of FromDigits: 0.05 is mantissa 5 at scale 2,
    // so "5" gets scale 1 - 2 = -1. Trailing zeros of the mantissa stay in the digits.
    n.scale = static_cast<int>(n.digits.size()) - scale_;
    return FormatNumberDigits(std::move(n), format, culture);
}

std::string Decimal::ToString(std::string_view format) const { return ToString(format, Culture::EnUS()); }

Decimal Decimal::Round(int digits) const {
    if (digits < 0 || digits > kMaxScale)
        throw ArgumentOutOfRangeException("Decimal can only round to between 0 and 28 digits of precision.\nParameter name: decimals");
    // A value with no more decimals than asked for keeps its scale: rounding 1.5 to 4 digits does
    // not pad it with zeros.
    if (scale_ <= digits) return *this;
    Wide w = Wide::From(Magnitude(mantissa_));
    int lastDigit = 0;
    bool sticky = false;
    for (int s = scale_; s > digits; --s) {
        sticky = sticky || lastDigit != 0;
        lastDigit = static_cast<int>(w.DivSmall(10));
    }
    // Half to even on the dropped part: to two digits, 2.345 gives 2.34, 2.355 gives 2.36, and
    // 2.3451 gives 2.35 because the dropped 1 breaks the tie. At least one digit has gone by now,
    // so adding 1 cannot outgrow 96 bits.
    if (lastDigit > 5 || (lastDigit == 5 && (sticky || (w.limb[0] & 1)))) w.Add(Wide::From(1));
    return Normalize(w, digits, mantissa_ < 0 && !w.IsZero());
}

Decimal Decimal::Truncate() const {
    Wide w = Wide::From(Magnitude(mantissa_));
    for (int s = scale_; s > 0; --s) w.DivSmall(10);
    return Normalize(w, 0, mantissa_ < 0 && !w.IsZero());
}

Decimal Decimal::operator-() const { return FromParts(-mantissa_, scale_); }

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    // The exact product takes up to 192 bits and a scale of up to 56, so it is Normalize that
    // brings both back within limits.
    Wide p = Wide::Mul(Magnitude(a.mantissa_), Magnitude(b.mantissa_));
    bool negative = (a.mantissa_ < 0) != (b.mantissa_ < 0) && !p.IsZero();
    return Normalize(p, a.scale_ + b.scale_, negative);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0) throw DivideByZeroException("Attempted to divide by zero.");
    u128 x = Magnitude(a.mantissa_), y = Magnitude(b.mantissa_);
    bool negative = (a.mantissa_ < 0) != (b.mantissa_ < 0);
    // The loop below keeps one invariant: the exact quotient at the current scale is q + rem / y.
    // For 1 / 0.5 it starts with q = 0, rem = 1, y = 5 at scale -1; one step gives q = 2, rem = 0
    // at scale 0.
    u128 q = x / y, rem = x % y;
    int scale = a.scale_ - b.scale_;
    const u128 limit = static_cast<u128>(1) << 96;
    // More quotient digits while the scale is negative (they are owed) or the
    // division is inexact and there is room for one more digit.
    while (scale < 0 || (rem != 0 && scale < kMaxScale)) {
        // Stops before q * 10 could pass the mantissa limit; the test on next covers the digit
        // added to it.
        if (q > (limit - 1) / 10) break;
        u128 r10 = rem * 10;
        u128 next = q * 10 + r10 / y;
        if (next >= limit) break;
        q = next;
        rem = r10 % y;
        ++scale;
    }
    // Digits are still owed but the mantissa is full, so the quotient is too large for any scale.
    if (scale < 0) throw OverflowException(kOverflow);
    if (rem != 0) {
        // Comparing twice the remainder with the divisor finds the half without another digit. 2 /
        // 3 ends with rem = 2, and 4 > 3 turns the last 6 into 7; 1 / 3 ends with rem = 1, and 2 <
        // 3 leaves the 3.
        u128 twice = rem * 2;
        if (twice > y || (twice == y && (q & 1))) {
            ++q;
            if (q >= limit) {
                if (scale == 0) throw OverflowException(kOverflow);
                // Rounding up has reached 2^96, which does not fit; Normalize gives up one decimal
                // to make room.
                return Normalize(Wide::From(q), scale, negative);
            }
        }
    }
    return Normalize(Wide::From(q), scale, negative && q != 0);
}

// Takes the remainder of the magnitudes at a common scale and gives it the dividend's sign: -5.5 %
// 2 is 55 % 20 = 15 at scale 1, so -1.5.
Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0) throw DivideByZeroException("Attempted to divide by zero.");
    int scale = std::max(a.scale_, b.scale_);
    Wide x = Wide::From(Magnitude(a.mantissa_));
    Wide y = Wide::From(Magnitude(b.mantissa_));
    ScaleUp(x, scale - a.scale_);
    ScaleUp(y, scale - b.scale_);
    // x < 2^190 and y >= 1: long division bit by bit keeps this simple.
    Wide rem;
    for (int bit = 255; bit >= 0; --bit) {
        // rem = rem * 2 + bit
        std::uint64_t carry = (x.limb[bit / 64] >> (bit % 64)) & 1;
        for (auto& l : rem.limb) {
            std::uint64_t top = l >> 63;
            l = (l << 1) | carry;
            carry = top;
        }
        // rem was below y before the doubling, so it is now below 2y and one subtraction is
        // enough.
        if (rem >= y) rem.Sub(y);
    }
    return Normalize(rem, scale, a.mantissa_ < 0 && !rem.IsZero());
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    bool na = a.mantissa_ < 0, nb = b.mantissa_ < 0;
    if (a.mantissa_ == 0 && b.mantissa_ == 0) return std::strong_ordering::equal;
    if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
    // Aligning the scales makes equal values with different trailing zeros compare equal: 1.0
    // against 1.00 is 100 against 100.
    int scale = std::max(a.scale_, b.scale_);
    Wide x = Wide::From(Magnitude(a.mantissa_));
    Wide y = Wide::From(Magnitude(b.mantissa_));
    ScaleUp(x, scale - a.scale_);
    ScaleUp(y, scale - b.scale_);
    auto c = x <=> y;
    // For two negatives the larger magnitude is the smaller value, so the order is reversed: -2
    // against -1.5 compares 20 with 15 and must give less.
    return na ? 0 <=> c : c;
}

Decimal Decimal::MaxValue() { return FromParts((static_cast<__int128>(1) << 96) - 1, 0); }
Decimal Decimal::MinValue() { return FromParts(-((static_cast<__int128>(1) << 96) - 1), 0); }

} // namespace pf
