#pragma once
// The game's gauge bar: the kit's slider with a value label "value / maximum"
// (whole numbers with group separators), an animated change from an old
// value to a new one, a foreground whose bottom gradient colour fills in with
// the value, and a switch for its draggable thumb.
//
// - SetUI(value, max): label "{0:N0} / {1:N0}", bar value / max. AutoSetUI
//   clamps the value to 0..max first. Neither stops a running animation.
// - SetUI(before, value, max): animates over 0.75 s of game time. Each frame
//   blends from the value shown last towards the target at elapsed / 0.75
//   (so it moves quickly at first, then slows); the last step shows the
//   target exactly. A new animated SetUI while one runs keeps the value
//   shown and only changes the target. The animation runs on the slider's
//   own object: hidden, it stops and keeps its state, so the next animated
//   SetUI continues from the value shown last. Values and blends are single
//   precision, as the labels show them.
// - Gradient following (on at creation when there is a foreground): the
//   foreground sprite's bottom gradient colour is the blend from its top
//   colour (value 0) to its bottom colour as laid out (value 1).
// - Decided: a value / maximum that is not a number (0 / 0) leaves the bar as
//   it is and logs; the kit refuses such a value with an exception, and a
//   gauge must not take its screen down.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Color.h"
#include "platform/ui/Slider.h"

namespace pf {
class Collider2D;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
}

class ZuUISlider : public pf::ui::Slider {
public:
    static constexpr float ANIMATION_TIME = 0.75f;

    struct Data {
        float currentValue = 0.0f;
        float toValue = 0.0f;
        float maxValue = 0.0f;
        // The animation started last, until it ends by itself (one stopped by
        // hiding the slider stays here).
        pf::RoutineHandle routine;
    };

    ZuUISlider() = default;
    // A copy keeps the settings; it has no animation and finds its thumb collider again.
    ZuUISlider(const ZuUISlider& other);

    void Awake() override;
    void ForceUpdate() override;

    void SetUI(float value, float maxValue);
    void AutoSetUI(float value, float maxValue);
    void SetUI(float beforeValue, float value, float max);
    void SetLabel(pf::ui::Label* label);
    void SetLabel(const std::string& name);
    void SetLabel(pf::Transform* parentTr, const std::string& name);
    void SetLabelText(const std::string& text);
    void SetLabelText(float value, float maxValue);
    void FlowGradientColorTopToBottomAccordingValue();
    void SetEnableThumb(bool isEnable);
    bool TryGetThumbCollider(pf::Collider2D*& thumbCollider);
    pf::Collider2D* GetThumbCollider();

    pf::ui::Label* p_label() const { return _label.Get(); }
    const Data* p_cachedData() const { return _cachedData.get(); }

    std::unique_ptr<pf::Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    bool _flowGradinetColor = false;
    pf::Color _oriGradientBottomColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    pf::Routine Animate();
    void ShowValue(float value, float maxValue);

    pf::Ref<pf::ui::Label> _label;
    std::unique_ptr<Data> _cachedData;
    pf::Ref<pf::Collider2D> _thumbCollider;
};
