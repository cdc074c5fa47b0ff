/*
 * Advances a 0-to-1 factor over time and hands its shaped value to the subclass through OnUpdate.
 * Update or FixedUpdate, whichever useFixedUpdate selects, feeds a time delta to Step, which moves
 * factor_ in the direction of sign_, applies the style at the ends and calls Sample. A Once run
 * that passes an end is disabled and then calls Finish, which publishes the tweener through
 * g_current while its handlers run. Starts and restarts go through MarkNotStarted, so that the
 * next Step records a new start time.
 */
#include "platform/ui/Tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace pf::ui {

namespace {

Tweener* g_current = nullptr;

// Four parabolas joined end to end: the value climbs to about 1 at 0.363636, then dips to 0.75,
// 0.9375 and 0.984375 in the later arcs and returns to about 1 between them. The first arc peaks
// at about 1.0008, so the result can slightly exceed 1.
float BounceLogic(float val) {
    if (val < 0.363636f) return 7.5685f * val * val;
    if (val < 0.727272f) {
        val -= 0.545454f;
        return 7.5685f * val * val + 0.75f;
    }
    if (val < 0.90909f) {
        val -= 0.818181f;
        return 7.5685f * val * val + 0.9375f;
    }
    val -= 0.9545454f;
    return 7.5685f * val * val + 0.984375f;
}

// Each method maps 0 to about 0 and 1 to about 1. At 0.5 EaseIn gives 0.293, or 0.086 when
// steeper; EaseOut gives 0.707, or 0.914.
float Shape(TweenMethod method, float val, bool steeper) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (method) {
    case TweenMethod::Linear: return val;
    case TweenMethod::EaseIn:
        val = 1.f - std::sin(0.5f * pi * (1.f - val));
        return steeper ? val * val : val;
    case TweenMethod::EaseOut:
        val = std::sin(0.5f * pi * val);
        if (steeper) {
            val = 1.f - val;
            val = 1.f - val * val;
        }
        return val;
    case TweenMethod::EaseInOut: {
        val = val - std::sin(val * 2.f * pi) / (2.f * pi);
        // Shapes both halves as mirror images: an eased 0.0908 becomes -0.818, its distance 0.182
        // from the end is shaped to 0.967, and the sign brings it back as 0.0165.
        if (steeper) {
            val = val * 2.f - 1.f;
            float sign = val < 0.f ? -1.f : 1.f;
            val = 1.f - std::fabs(val);
            val = 1.f - val * val;
            val = sign * val * 0.5f + 0.5f;
        }
        return val;
    }
    case TweenMethod::BounceIn: return BounceLogic(val);
    case TweenMethod::BounceOut: return 1.f - BounceLogic(1.f - val);
    }
    return val;
}

// Restores the previous "current" tweener even when a handler throws.
struct CurrentScope {
    Tweener* before;
    explicit CurrentScope(Tweener* t) : before(g_current) { g_current = t; }
    ~CurrentScope() { g_current = before; }
};

} // namespace

// startTime_, started_ and warnedMissing_ keep their defaults: the copy holds the factor and
// direction but begins a run of its own, with the delay counted again.
Tweener::Tweener(const Tweener& other)
    : ScriptBehaviour(other),
      method(other.method),
      style(other.style),
      animationCurve(other.animationCurve),
      ignoreTimeScale(other.ignoreTimeScale),
      delay(other.delay),
      duration(other.duration),
      steeperCurves(other.steeperCurves),
      tweenGroup(other.tweenGroup),
      useFixedUpdate(other.useFixedUpdate),
      onFinished(other.onFinished),
      eventReceiver(other.eventReceiver),
      callWhenFinished(other.callWhenFinished),
      sign_(other.sign_),
      factor_(other.factor_) {}

Tweener::~Tweener() {
    if (g_current == this) g_current = nullptr;
}

Tweener* Tweener::Current() { return g_current; }

AnimationCurve Tweener::DefaultCurve() { return AnimationCurve{Keyframe(0.f, 0.f, 0.f, 1.f), Keyframe(1.f, 1.f, 1.f, 0.f)}; }

float Tweener::AmountPerDelta() const {
    // NaN and negative durations count as zero: an instant run.
    float rate = duration > 0.f ? 1.f / duration : 1000.f;
    return sign_ * rate;
}

// std::clamp hands NaN back unchanged, so it is caught first.
void Tweener::SetTweenFactor(float factor) { factor_ = std::isnan(factor) ? 0.f : std::clamp(factor, 0.f, 1.f); }

void Tweener::SetOnFinished(EventDelegate del) { EventDelegate::Set(onFinished, std::move(del)); }
void Tweener::SetOnFinished(EventDelegate::Callback callback) { SetOnFinished(EventDelegate(std::move(callback))); }
void Tweener::AddOnFinished(EventDelegate del) { EventDelegate::Add(onFinished, std::move(del)); }
void Tweener::AddOnFinished(EventDelegate::Callback callback) { AddOnFinished(EventDelegate(std::move(callback))); }
void Tweener::RemoveOnFinished(const Component* target, std::string_view methodName) {
    EventDelegate::Remove(onFinished, target, methodName);
}

void Tweener::MarkNotStarted() {
    started_ = false;
    OnRunStart();
}

// An enabled tween keeps its start time and factor and only changes direction; a disabled one
// begins a new run from the factor it stopped at.
void Tweener::Play(bool forward) {
    sign_ = forward ? 1.f : -1.f;
    if (!Enabled()) {
        MarkNotStarted();
        SetEnabled(true);
    }
    Sample(factor_, false);
}

// At factor 0.4 running forward this turns to reverse; at 0 it runs forward whatever the sign was.
void Tweener::Toggle() {
    sign_ = factor_ > 0.f ? -sign_ : 1.f;
    if (!Enabled()) {
        MarkNotStarted();
        SetEnabled(true);
    }
}

void Tweener::ResetToBeginning() {
    MarkNotStarted();
    factor_ = sign_ < 0.f ? 1.f : 0.f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    float val = std::isnan(factor) ? 0.f : std::clamp(factor, 0.f, 1.f);
    val = Shape(method, val, steeperCurves);
    // A curve without keys is skipped. Only the input is clamped, so OnUpdate can receive values
    // outside 0..1.
    if (animationCurve.Length() > 0) val = animationCurve.Evaluate(val);
    OnUpdate(val, isFinished);
}

// method, steeperCurves and the clock choice are left alone, so a reused tweener carries them into
// the new run.
void Tweener::Restart(float newDuration, float newDelay) {
    MarkNotStarted();
    factor_ = 0.f;
    sign_ = 1.f;
    duration = newDuration;
    delay = newDelay;
    style = TweenStyle::Once;
    animationCurve = DefaultCurve();
    eventReceiver.Reset();
    callWhenFinished.clear();
    warnedMissing_ = false;
    SetEnabled(true);
}

void Tweener::OnDisable() {
    ScriptBehaviour::OnDisable();
    MarkNotStarted();
}

void Tweener::Update() {
    if (useFixedUpdate) return;
    if (ignoreTimeScale)
        Step(Time::UnscaledDeltaTime(), Time::UnscaledTime());
    else
        Step(Time::DeltaTime(), Time::TimeSinceStart());
}

void Tweener::FixedUpdate() {
    if (!useFixedUpdate) return;
    Step(Time::DeltaTime(), Time::TimeSinceStart());
}

void Tweener::Step(float delta, float now) {
    if (!started_) {
        // The frame a run begins on only records its start.
        delta = 0.f;
        started_ = true;
        startTime_ = now + (std::isnan(delay) ? 0.f : delay);
    }
    if (now < startTime_) return;

    bool instant = !(duration > 0.f);
    if (instant)
        factor_ = sign_ > 0.f ? 1.f : 0.f;
    else
        factor_ += AmountPerDelta() * delta;

    if (style == TweenStyle::Loop) {
        if (factor_ > 1.f || factor_ < 0.f) factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ > 1.f) {
            // 1.3 folds back to 0.7 and turns to reverse; below, -0.2 folds to 0.2 and turns
            // forward.
            factor_ = 1.f - (factor_ - std::floor(factor_));
            sign_ = -sign_;
        } else if (factor_ < 0.f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            sign_ = -sign_;
        }
    }

    // A timed run does not end on exactly 0 or 1. The first step adds nothing, so a run that
    // starts at its own end finishes on a later step.
    if (style == TweenStyle::Once && (instant || factor_ > 1.f || factor_ < 0.f)) {
        factor_ = std::clamp(factor_, 0.f, 1.f);
        Sample(factor_, true);
        // Disabled before the handlers run, so that a handler restarting the tween is not undone
        // afterwards.
        SetEnabled(false);
        Finish();
    } else {
        Sample(factor_, false);
    }
}

void Tweener::Finish() {
    // A tween finishing again inside its own handlers runs them only once.
    if (g_current == this) return;
    CurrentScope scope(this);
    EventDelegate::Execute(onFinished);
    // Read after onFinished has run: a handler that restarts the tween through Begin clears both,
    // and then no message is sent.
    if (SceneObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
        receiver->SendMessage(callWhenFinished, MessageArg(static_cast<Object*>(this)));
}

void Tweener::WarnTargetMissing(const char* what) const {
    if (warnedMissing_) return;
    warnedMissing_ = true;
    LogWarning(TypeName() + " on \"" + Name() + "\" has no " + what + " to tween");
}

void Tweener::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    for (EventDelegate& d : onFinished) d.Remap(remap);
    RemapClonedRef(eventReceiver, remap);
}

} // namespace pf::ui
