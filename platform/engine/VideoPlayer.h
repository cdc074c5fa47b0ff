#pragma once
// Video playback without decoding: a clip is its length and frame facts,
// and the player runs a clock over it.
//
// Decided:
// - Prepare() completes in the first Update of a later frame than the call
//   (prepared "a frame later"); prepareCompleted is raised then. Play()
//   prepares when needed, reads as playing at once, and its clock starts
//   once prepared (started is raised then).
// - Time runs on unscaled time by default (the default follows the audio
//   clock, which a time scale does not slow); GameTime follows
//   scaled time. Both times playbackSpeed.
// - Reaching the length raises loopPointReached; a looping player wraps and
//   plays on, another stops at the end (time stays at the length, playing
//   false, still prepared).
// - The length comes from the clip; a URL source has no length until one
//   is given with SetUrlLength, and without one it plays until stopped.
// - Stop() sets time 0 and drops the preparation.
// - Preparing with no clip (clip source) or an empty URL raises
//   errorReceived with the reason and logs it; nothing is prepared.
// - With playOnAwake (the default) the player starts when enabled, if it
//   has a source.
// - In API-only mode the player owns the picture's texture: a render texture
//   of the clip's size, made when a preparation completes and kept (resized
//   for another clip) until the player is destroyed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/lib/Event.h"

namespace pf {

class RenderTexture;

class VideoClip : public Asset {
public:
    VideoClip(std::string name, double length, double frameRate = 30.0, int width = 1920, int height = 1080);
    static VideoClip* Create(std::string name, double length, double frameRate = 30.0, int width = 1920,
                             int height = 1080);

    double Length() const { return length_; }
    double FrameRate() const { return frameRate_; }
    unsigned long long FrameCount() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    double length_;
    double frameRate_;
    int width_;
    int height_;
};

// Numbered as game code expects.
enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoTimeUpdateMode { DSPTime = 0, GameTime = 1, UnscaledGameTime = 2 };
// How the picture fills its target; headless, only kept.
enum class VideoAspectRatio {
    NoScaling = 0,
    FitVertically = 1,
    FitInside = 2,
    FitOutside = 3,
    FitHorizontally = 4,
    Stretch = 5
};

class VideoPlayer : public Behaviour {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);

    VideoSource Source() const { return source_; }
    void SetSource(VideoSource source) { source_ = source; }
    VideoClip* Clip() const { return clip_.Get(); }
    void SetClip(VideoClip* clip);
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    void SetUrlLength(double seconds) { urlLength_ = seconds; }

    VideoRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    RenderTexture* TargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);
    // The picture's texture: the target texture in render-texture mode, the
    // player's own once prepared in API-only mode, else none.
    RenderTexture* Texture() const;
    ::pf::VideoAspectRatio AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(::pf::VideoAspectRatio ratio) { aspectRatio_ = ratio; }
    VideoAudioOutputMode AudioOutputMode() const { return audioOutputMode_; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { audioOutputMode_ = mode; }
    VideoTimeUpdateMode TimeUpdateMode() const { return timeUpdateMode_; }
    void SetTimeUpdateMode(VideoTimeUpdateMode mode) { timeUpdateMode_ = mode; }

    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool IsLooping() const { return looping_; }
    void SetIsLooping(bool loop) { looping_ = loop; }
    float PlaybackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float speed) { playbackSpeed_ = speed; }
    bool WaitForFirstFrame() const { return waitForFirstFrame_; }
    void SetWaitForFirstFrame(bool wait) { waitForFirstFrame_ = wait; }
    bool SkipOnDrop() const { return skipOnDrop_; }
    void SetSkipOnDrop(bool skip) { skipOnDrop_ = skip; }

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    double Time() const { return time_; }
    // Clamped to 0..length (when known).
    void SetTime(double seconds);
    long long Frame() const;
    double Length() const;
    unsigned long long FrameCount() const;

    Event<VideoPlayer*>& prepareCompleted() { return prepareCompleted_; }
    Event<VideoPlayer*>& started() { return started_; }
    Event<VideoPlayer*>& loopPointReached() { return loopPointReached_; }
    Event<VideoPlayer*, const std::string&>& errorReceived() { return errorReceived_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HasSource() const;
    bool StartPreparing();
    void MakeApiTexture();

    VideoSource source_ = VideoSource::VideoClip;
    Ref<VideoClip> clip_;
    std::string url_;
    double urlLength_ = 0.0;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    Ref<RenderTexture> targetTexture_;
    Ref<RenderTexture> apiTexture_;
    ::pf::VideoAspectRatio aspectRatio_ = ::pf::VideoAspectRatio::FitHorizontally;
    VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
    VideoTimeUpdateMode timeUpdateMode_ = VideoTimeUpdateMode::DSPTime;
    bool playOnAwake_ = true;
    bool looping_ = false;
    float playbackSpeed_ = 1.f;
    bool waitForFirstFrame_ = true;
    bool skipOnDrop_ = true;

    bool preparing_ = false;
    int prepareFrame_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startedRaised_ = false;
    double time_ = 0.0;

    Event<VideoPlayer*> prepareCompleted_;
    Event<VideoPlayer*> started_;
    Event<VideoPlayer*> loopPointReached_;
    Event<VideoPlayer*, const std::string&> errorReceived_;
};

void RegisterVideoPlayerTypes();

} // namespace pf
