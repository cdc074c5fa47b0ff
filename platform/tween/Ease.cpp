/*
 * Turns a progress value into an eased one by picking a formula from the Ease enum, and converts
 * between enum values and their names. Progress is clamped to 0..1 before any formula runs, so the
 * curves need no range checks of their own. The overshoot argument has two roles: the strength of
 * the Back curves and the number of flashes for the Flash family. The period argument shapes only
 * the flashes.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/lib/Exceptions.h"

namespace pf::tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four pieces of the same parabola, shifted so that they meet at height 1. For t = 0.5 the second
// piece applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 gives 0.765625.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

enum class FlashShape { Linear, In, Out, InOut };

// One flash runs start -> end on odd steps and end -> start on even ones;
// `period` then scales each step's height by how far along the flashes it
// is, and a count with a fraction leaves a constant offset, as the tween
// library's weighting does.
float FlashEase(FlashShape shape, float t, float count, float period) {
    if (!std::isfinite(count) || count < 1) count = 1;
    if (std::isnan(period)) period = 0;
    period = std::clamp(period, -1.0f, 1.0f);
    const float stepLength = 1 / count;
    // With count 4 and t = 0.3, t * count is 1.2, so this is step 2. The local time 0.05 becomes
    // -0.2 after the shift for a backward step, and u is 0.8, on the way down from 1. At t = 0 the
    // step is 0, which counts as backward; the two shifts cancel and u is still 0.
    int step = static_cast<int>(std::ceil(t * count));
    float local = t - stepLength * static_cast<float>(step - 1);
    const float dir = step % 2 != 0 ? 1.0f : -1.0f;
    if (dir < 0) local -= stepLength;
    float u = local * dir / stepLength; // 0..1 within this flash
    float res = 0;
    switch (shape) {
    case FlashShape::Linear: res = u; break;
    case FlashShape::In: res = u * u; break;
    case FlashShape::Out: res = -u * (u - 2); break;
    case FlashShape::InOut: {
        float v = u * 2;
        if (v < 1) res = 0.5f * v * v;
        else {
            v -= 1;
            res = -0.5f * (v * (v - 2) - 1);
        }
        break;
    }
    }
    // Weight by the step that ends at rest, so a back swing is not cut.
    const int whole = static_cast<int>(count);
    // With count 4, steps 1 and 2 both weigh as 2, and steps 3 and 4 as 4. With count 3, step 1
    // stands alone and steps 2 and 3 share weight 3.
    if ((dir > 0 && whole % 2 == 0) || (dir < 0 && whole % 2 != 0)) ++step;
    float weighted = 0, offset = 0;
    // A positive period fades the flashes out and a negative one makes them grow. With count 4 and
    // period 1, the first peak is 0.5 and the second 0; with -1 they are 0.5 and 1. Values between
    // blend with the unweighted height, so period 0.5 gives a first peak of 0.75.
    if (period > 0) {
        float truncated = std::trunc(count);
        offset = count - truncated;
        // An odd whole count ends on a forward step whose weighted height is 0 at period 1, so the
        // offset climbs to 1 and the curve still finishes at the end value.
        if (std::fmod(truncated, 2.0f) > 0) offset = 1 - offset;
        offset = offset * static_cast<float>(step) / count;
        weighted = res * (count - static_cast<float>(step)) / count;
    } else if (period < 0) {
        period = -period;
        weighted = res * static_cast<float>(step) / count;
    }
    res += (weighted - res) * period + offset;
    return std::min(res, 1.0f);
}

// The position in this table is the enum's numeric value, because ParseEase and EaseName cast
// between the two. A new ease must be inserted at the same place in both.
constexpr std::array<std::string_view, 36> kNames = {
    "Unset",     "Linear",     "InSine",      "OutSine",    "InOutSine",  "InQuad",      "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",    "OutQuart",    "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",  "InExpo",     "OutExpo",    "InOutExpo",   "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",   "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",   "OutBounce",   "InOutBounce", "Flash",       "InFlash",     "OutFlash",
    "InOutFlash",
};

} // namespace

float Evaluate(Ease ease, float t) { return Evaluate(ease, t, kDefaultOvershoot, kDefaultPeriod); }

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // Must come before the clamp, which would pass NaN on into the formulas.
    if (std::isnan(t)) t = 0;
    // The fallback serves the Back curves only; the Flash cases get the raw overshoot, as
    // FlashEase does its own check and falls back to one flash.
    const float back = std::isfinite(overshoot) ? overshoot : kBack;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    // Relies on DefaultEase() naming a real curve; if it returned Unset, this call would recurse
    // without end.
    case Ease::Unset: return Evaluate(DefaultEase(), t, overshoot, period);
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8 * t * t * t * t;
        float u = t - 1;
        return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1; return u * u * u * u * u + 1; }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16 * t * t * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u * u * u + 1;
    }
    // The power is about 0.001 at t = 0, not 0, so the start is given exactly. The other
    // exponential curves pin their ends for the same reason.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1) return t;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
        return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
        float u = 2 * t - 2;
        return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Ease::InElastic: {
        if (t == 0 || t == 1) return t;
        // s is a quarter of the wave length p, so at u = 0 the sine is -1 and the curve arrives at
        // exactly the full swing of 1.
        const float p = 0.3f, s = p / 4;
        float u = t - 1;
        return -std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    }
    case Ease::OutElastic: {
        if (t == 0 || t == 1) return t;
        const float p = 0.3f, s = p / 4;
        return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
    }
    case Ease::InOutElastic: {
        if (t == 0 || t == 1) return t;
        const float p = 0.45f, s = p / 4;
        // Both halves give 0.5 at u = 0, so the curve has no jump in the middle.
        float u = 2 * t - 1;
        if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
        return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
    }
    // Back curves leave the 0..1 range on purpose: with the strength 1.70158, t = 0.5 gives about
    // -0.088. Callers must not use the result as an index or a bounded fraction.
    case Ease::InBack: return t * t * ((back + 1) * t - back);
    case Ease::OutBack: { float u = t - 1; return u * u * ((back + 1) * u + back) + 1; }
    case Ease::InOutBack: {
        const float s = back * 1.525f;
        float u = 2 * t;
        if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
        u -= 2;
        return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        // Each half is a bounce squeezed to half its time and height. At t = 0.25 this is 0.5 * (1
        // - OutBounce(0.5)), about 0.117.
        return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    case Ease::Flash: return FlashEase(FlashShape::Linear, t, overshoot, period);
    case Ease::InFlash: return FlashEase(FlashShape::In, t, overshoot, period);
    case Ease::OutFlash: return FlashEase(FlashShape::Out, t, overshoot, period);
    case Ease::InOutFlash: return FlashEase(FlashShape::InOut, t, overshoot, period);
    }
    // A value outside the enum falls through the switch and behaves as linear.
    return t;
}

Ease ParseEase(std::string_view name) {
    // The search starts at 1, so "Unset" is rejected like an unknown name. Matching is exact,
    // including case.
    for (std::size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    throw ArgumentException("unknown ease name \"" + std::string(name) + "\"");
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // A negative enum value turns into a huge unsigned index and so also gives "?".
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

} // namespace pf::tween
