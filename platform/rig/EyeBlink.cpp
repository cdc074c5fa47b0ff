/*
 * Runs a blink clock and writes the resulting eye openness to the rig. Update passes frame time to
 * Advance, which counts remaining_ down, moves phase_ on when it runs out and derives value_ from
 * the two. Apply then pushes value_ to the listed parameters. Each open interval takes one draw
 * from random_, so the number of draws so far decides the next one.
 */
#include "platform/rig/EyeBlink.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/rig/RigModel.h"

namespace pf::rig {

EyeBlink::EyeBlink() { remaining_ = NextInterval(); }

// Phase and value are not copied: the copy starts with open eyes and draws its own interval from
// the copied generator state.
EyeBlink::EyeBlink(const EyeBlink& other)
    : Behaviour(other), ids_(other.ids_), mean_(other.mean_), random_(other.random_) {
    remaining_ = NextInterval();
}

void EyeBlink::SetMeanInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < kShortestInterval)
        throw ArgumentException("eye blink mean interval must be a finite number of at least 0.5 s");
    mean_ = seconds;
}

void EyeBlink::SetSeed(std::uint64_t seed) {
    // Reseed before NextInterval, or the first interval would still come from the old sequence.
    random_ = Random(seed);
    phase_ = BlinkPhase::Open;
    value_ = 1.f;
    remaining_ = NextInterval();
    Apply();
}

float EyeBlink::NextInterval() {
    return kShortestInterval + static_cast<float>(random_.NextDouble()) * (2.f * mean_ - kShortestInterval);
}

void EyeBlink::Advance(float deltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(deltaTime > 0.f)) return;
    float left = deltaTime;
    // A long frame may cross several phases; each takes its share in turn so
    // the value lands where the clock says.
    for (int guard = 0; left > 0.f && guard < 64; ++guard) {
        if (left < remaining_) {
            remaining_ -= left;
            left = 0.f;
            break;
        }
        // With 0.05 s left open, a 0.08 s step carries 0.03 s into Closing, leaving 0.07 s there
        // and a value of 0.7.
        left -= remaining_;
        switch (phase_) {
        case BlinkPhase::Open: phase_ = BlinkPhase::Closing; remaining_ = kClosing; break;
        case BlinkPhase::Closing: phase_ = BlinkPhase::Closed; remaining_ = kClosed; break;
        case BlinkPhase::Closed: phase_ = BlinkPhase::Opening; remaining_ = kOpening; break;
        case BlinkPhase::Opening: phase_ = BlinkPhase::Open; remaining_ = NextInterval(); break;
        }
    }
    switch (phase_) {
    case BlinkPhase::Open: value_ = 1.f; break;
    case BlinkPhase::Closing: value_ = remaining_ / kClosing; break;
    case BlinkPhase::Closed: value_ = 0.f; break;
    case BlinkPhase::Opening: value_ = 1.f - remaining_ / kOpening; break;
    }
    Apply();
}

void EyeBlink::Apply() {
    if (!gameObject()) return;
    RigModel* model = GetComponent<RigModel>();
    if (!model) return;
    for (const auto& id : ids_)
        if (model->FindParameter(id)) model->SetParameterValue(id, value_);
}

void EyeBlink::OpenEyes() {
    if (phase_ != BlinkPhase::Open) {
        phase_ = BlinkPhase::Open;
        remaining_ = NextInterval();
    }
    value_ = 1.f;
    Apply();
}

void EyeBlink::Update() { Advance(Time::DeltaTime()); }

} // namespace pf::rig
