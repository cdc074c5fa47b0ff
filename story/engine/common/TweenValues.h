/*
 * Describes animations of a float, a vector or a colour as values that a tweener can drive without
 * knowing which kind it has. The tweener reads the duration and time-scale flag, then calls
 * TweenValue with a percent; the concrete type eases each component through the shared Ease and
 * passes the result to its callback. No progress is stored here, so any percent can be applied at
 * any time.
 */
#pragma once
// What a tweener animates: a start, a target, a duration and an easing
// curve, handing each eased value to a callback. Values are copied; the
// easing curve is fixed when the value is made.
#include <functional>

#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "story/engine/common/EasingFunctions.h"

namespace Kestrova {

// Picks the channels that ColorTween eases; the others hold their start value.
enum class ColorTweenMode { All = 0, RGB = 1, Alpha = 2 };

class ITweenValue {
public:
    virtual ~ITweenValue() = default;
    virtual bool IsTimeScaleIgnored() const = 0;
    // In the types below this tells only that a callback is set, not that whatever the callback
    // refers to still exists.
    virtual bool IsTargetValid() const = 0;
    virtual float TweenDuration() const = 0;
    // The enum is written with its namespace because this method's name hides it inside the class.
    virtual Kestrova::EasingType EasingType() const = 0;
    // Applies the eased value at `tweenPercent`; nothing without a callback.
    virtual void TweenValue(float tweenPercent) = 0;
};

// The parts every tween value shares.
class TweenValueBase : public ITweenValue {
public:
    bool IsTimeScaleIgnored() const override { return ignoreTimeScale_; }
    void SetIsTimeScaleIgnored(bool ignore) { ignoreTimeScale_ = ignore; }
    float TweenDuration() const override { return duration_; }
    void SetTweenDuration(float seconds) { duration_ = seconds; }
    // There is no setter to match: easingFunction_ is looked up once in the constructor, and
    // changing the type alone would leave the two out of step.
    Kestrova::EasingType EasingType() const override { return easingType_; }

protected:
    TweenValueBase(float time, bool ignoreTimeScale, Kestrova::EasingType easingType)
        : duration_(time), ignoreTimeScale_(ignoreTimeScale), easingType_(easingType),
          easingFunction_(EasingFunctions::GetEasingFunction(easingType)) {}
    // An easing type outside the table eases linearly rather than failing.
    float Ease(float start, float target, float percent) const {
        // The lookup can leave an empty function, and calling that would throw
        // std::bad_function_call if EasingFunction is a std::function, so it is tested on each
        // call.
        return easingFunction_ ? easingFunction_(start, target, percent)
                               : EasingFunctions::Linear(start, target, percent);
    }

private:
    float duration_;
    bool ignoreTimeScale_;
    Kestrova::EasingType easingType_;
    EasingFunction easingFunction_;
};

class FloatTween : public TweenValueBase {
public:
    // Tweener holds its value as a plain member and needs a default constructor. This one has
    // duration 0 and no callback, so applying it does nothing.
    FloatTween() : FloatTween(0, 0, 0, {}) {}
    FloatTween(float from, float to, float time, std::function<void(float)> onTween, bool ignoreTimeScale = false,
               Kestrova::EasingType easingType = Kestrova::EasingType::Linear)
        : TweenValueBase(time, ignoreTimeScale, easingType), OnFloatTween(std::move(onTween)), StartValue(from),
          TargetValue(to) {}

    std::function<void(float)> OnFloatTween;
    float StartValue;
    float TargetValue;

    bool IsTargetValid() const override { return static_cast<bool>(OnFloatTween); }
    void TweenValue(float tweenPercent) override {
        if (OnFloatTween) OnFloatTween(Ease(StartValue, TargetValue, tweenPercent));
    }
};

class VectorTween : public TweenValueBase {
public:
    VectorTween() : VectorTween({}, {}, 0, {}) {}
    VectorTween(pf::Vector3 from, pf::Vector3 to, float time, std::function<void(pf::Vector3)> onTween,
                bool ignoreTimeScale = false, Kestrova::EasingType easingType = Kestrova::EasingType::Linear)
        : TweenValueBase(time, ignoreTimeScale, easingType), OnTween(std::move(onTween)), StartValue(from),
          TargetValue(to) {}

    std::function<void(pf::Vector3)> OnTween;
    pf::Vector3 StartValue;
    pf::Vector3 TargetValue;

    bool IsTargetValid() const override { return static_cast<bool>(OnTween); }
    void TweenValue(float tweenPercent) override {
        if (!OnTween) return;
        // Each axis is eased separately with the same percent and curve.
        OnTween(pf::Vector3(Ease(StartValue.x, TargetValue.x, tweenPercent),
                            Ease(StartValue.y, TargetValue.y, tweenPercent),
                            Ease(StartValue.z, TargetValue.z, tweenPercent)));
    }
};

class ColorTween : public TweenValueBase {
public:
    ColorTween() : ColorTween({}, {}, ColorTweenMode::All, 0, {}) {}
    ColorTween(pf::Color from, pf::Color to, ColorTweenMode mode, float time, std::function<void(pf::Color)> onTween,
               bool ignoreTimeScale = false, Kestrova::EasingType easingType = Kestrova::EasingType::Linear)
        : TweenValueBase(time, ignoreTimeScale, easingType), OnColorTween(std::move(onTween)), StartColor(from),
          TargetColor(to), TweenMode(mode) {}

    std::function<void(pf::Color)> OnColorTween;
    pf::Color StartColor;
    pf::Color TargetColor;
    ColorTweenMode TweenMode;

    bool IsTargetValid() const override { return static_cast<bool>(OnColorTween); }
    void TweenValue(float tweenPercent) override {
        if (!OnColorTween) return;
        // Starting from StartColor gives the channels that the mode leaves out their value. In RGB
        // mode with a start alpha of 0.5 and a target alpha of 1, each call passes on 0.5.
        pf::Color color = StartColor;
        if (TweenMode != ColorTweenMode::Alpha) {
            color.r = Ease(StartColor.r, TargetColor.r, tweenPercent);
            color.g = Ease(StartColor.g, TargetColor.g, tweenPercent);
            color.b = Ease(StartColor.b, TargetColor.b, tweenPercent);
        }
        // All passes both this test and the one above, so it eases the four channels; Alpha passes
        // only this one.
        if (TweenMode != ColorTweenMode::RGB) color.a = Ease(StartColor.a, TargetColor.a, tweenPercent);
        OnColorTween(color);
    }
};

} // namespace Kestrova
