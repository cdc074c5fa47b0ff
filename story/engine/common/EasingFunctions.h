#pragma once
// The 33 easing curves of the engine's tweens. Their names and numbers are
// script vocabulary: commands pass them by name or number.
//
// Single precision throughout (the third threshold of EaseOutBounce is
// compared in double). Only Linear, SmoothStep and Spring clamp the
// progress; the others extrapolate outside 0..1.
#include <cstdint>

namespace Kestrova {

enum class EasingType : std::int32_t {
    Linear = 0,
    SmoothStep,
    Spring,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

// (start, end, progress) -> eased value.
using EasingFunction = float (*)(float start, float end, float value);

class EasingFunctions {
public:
    EasingFunctions() = delete;
    // None for a value outside Linear..EaseInOutElastic.
    static EasingFunction GetEasingFunction(EasingType easingType);

    static float Linear(float s, float e, float t);
    static float SmoothStep(float s, float e, float t);
    static float Spring(float s, float e, float t);
    static float EaseInQuad(float s, float e, float t);
    static float EaseOutQuad(float s, float e, float t);
    static float EaseInOutQuad(float s, float e, float t);
    static float EaseInCubic(float s, float e, float t);
    static float EaseOutCubic(float s, float e, float t);
    static float EaseInOutCubic(float s, float e, float t);
    static float EaseInQuart(float s, float e, float t);
    static float EaseOutQuart(float s, float e, float t);
    static float EaseInOutQuart(float s, float e, float t);
    static float EaseInQuint(float s, float e, float t);
    static float EaseOutQuint(float s, float e, float t);
    static float EaseInOutQuint(float s, float e, float t);
    static float EaseInSine(float s, float e, float t);
    static float EaseOutSine(float s, float e, float t);
    static float EaseInOutSine(float s, float e, float t);
    static float EaseInExpo(float s, float e, float t);
    static float EaseOutExpo(float s, float e, float t);
    static float EaseInOutExpo(float s, float e, float t);
    static float EaseInCirc(float s, float e, float t);
    static float EaseOutCirc(float s, float e, float t);
    static float EaseInOutCirc(float s, float e, float t);
    static float EaseInBounce(float s, float e, float t);
    static float EaseOutBounce(float s, float e, float t);
    static float EaseInOutBounce(float s, float e, float t);
    static float EaseInBack(float s, float e, float t);
    static float EaseOutBack(float s, float e, float t);
    static float EaseInOutBack(float s, float e, float t);
    static float EaseInElastic(float s, float e, float t);
    static float EaseOutElastic(float s, float e, float t);
    static float EaseInOutElastic(float s, float e, float t);
};

} // namespace Kestrova
