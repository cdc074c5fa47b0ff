#pragma once
// Rounding and conversion rules of .NET, which C++ does not
// give by default.
//
// - Round is half to even (2.5 -> 2, 3.5 -> 4), as Math.Round and the engine's
//   RoundToInt; RoundAwayFromZero is the MidpointRounding.AwayFromZero form.
//   With digits (0..15) the value is scaled by 10^digits, rounded and scaled
//   back in double, so Round(2.675, 2) is 2.68 and Round(1.005, 2) is 1.
// - Decided: conversions to int follow the x86 runtime: NaN, infinities and
//   values outside the range give int.MinValue (0x80000000); to long likewise
//   long.MinValue. Only in-range values truncate toward zero.
#include <cstdint>

#include "platform/lib/Exceptions.h"

namespace pf {

PF_DECLARE_EXCEPTION(DivideByZeroException, SystemException, "System.DivideByZeroException");

double Round(double value);
float Round(float value);
// Throws ArgumentOutOfRangeException when digits is outside 0..15.
double Round(double value, int digits);
float Round(float value, int digits);
double RoundAwayFromZero(double value, int digits = 0);
float RoundAwayFromZero(float value, int digits = 0);

// (int)value of the runtime: truncation, with int.MinValue for NaN/out of range.
std::int32_t TruncateToInt(double value);
std::int64_t TruncateToLong(double value);
std::int32_t RoundToInt(double value); // half to even
std::int32_t FloorToInt(double value);
std::int32_t CeilToInt(double value);

// The remainder in [0, |divisor|): Mod(-7, 3) == 2, where -7 % 3 is -1.
// Throws DivideByZeroException for a zero divisor.
std::int32_t Mod(std::int32_t value, std::int32_t divisor);
std::int64_t Mod(std::int64_t value, std::int64_t divisor);
// t wrapped into [0, length): Repeat(-0.5f, 2) == 1.5f.
float Repeat(float t, float length);
// unchecked((int)value): the low 32 bits.
constexpr std::int32_t WrapToInt(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace pf
