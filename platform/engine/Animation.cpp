/*
 * Plays one named clip at a time on a scene object, firing its events and applying its curves once
 * per Update. The Play overloads end in StartClip, which resets the time and marks the playback as
 * new; Update then moves time_ forward, fires the events passed on the way and samples the pose.
 * Event handlers run inside Update and may start another clip or destroy the component, so
 * generation_ and the self and object references tell Update whether its playback is still the
 * current one.
 */
#include "platform/engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace pf {

// Playback state is not copied: a copy begins stopped, with its time at 0, whatever the source was
// playing.
Animation::Animation(const Animation& other)
    : Behaviour(other), clip_(other.clip_), clips_(other.clips_), playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_), speed_(other.speed_) {}

void Animation::SetClip(AnimationClip* clip) {
    clip_ = clip;
    // When the name is already listed, that entry stays, so GetClip may return a different clip
    // from the default one.
    if (clip && !GetClip(clip->Name())) clips_.emplace_back(clip->Name(), clip);
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (!clip) return;
    for (auto& entry : clips_)
        if (entry.first == name) {
            entry.second = clip;
            return;
        }
    clips_.emplace_back(std::move(name), clip);
}

void Animation::RemoveClip(std::string_view name) {
    clips_.erase(std::remove_if(clips_.begin(), clips_.end(), [&](const auto& e) { return e.first == name; }),
                 clips_.end());
    if (playing_ && playingName_ == name) playing_ = false;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& entry : clips_)
        if (entry.first == name) return entry.second.Get();
    return nullptr;
}

bool Animation::Loops(const AnimationClip& clip) const {
    // PingPong counts as looping here, and Update wraps it back to the start like Loop; it does
    // not play in reverse.
    if (wrapMode_ == ::pf::WrapMode::Loop || wrapMode_ == ::pf::WrapMode::PingPong) return true;
    if (wrapMode_ == ::pf::WrapMode::Default) return clip.IsLooping();
    return false;
}

bool Animation::StartClip(AnimationClip* clip, std::string name) {
    // A null clip leaves the current playback running untouched.
    if (!clip) return false;
    playingClip_ = clip;
    playingName_ = std::move(name);
    time_ = 0.0;
    playing_ = true;
    fresh_ = true;
    ++generation_;
    return true;
}

bool Animation::Play() {
    AnimationClip* clip = clip_.Get();
    return clip && StartClip(clip, clip->Name());
}

bool Animation::Play(std::string_view name) { return StartClip(GetClip(name), std::string(name)); }

bool Animation::CrossFade(std::string_view name, float) { return Play(name); }

void Animation::Stop() {
    playing_ = false;
    time_ = 0.0;
}

void Animation::Stop(std::string_view name) {
    if (playingName_ == name) Stop();
}

void Animation::Rewind() {
    time_ = 0.0;
    fresh_ = true;
}

void Animation::OnEnable() {
    if (playAutomatically_ && clip_) Play();
}

void Animation::Update() {
    AnimationClip* clip = playingClip_.Get();
    SceneObject* owner = gameObject();
    if (!playing_ || !clip || !owner) return;
    Ref<AnimationClip> hold(clip);
    double from = time_;
    double to = from + static_cast<double>(Time::DeltaTime()) * speed_;
    bool loops = Loops(*clip);
    // The clip's own end is the last time played: at 1.9 s of a 2 s clip, a 0.3 s step gives 2.2,
    // which is cut to 2.0 so that the final pose is exact.
    bool ends = !loops && clip->Length() >= 0.f && to >= clip->Length();
    if (ends) to = clip->Length();
    bool fresh = fresh_;
    // Flag and time are stored before the events fire, so a handler reads the new time and a
    // Rewind it makes is not overwritten by these two lines.
    fresh_ = false;
    time_ = to;
    Ref<Animation> self(this);
    Ref<SceneObject> object(owner);
    // A handler that calls Play raises generation_, which makes valid() false; the old clip's pose
    // is then not applied over the new playback.
    std::uint64_t generation = generation_;
    auto valid = [&] { return self && object && generation_ == generation; };
    if (loops && !clip->IsLooping()) {
        // A clip forced to loop wraps here, so its events repeat each cycle.
        double length = clip->Length();
        if (length > 0.0) {
            // With a 2 s clip, from 1.75 and to 2.25, start is 1.75 and end 2.25. The loop fires
            // 1.75..2, the call after it fires 0..0.25 as a fresh start, and time_ becomes 0.25.
            double start = from - std::floor(from / length) * length;
            double end = start + (to - from);
            // Events of at most 16 cycles per frame, as the animator fires them.
            for (int cycles = 0; end > length && valid() && cycles < 16; ++cycles) {
                detail::FireClipEvents(*owner, *clip, start, length, fresh, valid);
                fresh = true;
                start = 0.0;
                end -= length;
            }
            if (end > length) end = std::fmod(end, length);
            if (valid()) detail::FireClipEvents(*owner, *clip, start, end, fresh, valid);
            time_ = end;
        }
    } else {
        detail::FireClipEvents(*owner, *clip, from, to, fresh, valid);
    }
    if (!valid()) return;
    // A clip forced to loop is sampled at its wrapped time; one that loops by its own flag is
    // given the unwrapped time.
    detail::ApplySamples(*owner, detail::EvaluateClip(*clip, loops && !clip->IsLooping() ? time_ : to));
    if (ends && valid()) playing_ = false;
}

void RegisterAnimationTypes() { TypeRegistry::Register<Animation, Behaviour>("pf.Animation").DisallowMultiple(); }

} // namespace pf
