#pragma once
// Closes and opens the rig's eyes on a timer, over scaled time (a paused
// game keeps its eyes where they are).
//
// Decided:
// - The cycle: open for an interval, closing over 0.1 s (value 1 -> 0),
//   closed for 0.05 s, opening over 0.15 s (0 -> 1), then a new interval.
// - Each interval is drawn uniformly from [0.5, 2 x mean) seconds with
//   mean 3 s by default; SetSeed makes the sequence repeatable. A mean
//   below 0.5 s or not finite is ArgumentException.
// - The value goes to every eye parameter through the rig, so it is
//   clamped by each parameter's range; missing parameters are skipped
//   silently (rigs without eyes still carry the component).
// - Without a RigModel on the object the component does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/lib/Random.h"

namespace pf::rig {

enum class BlinkPhase { Open = 0, Closing = 1, Closed = 2, Opening = 3 };

class EyeBlink : public Behaviour {
public:
    static constexpr float kClosing = 0.1f;
    static constexpr float kClosed = 0.05f;
    static constexpr float kOpening = 0.15f;
    static constexpr float kShortestInterval = 0.5f;

    EyeBlink();
    EyeBlink(const EyeBlink& other);

    const std::vector<std::string>& ParameterIds() const { return ids_; }
    void SetParameterIds(std::vector<std::string> ids) { ids_ = std::move(ids); }
    float MeanInterval() const { return mean_; }
    void SetMeanInterval(float seconds);
    // Restarts the interval sequence from this seed, with the eyes open.
    void SetSeed(std::uint64_t seed);

    BlinkPhase Phase() const { return phase_; }
    // Seconds left in the current open interval.
    float TimeToNextBlink() const { return phase_ == BlinkPhase::Open ? remaining_ : 0.f; }
    float EyeValue() const { return value_; }

    // Opens the eyes at once (a closing or closed blink ends), leaving the
    // time to the next blink as it was.
    void OpenEyes();
    // Advances by `deltaTime` seconds, as the frame does with scaled time.
    void Advance(float deltaTime);
    void Update() override;

private:
    float NextInterval();
    void Apply();
    std::vector<std::string> ids_{"ParamEyeLOpen", "ParamEyeROpen"};
    float mean_ = 3.f;
    Random random_;
    BlinkPhase phase_ = BlinkPhase::Open;
    float remaining_ = 0.f;
    float value_ = 1.f;
};

} // namespace pf::rig
