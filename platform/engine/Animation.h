#pragma once
// The legacy clip player: named clips, one playing at a time.
//
// Decided:
// - Play() plays the default clip, Play(name) a named one, always from the
//   start; they return false (and change nothing) when there is no such
//   clip. CrossFade plays at once: nothing blends headless.
// - A clip that does not loop stops at its end (its last pose applied, the
//   events at its end fired); IsPlaying() is then false.
// - With PlayAutomatically (the default) the default clip starts each time
//   the component is enabled.
// - Clips advance by scaled time x Speed() in Update; the events and curves
//   work as in AnimatorController.h.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Component.h"

namespace pf {

class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);

    AnimationClip* Clip() const { return clip_.Get(); }
    // Also adds the clip under its own name when it is not listed.
    void SetClip(AnimationClip* clip);
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    // Default follows each clip's own loop flag; Loop forces looping, Once
    // and Clamp force stopping at the end.
    ::pf::WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(::pf::WrapMode mode) { wrapMode_ = mode; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void AddClip(AnimationClip* clip, std::string name);
    void RemoveClip(std::string_view name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && playingName_ == name; }
    // Seconds into the playing (or last played) clip.
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds) { time_ = seconds; }

    void OnEnable() override;
    void Update() override;

private:
    bool Loops(const AnimationClip& clip) const;
    bool StartClip(AnimationClip* clip, std::string name);

    Ref<AnimationClip> clip_;
    std::vector<std::pair<std::string, Ref<AnimationClip>>> clips_;
    bool playAutomatically_ = true;
    ::pf::WrapMode wrapMode_ = ::pf::WrapMode::Default;
    float speed_ = 1.f;
    Ref<AnimationClip> playingClip_;
    std::string playingName_;
    double time_ = 0.0;
    bool playing_ = false;
    bool fresh_ = false;
    std::uint64_t generation_ = 0;
};

void RegisterAnimationTypes();

} // namespace pf
