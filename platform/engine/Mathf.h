#pragma once
// The engine's single-precision maths helpers, with the rules game code
// expects where they differ from the C library's:
//
// - Sign(0) is 1 (and Sign(NaN) is -1): only negative numbers give -1.
// - Lerp, LerpAngle and SmoothStep clamp t to 0..1; LerpUnclamped does not.
// - Repeat wraps negatives into [0, length) (Repeat(-0.5, 2) == 1.5); PingPong
//   runs 0..length..0.
// - Round and RoundToInt round half to even (2.5 -> 2, 3.5 -> 4). The Int forms
//   give int.MinValue for NaN, infinities and values out of the int range, as
//   .NET's float-to-int conversions do on x86.
// - Approximately(a, b): |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
// - Epsilon is the smallest positive (denormal) float, 1.4e-45.
// - SmoothDamp is the critically damped spring game code expects, step
//   for step. When it lands on the target (overshoot prevention) the velocity
//   becomes 0; the widely used form divides 0 by deltaTime there, which is
//   NaN for a zero step.
// - Min/Max of an empty list are 0, not an error.
// - IsPowerOfTwo(0) is true and NextPowerOfTwo(0) is 0, as the bit tests give.
// - PerlinNoise is classic gradient noise mapped to about 0..1 and repeating
//   every 256 units: smooth and deterministic, but not the values the game
//   was made with.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace pf {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.f / 360.f;
    static constexpr float Rad2Deg = 1.f / Deg2Rad;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static std::int32_t Abs(std::int32_t value);
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float newBase) { return std::log(f) / std::log(newBase); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Round(float f);
    static std::int32_t FloorToInt(float f);
    static std::int32_t CeilToInt(float f);
    static std::int32_t RoundToInt(float f);

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static constexpr std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static float Min(std::span<const float> values);
    static float Max(std::span<const float> values);
    static std::int32_t Min(std::span<const std::int32_t> values);
    static std::int32_t Max(std::span<const std::int32_t> values);
    static float Min(std::initializer_list<float> values) { return Min(std::span<const float>(values.begin(), values.size())); }
    static float Max(std::initializer_list<float> values) { return Max(std::span<const float>(values.begin(), values.size())); }
    static std::int32_t Min(std::initializer_list<std::int32_t> values) {
        return Min(std::span<const std::int32_t>(values.begin(), values.size()));
    }
    static std::int32_t Max(std::initializer_list<std::int32_t> values) {
        return Max(std::span<const std::int32_t>(values.begin(), values.size()));
    }

    static constexpr float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return value < 0.f ? 0.f : (value > 1.f ? 1.f : value); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
    }
    // Interpolates the short way round (degrees).
    static float LerpAngle(float a, float b, float t);
    // The shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    static float Gamma(float value, float absmax, float gamma);
    static bool Approximately(float a, float b);

    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    static std::int32_t ClosestPowerOfTwo(std::int32_t value);
    static bool IsPowerOfTwo(std::int32_t value);
    static std::int32_t NextPowerOfTwo(std::int32_t value);

    // sRGB transfer curves for one channel.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

    static float PerlinNoise(float x, float y);
};

} // namespace pf
