#pragma once
// Easing functions: a normalised time 0..1 in, a normalised progress out
// (0 at the start, 1 at the end, beyond either for Back and Elastic).
//
// The formulas are the widely published Penner set: Back overshoots by
// 1.70158 (InOutBack by 1.70158 * 1.525), Elastic uses a period of 0.3 (0.45
// for InOutElastic) and amplitude 1, Expo is exactly 0 and 1 at its ends.
//
// Flash eases (Flash, InFlash, OutFlash, InOutFlash) follow the tween
// library's public description: the overshoot is the number of
// flashes (runs from start to end and back), the period in -1..1 weights
// them: 0 keeps every flash full, 1 makes them fade towards the end, -1
// makes them grow from nothing. Each flash is linear (Flash), quadratic in
// (InFlash), out (OutFlash) or in-out (InOutFlash). An even count ends back
// on the start value, an odd one on the end value; a count that is not a
// whole number ends part way, as in the tween library. Without explicit values
// the overshoot is 1.70158 and the period 0, the library's defaults; an
// overshoot below 1 (or not finite) counts as 1 flash, a period outside
// -1..1 is clamped.
// The overshoot also sets Back's overshoot; other eases ignore both values.
#include <string_view>

namespace pf::tween {

enum class Ease {
    Unset, // "use the default": resolves to DefaultEase()
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.0f;

// The ease a tween gets when none is set: OutQuad, as the library the game
// was written against did, so "default" and "OutQuad" tweens look the same.
constexpr Ease DefaultEase() { return Ease::OutQuad; }

// t is clamped to 0..1 first. Unset evaluates as DefaultEase().
float Evaluate(Ease ease, float t);
// The same with the overshoot (Back's overshoot, Flash's count) and period
// (Flash's weighting) given.
float Evaluate(Ease ease, float t, float overshoot, float period);

// "OutQuad", "InOutBack", ... (exact case); "Unset" and unknown names are
// a pf::ArgumentException naming the text.
Ease ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace pf::tween
