/*
 * Both conversions scale the ratio by a power of ten, cut the fraction and divide back, sharing
 * the digit and divisor helpers.
 */
#include "core/text/MathExtension.h"

#include <cmath>
#include <cstdint>

namespace {

// The cap of 10 lets the power reach 10^10, which needs 64 bits.
int Digits(int decimalPoint) { return decimalPoint >= 1 && decimalPoint <= 10 ? decimalPoint : 2; }

std::int64_t PowerOfTen(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

std::int64_t Divisor(int d) { return d < 3 ? 100 : PowerOfTen(d - 2); }

} // namespace

float MathExtension::ToPercent(float value, int decimalPoint) {
    // Negative ratios pass on and are truncated towards zero.
    if (value >= 1.0f) return 100.0f;
    const int d = Digits(decimalPoint);
    // Rounding to float matters here: 0.29f lies just under 0.29, yet times 1000 it rounds to 290
    // and gives 29, not 28.9.
    const float product = value * static_cast<float>(PowerOfTen(d));
    const double truncated = std::trunc(static_cast<double>(product));
    return static_cast<float>(truncated) / static_cast<float>(Divisor(d));
}

pf::Decimal MathExtension::ToDecimalPercent(const pf::Decimal& value, int decimalPoint) {
    if (value >= pf::Decimal(1)) return pf::Decimal(100);
    const int d = Digits(decimalPoint);
    return (value * pf::Decimal(PowerOfTen(d))).Truncate() / pf::Decimal(Divisor(d));
}
