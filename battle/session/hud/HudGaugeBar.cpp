/*
 * Plays a change of value on two layered bars. Move compares the clamped target with the front bar
 * and starts Loss or Gain on the host; each sets one bar at once, waits, then hands the other to
 * Slide. These routines share change_, and after each wait they compare their own number with it,
 * so a routine of an older change ends before it writes again.
 */
#include "battle/session/hud/HudGaugeBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

namespace {

// The slide's end: within this of its target the bar snaps to it.
constexpr float kSnapDistance = 0.011f;
// The share of the remaining distance a slide covers per second.
constexpr float kSlideRate = 4.f;

float Clamp01(float x) {
    if (!(x > 0.f)) return 0.f; // also NaN
    return std::min(x, 1.f);
}

} // namespace

void HudGaugeBar::Bind(pf::ui::ProgressBar* back, pf::ui::Sprite* backFill, pf::ui::ProgressBar* front,
                       pf::ui::TweenColor* frontTween) {
    back_ = pf::Ref<pf::ui::ProgressBar>(back);
    backFill_ = pf::Ref<pf::ui::Sprite>(backFill);
    front_ = pf::Ref<pf::ui::ProgressBar>(front);
    frontTween_ = pf::Ref<pf::ui::TweenColor>(frontTween);
}

float HudGaugeBar::FrontValue() const { return front_ ? front_->Value() : 0.f; }
float HudGaugeBar::BackValue() const { return back_ ? back_->Value() : 0.f; }
float HudGaugeBar::BackFillAmount() const { return backFill_ ? backFill_->FillAmount() : 0.f; }

void HudGaugeBar::Move(pf::ScriptBehaviour& host, float x) {
    x = Clamp01(x);
    const float front = FrontValue();
    if (x == front) return;
    movingNow_ = true;
    const std::uint64_t change = ++change_;
    if (x < front) {
        if (backFill_) backFill_->SetColor32(style_.lossColor);
        host.StartRoutine(Loss(change, x), "HudGaugeBar.Loss");
    } else {
        if (backFill_) backFill_->SetColor32(style_.gainColor);
        host.StartRoutine(Gain(change, x), "HudGaugeBar.Gain");
    }
}

void HudGaugeBar::ShowHighlight(bool shown) {
    if (backFill_) backFill_->SetEnabled(shown);
}

void HudGaugeBar::SetBlink(bool low) {
    pf::ui::TweenColor* tween = frontTween_.Get();
    if (!tween) return;
    if (!low) {
        // The steady colour is written through the tween before it is switched off; otherwise the
        // bar would keep whatever colour the blink had reached.
        tween->SetValue(pf::Color::FromColor32(style_.steadyColor));
        tween->SetEnabled(false);
        return;
    }
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

pf::Routine HudGaugeBar::Loss(std::uint64_t change, float target) {
    if (front_) front_->Set(target, true);
    co_yield nullptr;
    if (change != change_) co_return;
    movingNow_ = false;
    co_await Slide(change, back_.Get(), target);
}

pf::Routine HudGaugeBar::Gain(std::uint64_t change, float target) {
    if (back_) back_->Set(target, true);
    if (style_.gainDelay > 0.f)
        co_await pf::WaitForSeconds(style_.gainDelay);
    else
        co_yield nullptr;
    if (change != change_) co_return;
    movingNow_ = false;
    co_await Slide(change, front_.Get(), target);
}

pf::Routine HudGaugeBar::Slide(std::uint64_t change, pf::ui::ProgressBar* bar, float target) {
    // The bar can go away between two frames, so it is held by a reference that is tested on each
    // pass.
    pf::Ref<pf::ui::ProgressBar> held(bar);
    slideValue_ = bar ? bar->Value() : target;
    for (;;) {
        if (change != change_ || !held) co_return;
        slideDistance_ = std::fabs(target - slideValue_);
        // Steps shrink with the distance, so without this snap the slide would creep on towards
        // its target.
        if (slideDistance_ <= kSnapDistance) {
            slideValue_ = target;
            held->Set(target, true);
            co_return;
        }
        // With 0.5 left and a frame of 0.02 seconds the step is 4 x 0.5 x 0.02 = 0.04. A frame of
        // 0.3 seconds would give 0.6, so the step is cut to 0.5.
        const float step = std::min(kSlideRate * slideDistance_ * pf::Time::DeltaTime(), slideDistance_);
        slideValue_ += slideValue_ > target ? -step : step;
        held->Set(slideValue_, true);
        co_yield nullptr;
    }
}
