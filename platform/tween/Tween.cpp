/*
 * Runs all tweens from one shared list that is advanced once per frame through an engine phase
 * hook. For each listed tween, Advance checks the target and uses up the delay, then GotoPosition
 * turns the play position into a loop index and an eased progress, applies the value and fires the
 * callbacks. A Sequence is itself a tween: applying it moves its children to a point in time, so
 * children leave the shared list and are driven only by their sequence. Killing merely marks a
 * tween; a sweep removes it from the list later, and not while the frame pass is running.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/lib/Random.h"

namespace pf::tween {
namespace {

// Frame deltas are floats: ten 0.1 s frames must still reach 1 s.
bool Reached(float value, float goal) { return value + 1e-6f * std::max(1.0f, std::fabs(goal)) >= goal; }

struct Manager {
    struct Entry {
        TweenPtr tween;
        // Update passes over a tween in the frame it was registered, so a chain of setters can
        // finish before the first step.
        int createdFrame;
    };
    Engine* engine = nullptr;
    Engine::HookId hook = 0;
    std::vector<Entry> tweens;
    bool updating = false;
    Random random;

    void Sweep() {
        // Erasing during the pass would shift entries under Update's index. Update sweeps once
        // itself when the pass is over.
        if (updating) return;
        // A completed tween with auto-kill off is still active, so it stays listed and can be
        // restarted.
        std::erase_if(tweens, [](const Entry& e) { return !e.tween->IsActive() || e.tween->InSequence(); });
    }

    void Update() {
        updating = true;
        const int frame = Time::FrameCount();
        // Tweens registered by callbacks during this pass wait for next frame.
        for (std::size_t i = 0, n = tweens.size(); i < n; ++i) {
            if (tweens[i].createdFrame >= frame) continue;
            // A copy, not a reference: a callback may register a tween and make the vector
            // reallocate. It also keeps the tween alive while it advances.
            TweenPtr tween = tweens[i].tween;
            // Checked again at its turn, because the callback of an earlier tween may have killed
            // this one or put it in a sequence.
            if (!tween->IsActive() || tween->InSequence()) continue;
            tween->Advance(tween->UsesUnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
        updating = false;
        Sweep();
    }

    void Reset() {
        // The stored pointer is compared before it is used, since it may belong to an engine that
        // is no longer current.
        if (engine && Engine::Current() == engine) engine->RemovePhaseHook(hook);
        engine = nullptr;
        hook = 0;
        // Tweens are dropped without firing their kill callbacks. The random generator is left as
        // it is, so a seed outlives the reset.
        tweens.clear();
        updating = false;
    }

    void EnsureHooked() {
        static bool resetRegistered = false;
        if (!resetRegistered) {
            resetRegistered = true;
            // Engine teardown: no tween may keep setters into a dead tree,
            // and the next engine (perhaps at the same address) needs a hook.
            Engine::AddStaticResetHook([this] { Reset(); });
        }
        Engine* current = Engine::Current();
        // With no current engine the tween is still listed, but it does not move until a later
        // Register finds an engine to hook.
        if (!current || current == engine) return;
        engine = current;
        hook = current->AddPhaseHook(FramePhase::Routines, [this] { Update(); });
    }
};

Manager& M() {
    static Manager manager;
    return manager;
}

float Lerp(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vector2 Lerp2(const Vector2& a, const Vector2& b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Lerp3(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
// The channels are not clamped, so an overshooting ease can pass values outside 0..1 to the
// setter.
Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
T Sum(const T& base, const T& by) {
    return base + by;
}
Color SumColor(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
T StepBy(const T& start, const T& end, int loop) {
    // With start 1 and end 3, loop 2 gives 7: three whole moves from the start.
    return start + (end - start) * static_cast<float>(loop + 1);
}

} // namespace

// ---------------------------------------------------------------- Tween

Tween::Tween(float duration) : duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f) {}
Tween::~Tween() = default;

// A sequence reads the delay when the tween is added to work out its own length, so set delay and
// loops before adding it. Negative and non-finite delays count as 0.
TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return shared_from_this();
}
TweenPtr Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, kDefaultPeriod); }
TweenPtr Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    // EaseAt prefers a curve over the ease, so an earlier curve has to go or this call would have
    // no effect.
    curve_.reset();
    return shared_from_this();
}
TweenPtr Tween::From(bool) {
    if (!killed_) Log("tween: From() ignored: this tween has no value to start from, has started or is a From already");
    return shared_from_this();
}
TweenPtr Tween::SetRelative(bool relative) {
    if (!SupportsRelative() || startupDone_) {
        if (relative) Log("tween: SetRelative() ignored: this tween has no relative form or has started");
        return shared_from_this();
    }
    relative_ = relative;
    return shared_from_this();
}
TweenPtr Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 counts as one loop.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}
TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}
TweenPtr Tween::SetTarget(Object* target) {
    hasTarget_ = target != nullptr;
    target_ = Ref<Object>(target);
    return shared_from_this();
}
TweenPtr Tween::OnStart(TweenCallback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

void Tween::Fire(const TweenCallback& callback) {
    if (!callback) return;
    TweenCallback copy = callback; // the callback may replace itself
    // An exception is logged and goes no further, so one failing callback does not stop the frame
    // pass for the other tweens. Callers must test killed_ afterwards, because the callback may
    // have killed this tween.
    try {
        copy();
    } catch (...) {
        LogException(std::current_exception());
    }
}

// The override is set only while GoToEnd runs. An endless tween inside a sequence counts as one
// loop, since the sequence needs a finite length.
int Tween::EffectiveLoops() const {
    if (loopsOverride_ > 0) return loopsOverride_;
    if (inSequence_ && loops_ < 0) return 1;
    return loops_;
}

float Tween::FullDuration() const {
    int loops = EffectiveLoops();
    // -1 marks an endless tween. Otherwise a delay of 0.5 and three loops of 2 s give 6.5; the
    // delay is counted once, not per loop.
    if (loops < 0) return -1;
    return delay_ + duration_ * static_cast<float>(loops);
}

float Tween::EaseAt(float t) const {
    if (curve_) {
        const auto& keys = curve_->Keys();
        if (keys.empty()) return t;
        float first = keys.front().time, last = keys.back().time;
        // Progress is stretched over the curve's own time range: with keys from 0 to 2, progress
        // 0.5 reads the curve at time 1. A curve without keys acts as linear.
        return curve_->Evaluate(first + t * (last - first));
    }
    return Evaluate(ease_ == Ease::Unset ? FallbackEase() : ease_, t, overshoot_, period_);
}

void Tween::GotoPosition(float position) {
    if (killed_) return;
    if (!startupDone_) {
        // Set before the call, so a getter or callback that comes back into this method does not
        // start the tween twice.
        startupDone_ = true;
        Startup();
    }
    if (!startFired_) {
        startFired_ = true;
        Fire(onStart_);
        if (killed_) return;
    }
    const int loops = EffectiveLoops();
    const bool infinite = loops < 0;
    int loopIndex = 0;
    float t = 1;
    bool done = false;
    if (!std::isfinite(position) || position < 0) position = std::isnan(position) || position < 0 ? 0 : position;
    if (duration_ <= 0) {
        // Nothing to play through: one advance ends every loop at once.
        loopIndex = infinite ? 0 : loops - 1;
        position = 0;
        done = true;
    } else if (!infinite && Reached(position, duration_ * static_cast<float>(loops))) {
        // t keeps its initial 1, so the final moment belongs to the end of the last loop and not
        // to the start of another. Three loops of 1 s at position 3 give loop index 2 and progress
        // 1.
        position = duration_ * static_cast<float>(loops);
        loopIndex = loops - 1;
        done = true;
    } else {
        double index = std::floor(static_cast<double>(position) / duration_);
        // The cap leaves room for the increment below. With a duration of 2, position 5 gives loop
        // 2 and progress 0.5.
        loopIndex = static_cast<int>(std::min<double>(index, INT_MAX - 1));
        t = static_cast<float>((position - static_cast<double>(loopIndex) * duration_) / duration_);
        if (t >= 1 - 1e-6f) { // the float rounding of a loop boundary
            ++loopIndex;
            t = 0;
        }
    }
    // Odd yoyo loops run backwards, so a yoyo with two loops finishes on its start value.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    // Called before the new value is applied, so a sequence can bring the old loop to its edge
    // first. -1 means nothing has been applied since the start or the last rewind.
    if (appliedLoop_ >= 0 && loopIndex != appliedLoop_) OnLoopChange(appliedLoop_, loopIndex);
    appliedLoop_ = loopIndex;
    position_ = position;
    Apply(EaseAt(t), loopIndex);

    const int completed = done ? (infinite ? loopIndex + 1 : loops) : loopIndex;
    // The step callback fires at most once per call, even if a long frame passes several loops.
    // Moving backwards lowers the count without firing it.
    const bool stepDone = completed > completedLoops_;
    completedLoops_ = completed;
    Fire(onUpdate_);
    if (killed_) return;
    if (stepDone) {
        Fire(onStepComplete_);
        if (killed_) return;
    }
    // A sequence keeps positioning children that have already finished, and this stops their
    // completion callback from firing again each time.
    const bool wasComplete = complete_;
    complete_ = done;
    if (done && !wasComplete) {
        Fire(onComplete_);
        if (killed_) return;
        // Children are spared because a loop or rewind of their sequence plays them again.
        if (autoKill_ && !inSequence_) {
            killed_ = true;
            Fire(onKill_);
        }
    }
}

bool Tween::Advance(float dt) {
    if (killed_) return false;
    if (TargetLost()) {
        Log("tween: its target was destroyed; the tween was killed");
        // The kill callback does not fire when the target is lost.
        KillSilently();
        return false;
    }
    // The result tells whether the tween is still alive, so paused and completed tweens return
    // true.
    if (!playing_ || complete_) return true;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (!Reached(delayElapsed_, delay_)) return true;
        // What is left of the frame after the delay goes into the tween. With a delay of 0.5, 0.45
        // elapsed and a frame of 0.1, it starts at 0.05.
        dt = std::max(0.0f, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    GotoPosition(startupDone_ ? position_ + dt : dt);
    return !killed_;
}

void Tween::GoToEnd() {
    delayElapsed_ = delay_;
    // An endless tween has no last loop, so the current one is made the last: in loop index 3 the
    // override is 4. It is cleared afterwards, so a restarted tween is endless again.
    if (EffectiveLoops() < 0) loopsOverride_ = std::max(appliedLoop_, 0) + 1;
    GotoPosition(std::numeric_limits<float>::max());
    loopsOverride_ = 0;
}

void Tween::ResetPlayState(bool play) {
    delayElapsed_ = 0;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = play;
    appliedLoop_ = -1;
    OnRewound();
    // startupDone_ stays true, so the start value is not captured again; the tween goes back to
    // the one it had. A tween that never started has nothing to restore.
    if (startupDone_) Apply(EaseAt(0), 0);
}

void Tween::Pause() { playing_ = false; }
void Tween::Play() { playing_ = true; }

void Tween::Restart() {
    // A sequence child cannot be played, completed or killed on its own; its sequence sets its
    // position.
    if (killed_ || inSequence_) return;
    ResetPlayState(true);
}

void Tween::Rewind() {
    if (killed_ || inSequence_) return;
    ResetPlayState(false);
}

void Tween::Complete() {
    if (killed_ || inSequence_ || complete_) return;
    GoToEnd();
}

void Tween::Kill(bool complete) {
    if (killed_ || inSequence_) return;
    if (complete) {
        Complete();
        // Completing with auto-kill on has already killed the tween and fired its kill callback,
        // so stop here or it would fire twice.
        if (killed_) return;
    }
    killed_ = true;
    Fire(onKill_);
    // Kept last, because the sweep may release the last shared pointer to this tween.
    M().Sweep();
}

void Tween::KillSilently() { killed_ = true; }

// ---------------------------------------------------------------- Sequence

Sequence::Sequence() : Tween(0) {}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

void Sequence::Add(float at, const TweenPtr& tween) {
    if (!tween) throw ArgumentNullException("Sequence: tween is null");
    if (tween.get() == this) throw ArgumentException("Sequence: a sequence cannot hold itself");
    if (tween->inSequence_) throw InvalidOperationException("Sequence: the tween already belongs to a sequence");
    if (!tween->IsActive()) throw InvalidOperationException("Sequence: the tween was killed");
    // A started tween has already fixed its start value, while a child must take its own when the
    // sequence reaches it.
    if (tween->startupDone_) throw InvalidOperationException("Sequence: the tween has already started");
    if (!std::isfinite(at) || at < 0) at = 0;
    // Must come before the sweep, which drops the tween from the shared list because of this flag,
    // and before FullDuration, which then counts an endless child as one loop.
    tween->inSequence_ = true;
    M().Sweep();
    entries_.push_back({at, tween, nullptr});
    // Join uses this start time. Appending 1 s, then 2 s, then joining 3 s starts the last at 1
    // and makes the sequence 4 s long. Callbacks do not change it.
    lastStart_ = at;
    duration_ = std::max(duration_, at + tween->FullDuration());
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    Add(duration_, tween);
    return Self();
}
SequencePtr Sequence::Join(const TweenPtr& tween) {
    Add(lastStart_, tween);
    return Self();
}
SequencePtr Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    Add(atSeconds, tween);
    return Self();
}
SequencePtr Sequence::AppendInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) duration_ += seconds;
    return Self();
}
SequencePtr Sequence::AppendCallback(TweenCallback callback) { return InsertCallback(duration_, std::move(callback)); }
SequencePtr Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
    if (!std::isfinite(atSeconds) || atSeconds < 0) atSeconds = 0;
    // An entry without a tween is a callback. It can lengthen the sequence but takes up no time of
    // its own.
    entries_.push_back({atSeconds, nullptr, std::move(callback)});
    duration_ = std::max(duration_, atSeconds);
    return Self();
}

void Sequence::ApplyTime(float time) {
    // A negative previous time means nothing has been applied yet. Entries are visited in the
    // order they were added, not by time, so of two children writing the same property the
    // later-added one wins.
    const float previous = appliedTime_;
    appliedTime_ = time;
    // Entries may add nothing to the list while running, but a callback may
    // kill the sequence: stop then.
    for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
        Entry& e = entries_[i];
        if (!e.tween) {
            // Each window leaves out the time already applied and includes the new one. A callback
            // at 2 fires on the step from 1 to 2 but not on the step from 2 to 3. The first step
            // also takes in callbacks at 0.
            bool crossed = previous < 0 ? e.at <= time
                           : time > previous ? (previous < e.at && e.at <= time)
                                              : (time <= e.at && e.at < previous);
            if (crossed) Fire(e.callback);
            continue;
        }
        Tween& child = *e.tween;
        float local = time - e.at;
        if (local < child.delay_) {
            // Time has moved back before the child's start, so it is put back on its start value
            // once. Clearing the flag keeps later steps from repeating this.
            if (e.touched && child.startupDone_) {
                child.ResetPlayState(true);
                e.touched = false;
            }
            continue;
        }
        e.touched = true;
        // The sequence has already counted the child's delay in its own time, so it is marked as
        // spent. A child at 2 with a delay of 0.5 begins to move at 2.5.
        child.delayElapsed_ = child.delay_;
        child.GotoPosition(local - child.delay_);
    }
}

// The sequence's own ease bends the time of all its children together: an eased 0.5 of a 4 s
// sequence places them at 2 s.
void Sequence::Apply(float eased, int /*loopIndex*/) { ApplyTime(eased * duration_); }

void Sequence::OnLoopChange(int fromLoop, int /*toLoop*/) {
    bool backwards = GetLoopType() == LoopType::Yoyo && fromLoop % 2 == 1;
    // Finishes the loop being left at its edge, so children and callbacks near the end are not
    // skipped when a frame jumps over it. A backward yoyo loop ends at 0.
    ApplyTime(backwards ? 0.0f : duration_);
    if (GetLoopType() != LoopType::Yoyo) {
        // A restarted loop plays its children and callbacks from the top.
        for (Entry& e : entries_)
            if (e.tween && e.touched) {
                e.tween->ResetPlayState(true);
                e.touched = false;
            }
        // Lets callbacks at time 0 fire again in the new loop. A yoyo skips this, as it carries on
        // from the edge it has just reached.
        appliedTime_ = -1;
    }
}

void Sequence::OnRewound() {
    // Undone in reverse order: if two children drive the same property, the earlier one restores
    // its start value last, and that value remains.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->tween && it->touched) {
            it->tween->ResetPlayState(true);
            it->touched = false;
        }
    appliedTime_ = -1;
}

// ---------------------------------------------------------------- manager

TweenPtr Register(TweenPtr tween) {
    if (!tween) throw ArgumentNullException("tween: Register of a null tween");
    Manager& m = M();
    m.EnsureHooked();
    if (tween->TargetLost()) {
        Log("tween: made on a destroyed target; it was killed");
        // The caller still gets a usable pointer, so chained setters work, but the tween is not
        // listed and does not run.
        tween->KillSilently();
        return tween;
    }
    m.tweens.push_back({tween, Time::FrameCount()});
    return tween;
}

TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Register(std::make_shared<Tweener<float>>(std::move(getter), std::move(setter), end, duration, Lerp,
                                                     StepBy<float>, Sum<float>));
}
TweenPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Register(std::make_shared<Tweener<Vector2>>(std::move(getter), std::move(setter), end, duration, Lerp2,
                                                       StepBy<Vector2>, Sum<Vector2>));
}
TweenPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Register(std::make_shared<Tweener<Vector3>>(std::move(getter), std::move(setter), end, duration, Lerp3,
                                                       StepBy<Vector3>, Sum<Vector3>));
}
TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Register(std::make_shared<Tweener<Color>>(std::move(getter), std::move(setter), end, duration, LerpColor,
                                                     nullptr, SumColor));
}
TweenPtr ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
    // The getter is moved into the Tweener below, so the mix needs its own copy. Reading the
    // colour at each step keeps red, green and blue changes made elsewhere while only alpha is
    // driven.
    auto get = getter;
    auto mix = [get](const Color& start, const Color& end, float t) {
        Color now = get();
        now.a = start.a + (end.a - start.a) * t;
        return now;
    };
    auto alphaSum = [](const Color& base, const Color& by) {
        Color out = base;
        out.a = base.a + by.a;
        return out;
    };
    auto tween = std::make_shared<Tweener<Color>>(std::move(getter), std::move(setter), Color{0, 0, 0, endAlpha},
                                                  duration, mix, nullptr, alphaSum);
    return Register(tween);
}

SequencePtr NewSequence() {
    // Registered while still empty. It is first advanced in a later frame, which leaves the rest
    // of this one to fill it.
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

int Kill(const Object* target, bool complete) {
    if (!target) return 0;
    Manager& m = M();
    // Gathered first, because each kill sweeps the shared list and callbacks may add to it, which
    // would break a loop running over it.
    std::vector<TweenPtr> hits;
    for (const auto& e : m.tweens)
        if (e.tween->IsActive() && !e.tween->InSequence() && e.tween->Target() == target) hits.push_back(e.tween);
    for (const auto& t : hits) t->Kill(complete);
    // Still needed: a tween that auto-kills on completion returns from its Kill before reaching
    // the sweep there.
    m.Sweep();
    return static_cast<int>(hits.size());
}

int KillAll(bool complete) {
    Manager& m = M();
    std::vector<TweenPtr> hits;
    for (const auto& e : m.tweens)
        if (e.tween->IsActive() && !e.tween->InSequence()) hits.push_back(e.tween);
    for (const auto& t : hits) t->Kill(complete);
    m.Sweep();
    return static_cast<int>(hits.size());
}

int TweensOf(const Object* target) {
    int n = 0;
    // The null check keeps a null target from matching tweens that have no target.
    for (const auto& e : M().tweens)
        if (e.tween->IsActive() && !e.tween->InSequence() && target && e.tween->Target() == target) ++n;
    return n;
}

// Paused tweens count too, as do completed ones with auto-kill off. A sequence counts as one,
// whatever it holds.
int ActiveCount() {
    int n = 0;
    for (const auto& e : M().tweens)
        if (e.tween->IsActive() && !e.tween->InSequence()) ++n;
    return n;
}

// One generator serves every caller of NextRandom, so a repeatable result needs the same calls in
// the same order after seeding.
void SetRandomSeed(std::uint64_t seed) { M().random = Random(seed); }
double NextRandom() { return M().random.NextDouble(); }

} // namespace pf::tween
