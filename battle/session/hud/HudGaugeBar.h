#pragma once
// One two-layer bar of the HUD's status area (health, stamina): a front bar
// and a back bar whose coloured fill shows the part just lost or gained. On
// a loss the front bar drops at once and the back bar slides down after it;
// on a gain the back bar jumps and the front bar slides up. A slide
// approaches its target by 4 x the remaining distance per second and snaps
// once within 0.011. The front bar's colour tween blinks while the value is
// low.
//
// Decided:
// - Each change is numbered; a slide ends as soon as a newer change of the
//   same bar exists, so one slide per bar runs at a time even when two
//   changes arrive within one frame.
// - A step never passes the target: a long frame (over 0.25 s) would
//   otherwise overshoot, leave the bar on the wrong side and keep the slide
//   running without ever settling.
// - The slides run as routines on the host (the HUD), so they end with it.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Color.h"

namespace pf {
class ScriptBehaviour;
namespace ui {
class ProgressBar;
class Sprite;
class TweenColor;
} // namespace ui
} // namespace pf

class HudGaugeBar {
public:
    struct Style {
        pf::Color32 lossColor;   // the back fill on a loss
        pf::Color32 gainColor;   // the back fill on a gain
        pf::Color32 steadyColor; // the front bar while it does not blink
        float gainDelay = 0;     // seconds before a gain slides; 0: one frame
    };

    explicit HudGaugeBar(Style style) : style_(style) {}

    // The bar's widgets, found by the HUD at creation; any may be missing.
    void Bind(pf::ui::ProgressBar* back, pf::ui::Sprite* backFill, pf::ui::ProgressBar* front,
              pf::ui::TweenColor* frontTween);

    // Moves both bars to the fraction x (clamped to 0..1) through a routine
    // on `host`: a loss below the front bar, a gain above it, nothing when
    // equal.
    void Move(pf::ScriptBehaviour& host, float x);
    // Shows or hides the back bar's coloured fill.
    void ShowHighlight(bool shown);
    // Low: the colour tween plays from its beginning; else it stops and the
    // front bar takes the steady colour.
    void SetBlink(bool low);

    // A change has started and its slide has not begun yet.
    bool MovingNow() const { return movingNow_; }
    // The value and the remaining distance of the running slide.
    float SlideValue() const { return slideValue_; }
    float SlideDistance() const { return slideDistance_; }
    float FrontValue() const;
    float BackValue() const;
    // The fill of the back bar's coloured sprite (what the back bar shows).
    float BackFillAmount() const;

private:
    pf::Routine Loss(std::uint64_t change, float target);
    pf::Routine Gain(std::uint64_t change, float target);
    pf::Routine Slide(std::uint64_t change, pf::ui::ProgressBar* bar, float target);

    Style style_;
    pf::Ref<pf::ui::ProgressBar> back_;
    pf::Ref<pf::ui::Sprite> backFill_;
    pf::Ref<pf::ui::ProgressBar> front_;
    pf::Ref<pf::ui::TweenColor> frontTween_;
    std::uint64_t change_ = 0;
    bool movingNow_ = false;
    float slideValue_ = 0;
    float slideDistance_ = 0;
};
