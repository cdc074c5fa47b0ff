#pragma once
// Moves the tint of the widget on the same object towards `color` over
// `duration` seconds, in a straight line per channel (alpha included), then
// rests until the target changes again.
//
// - A run starts from the widget's colour at that moment: by SetColor (also
//   with the target it already has, so a widget tinted by other code in
//   between is carried over from its new tint), or on the next update when
//   `color` was written directly, as an animation clip writes fields.
// - Time: unscaled delta (ignoreTimeScale, the default, as the kit's
//   tweeners), or scaled delta, counted from the first update after
//   SetColor, or from the update that sees the written field (that frame
//   counts). A duration of 0 or less applies the target at once, inside
//   SetColor or on the update that sees the new target.
// - Only while enabled and active does it move: a hidden effect keeps its
//   run and goes on from there when shown again.
// - At rest it leaves the widget alone, so a tint set by other code stays.
// - The widget is found on first use and re-found when it was destroyed; an
//   object without one logs one warning, and the run ends without effect.
// - A copy takes the settings and the target, not a run in progress.
#include <optional>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf::ui {

class Widget;

class TextureColorAnimation : public ScriptBehaviour {
public:
    TextureColorAnimation() = default;
    TextureColorAnimation(const TextureColorAnimation& other);

    // The tint it moves towards.
    Color color{1.f, 1.f, 1.f, 1.f};
    float duration = 0.5f;
    bool ignoreTimeScale = true;

    // A new target: the run starts now from the widget's colour.
    void SetColor(Color target);
    bool IsAnimating() const { return running_; }
    // 0 at the start of a run, 1 at its end and at rest.
    float Progress() const;

    void Update() override;

private:
    Widget* Target();
    void Begin();
    void Apply(float t);

    Ref<Widget> widget_;
    bool warned_ = false;
    // The target of the last run; none before the first.
    std::optional<Color> runTarget_;
    Color from_{};
    float elapsed_ = 0.f;
    bool running_ = false;
};

} // namespace pf::ui
