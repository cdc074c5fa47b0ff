/*
 * Supplies the out-of-line half of the float helpers: rounding and wrapping are passed to the
 * functions in MathUtil.h, and the angle helpers build on Repeat so that they turn the short way
 * round. Nothing here keeps state; the spring in SmoothDamp stores its velocity in the caller's
 * variable, which must be handed back unchanged on the next step. The noise at the end hashes the
 * four corners of a cell, takes a gradient at each and blends them.
 */
#include "platform/engine/Mathf.h"

#include <cstdint>

#include "platform/lib/MathUtil.h"

namespace pf {

std::int32_t Mathf::Abs(std::int32_t value) {
    // .NET's Math.Abs(int.MinValue) throws; wrapping back to MinValue
    // would hand a negative "absolute value" to the caller.
    if (value == std::numeric_limits<std::int32_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return value < 0 ? -value : value;
}

float Mathf::Round(float f) { return pf::Round(f); }
// Widening a float to double is exact, so these three round the very number they were given.
std::int32_t Mathf::FloorToInt(float f) { return pf::FloorToInt(static_cast<double>(f)); }
std::int32_t Mathf::CeilToInt(float f) { return pf::CeilToInt(static_cast<double>(f)); }
std::int32_t Mathf::RoundToInt(float f) { return pf::RoundToInt(static_cast<double>(f)); }

// A NaN in the first slot stays, since comparisons with it are false; a later NaN is skipped. Max
// behaves the same way.
float Mathf::Min(std::span<const float> values) {
    if (values.empty()) return 0.f;
    float m = values[0];
    for (float v : values.subspan(1)) m = v < m ? v : m;
    return m;
}
float Mathf::Max(std::span<const float> values) {
    if (values.empty()) return 0.f;
    float m = values[0];
    for (float v : values.subspan(1)) m = v > m ? v : m;
    return m;
}
std::int32_t Mathf::Min(std::span<const std::int32_t> values) {
    if (values.empty()) return 0;
    std::int32_t m = values[0];
    for (std::int32_t v : values.subspan(1)) m = v < m ? v : m;
    return m;
}
std::int32_t Mathf::Max(std::span<const std::int32_t> values) {
    if (values.empty()) return 0;
    std::int32_t m = values[0];
    for (std::int32_t v : values.subspan(1)) m = v > m ? v : m;
    return m;
}

float Mathf::Repeat(float t, float length) { return pf::Repeat(t, length); }

// Folds a sawtooth of twice the length into a triangle wave. With length 3, t = 4 gives 3 - |4 -
// 3| = 2, and t = 7 wraps to 1 and gives 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - Abs(t - length);
}

// From 350 to 10, Repeat(-340) is 20; from 10 to 350 it is 340, which becomes -20. Exactly 180
// stays positive.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

// The result is not wrapped: from 350 to 10 at t = 0.5 it is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target once it is within reach prevents overshoot and lands on it exactly.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float deltaAngle = DeltaAngle(current, target);
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
    // Aims at the unwrapped equivalent of the target, so 350 towards 10 by 5 gives 355 and later
    // steps can pass 360.
    return MoveTowards(current, current + deltaAngle, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}

float Mathf::Gamma(float value, float absmax, float gamma) {
    bool negative = value < 0.f;
    // The sign is set aside because Pow of a negative base with a fractional exponent is NaN.
    float absval = Abs(value);
    if (absval > absmax) return negative ? -absval : absval;
    float result = Pow(absval / absmax, gamma) * absmax;
    return negative ? -result : result;
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon floor is what makes 0 equal 0, as the comparison is strict.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x.
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees limits its speed; originalTo keeps the real target for
    // the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTo - current > 0.f) == (output > originalTo)) {
        output = originalTo;
        // The widely used form of this step computes (output - originalTo) /
        // deltaTime here, which is 0 for any real step and NaN for a zero one.
        currentVelocity = 0.f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Rebases the target beside current, so 350 to 10 is damped as 350 to 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// Bit tricks in unsigned arithmetic: the same answers as the usual int code
// under .NET's wrapping (unchecked) int arithmetic, without signed overflow.
std::int32_t Mathf::NextPowerOfTwo(std::int32_t value) {
    // Subtracting 1 first lets exact powers map to themselves: 8 becomes 7, fills to 7 and returns
    // 8, while 5 becomes 4, fills to 7 and also returns 8.
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return WrapToInt(static_cast<std::int64_t>(v + 1u));
}

std::int32_t Mathf::ClosestPowerOfTwo(std::int32_t value) {
    // Read as unsigned, a next power of 2^31 stays positive in 64 bits. Ties go up: 6 gives 8.
    std::int64_t next = static_cast<std::uint32_t>(NextPowerOfTwo(value));
    std::int64_t prev = next >> 1;
    std::int64_t v = value;
    return WrapToInt(v - prev < next - v ? prev : next);
}

bool Mathf::IsPowerOfTwo(std::int32_t value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    // Clears the lowest set bit, so zero remains when at most one bit was set.
    return (v & (v - 1u)) == 0u;
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return Pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * Pow(value, 1.f / 2.4f) - 0.055f;
}

namespace {

// A well-mixed hash of a lattice point, wrapped so the noise repeats every 256 units.
std::uint32_t LatticeHash(std::int32_t ix, std::int32_t iy) {
    // The mask maps -1 to 255 and 256 to 0, so negative and wrapped cells agree.
    std::uint32_t h = (static_cast<std::uint32_t>(ix) & 255u) * 0x8da6b343u ^
                      (static_cast<std::uint32_t>(iy) & 255u) * 0xd8163841u;
    // The shifts bring high bits down, which matters because Gradient reads only the lowest three.
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

float Gradient(std::uint32_t hash, float x, float y) {
    // Eight directions, as in classic gradient noise.
    switch (hash & 7u) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

// First and second derivatives vanish at 0 and 1, so neighbouring cells join smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

} // namespace

float Mathf::PerlinNoise(float x, float y) {
    // A non-finite input would reach the int conversion as NaN, which is undefined behaviour.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x);
    float fy = std::floor(y);
    // Only the lattice cell modulo 256 matters, so reduce before converting to int.
    std::int32_t ix = static_cast<std::int32_t>(std::fmod(fx, 256.f));
    std::int32_t iy = static_cast<std::int32_t>(std::fmod(fy, 256.f));
    float dx = x - fx;
    float dy = y - fy;
    float u = Fade(dx);
    float v = Fade(dy);
    // Each offset is measured from its own corner. At whole coordinates the blend keeps only n00,
    // which is 0, so the noise is 0.5 there.
    float n00 = Gradient(LatticeHash(ix, iy), dx, dy);
    float n10 = Gradient(LatticeHash(ix + 1, iy), dx - 1.f, dy);
    float n01 = Gradient(LatticeHash(ix, iy + 1), dx, dy - 1.f);
    float n11 = Gradient(LatticeHash(ix + 1, iy + 1), dx - 1.f, dy - 1.f);
    float nx0 = n00 + (n10 - n00) * u;
    float nx1 = n01 + (n11 - n01) * u;
    float n = nx0 + (nx1 - nx0) * v;
    // n lies in about [-1, 1].
    return Clamp01((n + 1.f) * 0.5f);
}

} // namespace pf
