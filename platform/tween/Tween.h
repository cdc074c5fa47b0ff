#pragma once
// Tweens: values driven from a start to an end over time, advanced once a
// frame by a hook on the current engine (installed with the first tween, once
// per engine, after Update in the routines phase).
//
// Decided:
// - A tween advances first in the frame after the one that created it, so a
//   tween made inside Update does not jump ahead by that frame's delta; a
//   tween made between frames starts in the next Step.
// - Start values are read when the delay has passed, not at creation, so a
//   tween appended after another starts from where the first left off.
// - The default ease is OutQuad (Ease.h); sequences, shakes and punches
//   default to Linear, since an overall ease would skew their inner timing.
// - Scaled time unless SetUpdate(true); the time scale at 0 holds them.
// - A target destroyed while its tween runs kills the tween with no callback
//   at all; one log line says so. A tween made on an already destroyed
//   target is returned killed.
// - OnStepComplete fires once per advance that finished one or more loops
//   (a big frame over many short loops does not call it many times).
// - Complete() on an infinite loop ends the current loop's cycle and kills.
// - Inside a sequence a tween with infinite loops plays one loop.
// - A callback that throws is logged; the tween goes on.
// - From() swaps the ends at once: the value jumps to the given end now
//   (before any delay) and the tween runs back to the value read at the
//   call. From(true) starts at the current value plus the given one.
// - SetRelative() reads the end as an offset from the start value, added
//   when the start is read (after the delay). It has no effect on a From()
//   tween, whose relativeness From(relative) settles.
// - Both are offered by the value tweens (To, ToAlpha, moves, local moves,
//   jumps, scales, FastBeyond360 rotations). On the others (sequences,
//   shakes, punches, quaternion rotations, which are relative by nature or
//   have no sum) and once a tween has started they change nothing and log
//   one line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/tween/Ease.h"

namespace pf::tween {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenCallback = std::function<void()>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings (chainable; meant before the tween starts) ---
    TweenPtr SetDelay(float seconds);
    TweenPtr SetEase(Ease ease);
    // With Back's overshoot, or Flash's flash count and period (Ease.h).
    TweenPtr SetEase(Ease ease, float overshoot, float period = kDefaultPeriod);
    // The curve is read over its own time span (first to last key), so a
    // curve from 0 to 0.75 s still spans the whole tween.
    TweenPtr SetEase(AnimationCurve curve);
    // loops < 0 plays for ever; 0 counts as 1.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetUpdate(bool unscaledTime);
    // Default true: a completed tween is killed. False keeps it for Restart.
    TweenPtr SetAutoKill(bool autoKill);
    // The object Kill(target) finds and whose death ends the tween.
    TweenPtr SetTarget(Object* target);
    TweenPtr OnStart(TweenCallback callback);
    TweenPtr OnUpdate(TweenCallback callback);
    TweenPtr OnStepComplete(TweenCallback callback);
    TweenPtr OnComplete(TweenCallback callback);
    TweenPtr OnKill(TweenCallback callback);
    // See the notes at the top.
    virtual TweenPtr From(bool relative = false);
    TweenPtr SetRelative(bool relative = true);
    bool IsRelative() const { return relative_; }
    bool IsFrom() const { return from_; }

    // --- control (no effect once killed) ---
    void Pause();
    void Play();
    // Back to the start (delay included) and playing.
    void Restart();
    // Back to the start values and paused.
    void Rewind();
    // Jumps to the end: end values, OnStepComplete, OnComplete; then killed
    // when auto-kill is on.
    void Complete();
    // Stops where it is (or completes first) and fires OnKill.
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // One loop's length, without the delay.
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    // Time played after the delay, over all loops.
    float Elapsed() const { return position_; }
    // For identity only.
    Object* Target() const { return target_.Raw(); }
    bool UsesUnscaledTime() const { return unscaled_; }

    // --- driven by the manager and by sequences ---
    // Advances by `dt` seconds; false once the tween is finished with.
    bool Advance(float dt);
    // Delay, then every loop; -1 for infinite loops.
    float FullDuration() const;
    // Whether the tween had a target that is gone now.
    bool TargetLost() const { return hasTarget_ && !target_; }
    bool InSequence() const { return inSequence_; }
    // Kill without any callback.
    void KillSilently();

protected:
    explicit Tween(float duration);
    // Reads start values; runs once, when the delay has passed.
    virtual void Startup() {}
    // Applies the eased progress of loop `loopIndex` (0-based).
    virtual void Apply(float eased, int loopIndex) = 0;
    // Sequences reset their children on Restart and Rewind.
    virtual void OnRewound() {}
    virtual Ease FallbackEase() const { return DefaultEase(); }
    // Called when playing moves into a new loop, before the new one applies.
    virtual void OnLoopChange(int /*fromLoop*/, int /*toLoop*/) {}
    // Whether Apply may touch the target.
    bool TargetUsable() const { return !hasTarget_ || static_cast<bool>(target_); }
    // Whether the start values were read (the delay has passed).
    bool Started() const { return startupDone_; }
    virtual bool SupportsRelative() const { return false; }
    void MarkFrom() { from_ = true; }
    void Fire(const TweenCallback& callback);
    LoopType GetLoopType() const { return loopType_; }

    float duration_;

private:
    friend class Sequence;
    void GotoPosition(float position);
    void GoToEnd();
    float EaseAt(float t) const;
    void ResetPlayState(bool play);
    int EffectiveLoops() const;

    float delay_ = 0;
    float delayElapsed_ = 0;
    float position_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    float overshoot_ = kDefaultOvershoot;
    float period_ = kDefaultPeriod;
    bool relative_ = false;
    bool from_ = false;
    std::optional<AnimationCurve> curve_;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool hasTarget_ = false;
    Ref<Object> target_;
    bool startupDone_ = false;
    bool startFired_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    int completedLoops_ = 0;
    int appliedLoop_ = -1;
    int loopsOverride_ = 0; // > 0 while Complete() ends an infinite loop
    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

// A value tween through a getter and a setter: the form widget alpha and
// colour tweens use, and the base of the transform tweens.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Progress 0..1 (beyond for overshooting eases) from start to end.
    using Mix = std::function<T(const T& start, const T& end, float eased)>;
    // The end value of loop n for incremental loops; null repeats.
    using Step = std::function<T(const T& start, const T& end, int loop)>;
    // `base` moved by `by`: what From(true) and SetRelative() add. Null
    // where the kind has no such sum.
    using Offset = std::function<T(const T& base, const T& by)>;

    Tweener(Getter getter, Setter setter, T end, float duration, Mix mix, Step step = nullptr,
            Offset offset = nullptr)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), start_(), end_(std::move(end)),
          mix_(std::move(mix)), step_(std::move(step)), offset_(std::move(offset)) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

    TweenPtr From(bool relative = false) override {
        if (!offset_ || Started() || IsFrom() || !IsActive()) return Tween::From(relative);
        T current = getter_();
        // The mix at full progress writes only what this kind drives (one
        // axis, the alpha), so the rest of the start is the current value.
        start_ = mix_(current, relative ? offset_(current, end_) : end_, 1.0f);
        end_ = current;
        MarkFrom();
        if (TargetUsable()) setter_(start_);
        return shared_from_this();
    }

protected:
    bool SupportsRelative() const override { return offset_ != nullptr; }
    void Startup() override {
        if (IsFrom()) return;
        start_ = getter_();
        if (IsRelative() && offset_) end_ = offset_(start_, end_);
    }
    void Apply(float eased, int loopIndex) override {
        if (!TargetUsable()) return;
        if (GetLoopType() == LoopType::Incremental && step_ && loopIndex > 0)
            setter_(mix_(step_(start_, end_, loopIndex - 1), step_(start_, end_, loopIndex), eased));
        else
            setter_(mix_(start_, end_, eased));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
    Mix mix_;
    Step step_;
    Offset offset_;
};

// Tweens, intervals and callbacks laid out on one timeline.
class Sequence final : public Tween {
public:
    // Use NewSequence(): the sequence must be owned by a shared pointer.
    Sequence();

    // After everything so far (the end of the timeline).
    SequencePtr Append(const TweenPtr& tween);
    // Starting with the last Append or Insert.
    SequencePtr Join(const TweenPtr& tween);
    SequencePtr Insert(float atSeconds, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback callback);
    SequencePtr InsertCallback(float atSeconds, TweenCallback callback);

protected:
    void Apply(float eased, int loopIndex) override;
    void OnRewound() override;
    Ease FallbackEase() const override { return Ease::Linear; }
    void OnLoopChange(int fromLoop, int toLoop) override;

private:
    struct Entry {
        float at;
        TweenPtr tween;      // null for a callback
        TweenCallback callback;
        bool touched = false;
    };
    void Add(float at, const TweenPtr& tween);
    void ApplyTime(float time);
    SequencePtr Self();

    std::vector<Entry> entries_;
    float lastStart_ = 0;
    float appliedTime_ = -1; // -1: nothing applied in this loop yet
};

// --- the manager ---

// Registers a tween to be advanced each frame (the factories do this).
TweenPtr Register(TweenPtr tween);

// Getter/setter tweens.
TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
TweenPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// Only the alpha of a colour moves.
TweenPtr ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);

SequencePtr NewSequence();

// Kills every tween whose target is `target`, completing each first when
// asked (end values and callbacks). Returns how many were killed.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
// Tweens of `target` that are still alive (sequences' children excluded).
int TweensOf(const Object* target);
int ActiveCount();

// The generator shakes draw from; seed it for repeatable shakes.
void SetRandomSeed(std::uint64_t seed);
// [0, 1) from that generator.
double NextRandom();

} // namespace pf::tween
