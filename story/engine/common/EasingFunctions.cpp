/*
 * Computes eased values between a start s and an end e for a progress t, and maps an EasingType to
 * its curve. Each curve is a stateless function of its arguments, so calls may come in any order.
 * The in-out curves double t and switch formula at the midpoint, where both halves give s + d / 2.
 * GetEasingFunction hands out plain function pointers from a fixed table.
 */
#include "story/engine/common/EasingFunctions.h"

#include <array>
#include <cmath>

namespace Kestrova {

namespace {
constexpr float kEasePi = 3.14159265358979323846f;
constexpr float kEaseBack = 1.70158f;
constexpr float kEaseElasticPeriod = 0.3f;
constexpr float kEaseElasticShift = kEaseElasticPeriod / 4.0f;

// NaN fails both comparisons and is returned unchanged.
float EaseClamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float EasePow2(float exponent) { return std::pow(2.0f, exponent); }
// The shift is a quarter of the period, so the wave is -1 at u = 0: (0 - 0.075) * 2 pi / 0.3 = -pi
// / 2. The elastic curves rely on this to meet their end points.
float EaseElasticWave(float u) { return std::sin((u - kEaseElasticShift) * (2.0f * kEasePi) / kEaseElasticPeriod); }
} // namespace

float EasingFunctions::Linear(float s, float e, float t) { return s + (e - s) * EaseClamp01(t); }

float EasingFunctions::SmoothStep(float s, float e, float t) {
    const float u = EaseClamp01(t);
    const float w = -2.0f * u * u * u + 3.0f * u * u;
    // Blending with weights w and 1 - w returns e itself at w = 1. For t = 0.25, w = -0.03125 +
    // 0.1875 = 0.15625.
    return e * w + s * (1.0f - w);
}

float EasingFunctions::Spring(float s, float e, float t) {
    float u = EaseClamp01(t);
    // The clamp matters here: for t above 1, pow would get a negative base with a fractional
    // exponent and give NaN. The curve overshoots before settling; t = 0.5 already gives about
    // 1.05, while t = 1 gives exactly 1.
    u = (std::sin(u * kEasePi * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f) + u) * (1.0f + 1.2f * (1.0f - u));
    return s + (e - s) * u;
}

float EasingFunctions::EaseInQuad(float s, float e, float t) { return (e - s) * t * t + s; }
float EasingFunctions::EaseOutQuad(float s, float e, float t) { return -(e - s) * t * (t - 2.0f) + s; }
float EasingFunctions::EaseInOutQuad(float s, float e, float t) {
    const float d = e - s;
    float u = 2.0f * t;
    if (u < 1.0f) return d / 2.0f * u * u + s;
    u -= 1.0f;
    // Second half with u moved to 0..1: t = 0.75 gives u = 0.5 and -d / 2 * (-0.75 - 1) = 0.875 d.
    return -d / 2.0f * (u * (u - 2.0f) - 1.0f) + s;
}

float EasingFunctions::EaseInCubic(float s, float e, float t) { return (e - s) * t * t * t + s; }
float EasingFunctions::EaseOutCubic(float s, float e, float t) {
    const float u = t - 1.0f;
    return (e - s) * (u * u * u + 1.0f) + s;
}
float EasingFunctions::EaseInOutCubic(float s, float e, float t) {
    const float d = e - s;
    float u = 2.0f * t;
    if (u < 1.0f) return d / 2.0f * u * u * u + s;
    // Moving u to -1..0 lets the odd power approach zero from below: t = 0.75 gives u = -0.5 and d
    // / 2 * (-0.125 + 2) = 0.9375 d.
    u -= 2.0f;
    return d / 2.0f * (u * u * u + 2.0f) + s;
}

float EasingFunctions::EaseInQuart(float s, float e, float t) { return (e - s) * t * t * t * t + s; }
float EasingFunctions::EaseOutQuart(float s, float e, float t) {
    const float u = t - 1.0f;
    // An even power loses the sign of u, so the difference is negated, unlike in the cubic and
    // quintic forms.
    return -(e - s) * (u * u * u * u - 1.0f) + s;
}
float EasingFunctions::EaseInOutQuart(float s, float e, float t) {
    const float d = e - s;
    float u = 2.0f * t;
    if (u < 1.0f) return d / 2.0f * u * u * u * u + s;
    u -= 2.0f;
    return -d / 2.0f * (u * u * u * u - 2.0f) + s;
}

float EasingFunctions::EaseInQuint(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }
float EasingFunctions::EaseOutQuint(float s, float e, float t) {
    const float u = t - 1.0f;
    return (e - s) * (u * u * u * u * u + 1.0f) + s;
}
float EasingFunctions::EaseInOutQuint(float s, float e, float t) {
    const float d = e - s;
    float u = 2.0f * t;
    if (u < 1.0f) return d / 2.0f * u * u * u * u * u + s;
    u -= 2.0f;
    return d / 2.0f * (u * u * u * u * u + 2.0f) + s;
}

float EasingFunctions::EaseInSine(float s, float e, float t) {
    const float d = e - s;
    return -d * std::cos(t * (kEasePi / 2.0f)) + d + s;
}
float EasingFunctions::EaseOutSine(float s, float e, float t) { return (e - s) * std::sin(t * (kEasePi / 2.0f)) + s; }
float EasingFunctions::EaseInOutSine(float s, float e, float t) {
    return -(e - s) / 2.0f * (std::cos(kEasePi * t) - 1.0f) + s;
}

// The power never reaches zero, so t = 0 yields s + d / 1024 rather than s; EaseOutExpo likewise
// stops d / 1024 short of e at t = 1.
float EasingFunctions::EaseInExpo(float s, float e, float t) { return (e - s) * EasePow2(10.0f * (t - 1.0f)) + s; }
float EasingFunctions::EaseOutExpo(float s, float e, float t) { return (e - s) * (1.0f - EasePow2(-10.0f * t)) + s; }
float EasingFunctions::EaseInOutExpo(float s, float e, float t) {
    const float d = e - s;
    float u = 2.0f * t;
    if (u < 1.0f) return d / 2.0f * EasePow2(10.0f * (u - 1.0f)) + s;
    u -= 1.0f;
    return d / 2.0f * (2.0f - EasePow2(-10.0f * u)) + s;
}

float EasingFunctions::EaseInCirc(float s, float e, float t) { return -(e - s) * (std::sqrt(1.0f - t * t) - 1.0f) + s; }
float EasingFunctions::EaseOutCirc(float s, float e, float t) {
    const float u = t - 1.0f;
    return (e - s) * std::sqrt(1.0f - u * u) + s;
}
float EasingFunctions::EaseInOutCirc(float s, float e, float t) {
    const float d = e - s;
    float u = 2.0f * t;
    if (u < 1.0f) return -d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + s;
    u -= 2.0f;
    return d / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + s;
}

float EasingFunctions::EaseInBounce(float s, float e, float t) {
    const float d = e - s;
    // EaseOutBounce run backwards and flipped, computed from 0 to d so that s is added only once.
    return d - EaseOutBounce(0.0f, d, 1.0f - t) + s;
}
float EasingFunctions::EaseOutBounce(float s, float e, float t) {
    const float d = e - s;
    // k equals 2.75 squared, so the first arc reaches exactly d at t = 1 / 2.75. The later arcs
    // are the same parabola recentred, dipping to 0.75, 0.9375 and 0.984375 of d and returning to
    // d at each threshold.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return d * (k * t * t) + s;
    if (t < 2.0f / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return d * (k * u * u + 0.75f) + s;
    }
    // In double, a t right beside the threshold can pick a different arc than a float comparison
    // would; both arcs are close to d there.
    if (static_cast<double>(t) < 2.5 / 2.75) {
        const float u = t - 2.25f / 2.75f;
        return d * (k * u * u + 0.9375f) + s;
    }
    const float u = t - 2.625f / 2.75f;
    return d * (k * u * u + 0.984375f) + s;
}
float EasingFunctions::EaseInOutBounce(float s, float e, float t) {
    const float d = e - s;
    if (t < 0.5f) return EaseInBounce(0.0f, d, t * 2.0f) * 0.5f + s;
    return EaseOutBounce(0.0f, d, t * 2.0f - 1.0f) * 0.5f + d * 0.5f + s;
}

float EasingFunctions::EaseInBack(float s, float e, float t) {
    // The bracket is negative while t is below about 0.63, so the value first moves away from e,
    // by at most about 10% of the distance, near t = 0.42.
    return (e - s) * t * t * ((kEaseBack + 1.0f) * t - kEaseBack) + s;
}
float EasingFunctions::EaseOutBack(float s, float e, float t) {
    const float u = t - 1.0f;
    return (e - s) * (u * u * ((kEaseBack + 1.0f) * u + kEaseBack) + 1.0f) + s;
}
float EasingFunctions::EaseInOutBack(float s, float e, float t) {
    const float d = e - s;
    // The larger constant makes up for the halved amplitude: each half still overshoots by about
    // 10% of the full distance.
    constexpr float c = kEaseBack * 1.525f;
    float u = 2.0f * t;
    if (u < 1.0f) return d / 2.0f * (u * u * ((c + 1.0f) * u - c)) + s;
    u -= 2.0f;
    return d / 2.0f * (u * u * ((c + 1.0f) * u + c) + 2.0f) + s;
}

float EasingFunctions::EaseInElastic(float s, float e, float t) {
    // The formula alone would give s - d / 2048 at t = 0, so both ends are pinned to return s and
    // e exactly.
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float u = t - 1.0f;
    return -((e - s) * EasePow2(10.0f * u) * EaseElasticWave(u)) + s;
}
float EasingFunctions::EaseOutElastic(float s, float e, float t) {
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float d = e - s;
    return d * EasePow2(-10.0f * t) * EaseElasticWave(t) + d + s;
}
float EasingFunctions::EaseInOutElastic(float s, float e, float t) {
    if (t == 0.0f) return s;
    float u = 2.0f * t;
    if (u == 2.0f) return e;
    const float d = e - s;
    const bool firstHalf = u < 1.0f;
    // Both halves now measure from the midpoint. At u = 0 the wave is -1, so the first gives 0.5 d
    // + s and the second -0.5 d + d + s, which joins them without a jump.
    u -= 1.0f;
    if (firstHalf) return -0.5f * (d * EasePow2(10.0f * u) * EaseElasticWave(u)) + s;
    return d * EasePow2(-10.0f * u) * EaseElasticWave(u) * 0.5f + d + s;
}

EasingFunction EasingFunctions::GetEasingFunction(EasingType easingType) {
    // The position is the EasingType number, so the order must match the enum entry for entry. A
    // new curve needs its enum value, its place here and a larger array size together.
    static constexpr std::array<EasingFunction, 33> kFunctions = {
        &Linear,        &SmoothStep,     &Spring,           &EaseInQuad,  &EaseOutQuad,  &EaseInOutQuad,
        &EaseInCubic,   &EaseOutCubic,   &EaseInOutCubic,   &EaseInQuart, &EaseOutQuart, &EaseInOutQuart,
        &EaseInQuint,   &EaseOutQuint,   &EaseInOutQuint,   &EaseInSine,  &EaseOutSine,  &EaseInOutSine,
        &EaseInExpo,    &EaseOutExpo,    &EaseInOutExpo,    &EaseInCirc,  &EaseOutCirc,  &EaseInOutCirc,
        &EaseInBounce,  &EaseOutBounce,  &EaseInOutBounce,  &EaseInBack,  &EaseOutBack,  &EaseInOutBack,
        &EaseInElastic, &EaseOutElastic, &EaseInOutElastic,
    };
    const auto index = static_cast<std::int32_t>(easingType);
    // Script numbers can be cast to EasingType unchecked, so both bounds are tested before
    // indexing; callers must check for nullptr before calling the result.
    if (index < 0 || index >= static_cast<std::int32_t>(kFunctions.size())) return nullptr;
    return kFunctions[static_cast<std::size_t>(index)];
}

} // namespace Kestrova
