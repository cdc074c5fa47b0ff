#pragma once
// The kit's tweeners: a Behaviour that moves a factor from 0 to 1 (or back)
// over `duration` seconds and applies it through OnUpdate. Enabled means
// running: a finished Once run disables the component.
//
// - Time: scaled delta, or unscaled with ignoreTimeScale (the default, as in
//   the widget kit). The first update of a run only records its start
//   (start time = now + delay) and applies the factor; the factor grows on
//   the following updates once the start time is reached.
// - Styles: Once ends past either end (clamped, sampled with isFinished);
//   Loop wraps (either way); PingPong bounces and turns the direction. A
//   zero duration jumps to the end of its direction on the first step that
//   runs (a reverse run ends at 0, not at 1).
// - The method shapes the factor (ease, bounce), then the curve maps it. The
//   default curve is the widget kit's keys (0,0 out 1) and (1,1 in 1), which
//   gives a straight line: the methods do the easing.
// - Finishing: the factor is clamped and sampled, the component disabled,
//   then `Current()` is this tweener while onFinished runs (one-shot
//   delegates go after running) and, when set, eventReceiver gets the
//   message `callWhenFinished` (this tweener as the argument). A handler may
//   restart the tween. onFinished is kept between runs: Set replaces it, Add
//   appends (without duplicates), so handlers accumulate only when added.
// - Play(forward) sets the direction and enables; a stopped tween starts a
//   new run (delay again). Play applies the current factor at once but never
//   advances time by itself, so a run takes the same frames however it was
//   started.
// - Begin<T>(go, duration) reuses the object's T of tween group 0 (else adds
//   one), restarts it from factor 0, Once, the default curve, no receiver,
//   and keeps onFinished.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"

namespace pf::ui {

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
// The widget kit's direction numbers.
enum class TweenDirection { Reverse = -1, Toggle = 0, Forward = 1 };

class Tweener : public ScriptBehaviour {
public:
    Tweener(const Tweener& other);
    ~Tweener() override;

    // The tweener whose finish handlers are running, else null.
    static Tweener* Current();
    static AnimationCurve DefaultCurve();

    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    AnimationCurve animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    float delay = 0.f;
    float duration = 1.f;
    bool steeperCurves = false;
    int tweenGroup = 0;
    // Steps in FixedUpdate (scaled fixed time) instead of Update.
    bool useFixedUpdate = false;
    std::vector<EventDelegate> onFinished;
    Ref<SceneObject> eventReceiver;
    std::string callWhenFinished;

    float StartDelay() const { return delay; }
    void SetStartDelay(float d) { delay = d; }
    // 1 / duration (1000 for a zero duration), negative when running back.
    float AmountPerDelta() const;
    float TweenFactor() const { return factor_; }
    void SetTweenFactor(float factor);
    TweenDirection Direction() const { return AmountPerDelta() < 0.f ? TweenDirection::Reverse : TweenDirection::Forward; }
    bool IsPlaying() const { return Enabled(); }

    // --- finish list ---
    void SetOnFinished(EventDelegate del);
    void SetOnFinished(EventDelegate::Callback callback);
    void AddOnFinished(EventDelegate del);
    void AddOnFinished(EventDelegate::Callback callback);
    void RemoveOnFinished(const Component* target, std::string_view methodName);

    // --- control ---
    void Play(bool forward);
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Reverses a tween that has moved off 0, else plays forward.
    void Toggle();
    // Back to the start of the current direction, applied at once; the next
    // run waits its delay again.
    void ResetToBeginning();
    // Applies the factor (clamped to 0..1) through the method and curve.
    void Sample(float factor, bool isFinished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    template <class T>
    static T* Begin(SceneObject* go, float duration, float delay = 0.f);

    // --- lifecycle ---
    void Update() override;
    void FixedUpdate() override;
    // A disabled tween starts its next run afresh (its delay counts again).
    void OnDisable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    Tweener() = default;
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // Shared by Begin<T>: restarts this tweener as a fresh Once run.
    void Restart(float newDuration, float newDelay);
    void Step(float delta, float now);
    void Finish();
    // A new run begins (the next step records its start time).
    virtual void OnRunStart() {}
    void MarkNotStarted();
    // Logs once per tweener that its target is gone.
    void WarnTargetMissing(const char* what) const;

    float sign_ = 1.f; // +1 forward, -1 reverse
    float factor_ = 0.f;
    float startTime_ = 0.f;
    bool started_ = false;
    mutable bool warnedMissing_ = false;
};

template <class T>
T* Tweener::Begin(SceneObject* go, float duration, float delay) {
    if (!go) return nullptr;
    T* comp = nullptr;
    for (T* c : go->GetComponents<T>())
        if (c->tweenGroup == 0) { comp = c; break; }
    if (!comp) comp = go->AddComponent<T>();
    if (comp) comp->Restart(duration, delay);
    return comp;
}

} // namespace pf::ui
