/*
 * Rounds, truncates and wraps numbers by the runtime's rules rather than C++'s. The int
 * conversions first round in double and then pass through TruncateToInt, so its range check covers
 * them too. Float overloads with digits go through the double versions and narrow at the end.
 */
#include "platform/lib/MathUtil.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace pf {
namespace {

constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

void CheckDigits(int digits) {
    if (digits < 0 || digits > 15)
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.\nParameter name: digits");
}

// Splitting the value avoids adding 0.5, which can itself round up to the next whole number. The
// fraction has the value's sign: -2.5 splits into -2 and -0.5 and gives -3.
double AwayFromZero(double value) {
    double whole = 0;
    double fraction = std::modf(value, &whole);
    if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
    return whole;
}

} // namespace

// std::nearbyint rounds by the current mode; the process never leaves the
// default (to nearest, ties to even), which is the runtime's rule.
double Round(double value) { return std::nearbyint(value); }
float Round(float value) { return std::nearbyint(value); }

double Round(double value, int digits) {
    CheckDigits(digits);
    // Beyond 1e16 every double is already whole; scaling would only lose bits.
    if (std::fabs(value) < 1e16) {
        double p = kPower10[digits];
        value = std::nearbyint(value * p) / p;
    }
    return value;
}

float Round(float value, int digits) { return static_cast<float>(Round(static_cast<double>(value), digits)); }

double RoundAwayFromZero(double value, int digits) {
    CheckDigits(digits);
    // NaN and infinities fail this test and come back unchanged.
    if (std::fabs(value) < 1e16) {
        double p = kPower10[digits];
        value = AwayFromZero(value * p) / p;
    }
    return value;
}

float RoundAwayFromZero(float value, int digits) {
    return static_cast<float>(RoundAwayFromZero(static_cast<double>(value), digits));
}

std::int32_t TruncateToInt(double value) {
    // The negated test also catches NaN.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int64_t TruncateToLong(double value) {
    // The lower bound is included because -2^63 is exact in double; the upper is excluded because
    // 2^63 is one past the largest long.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int32_t RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
std::int32_t FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
std::int32_t CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

std::int32_t Mod(std::int32_t value, std::int32_t divisor) {
    return static_cast<std::int32_t>(Mod(static_cast<std::int64_t>(value), static_cast<std::int64_t>(divisor)));
}

std::int64_t Mod(std::int64_t value, std::int64_t divisor) {
    if (divisor == 0) throw DivideByZeroException("Attempted to divide by zero.");
    if (divisor == -1) return 0; // INT64_MIN % -1 would trap
    std::int64_t r = value % divisor;
    // Mod(-7, -3): the remainder is -1, and adding 3 gives 2.
    if (r < 0) r += divisor < 0 ? -divisor : divisor;
    return r;
}

float Repeat(float t, float length) {
    float r = t - std::floor(t / length) * length;
    // Float rounding can push r slightly outside the range, so both ends are clamped.
    if (r < 0.0f) return 0.0f;
    if (r > length) return length;
    return r;
}

} // namespace pf
