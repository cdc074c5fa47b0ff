#pragma once
// Easing functions: a normalised time 0..1 in, a normalised progress out
// (0 at the start, 1 at the end, beyond either for Back and Elastic).
//
// The formulas are the widely published Penner set: Back overshoots by
// 1.70158 (InOutBack by 1.70158 * 1.525), Elastic uses a period of 0.3 (0.45
// for InOutElastic) and amplitude 1, Expo is exactly 0 and 1 at its ends.
// Flash eases are not offered.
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
};

// The ease a tween gets when none is set: OutQuad, as the library the game
// was written against did, so "default" and "OutQuad" tweens look the same.
constexpr Ease DefaultEase() { return Ease::OutQuad; }

// t is clamped to 0..1 first. Unset evaluates as DefaultEase().
float Evaluate(Ease ease, float t);

// "OutQuad", "InOutBack", ... (exact case); "Unset" and unknown names are
// a pf::ArgumentException naming the text.
Ease ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace pf::tween
