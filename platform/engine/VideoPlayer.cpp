/*
 * Runs a playback clock over a clip or URL in place of decoded pictures. Play, Prepare and an
 * effective Pause go through StartPreparing, which notes the current frame; Update turns that into
 * the prepared state on a later frame, then advances time_ and raises the playback events. Stop
 * clears the playback state, and disabling the player or replacing the source in use goes through
 * it. HasSource and Length let the rest work without caring which kind of source is active.
 */
#include "platform/engine/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Exceptions.h"

namespace pf {

VideoClip::VideoClip(std::string name, double length, double frameRate, int width, int height)
    : Asset(std::move(name)), length_(length), frameRate_(frameRate), width_(width), height_(height) {
    // NaN compares false with everything, so the sign test alone would let it through. A length of
    // 0 is accepted, and Update then finds no end to reach. The messages use Name() because the
    // parameter has already been moved from.
    if (!std::isfinite(length) || length < 0.0)
        throw ArgumentException("VideoClip '" + Name() + "': the length must be a finite number of seconds");
    if (!std::isfinite(frameRate) || frameRate <= 0.0)
        throw ArgumentException("VideoClip '" + Name() + "': the frame rate must be positive");
    if (width < 0 || height < 0) throw ArgumentException("VideoClip '" + Name() + "': a negative size");
}

VideoClip* VideoClip::Create(std::string name, double length, double frameRate, int width, int height) {
    return NewAsset<VideoClip>(std::move(name), length, frameRate, width, height);
}

unsigned long long VideoClip::FrameCount() const {
    // Rounds instead of truncating, so a product that lands just below a whole number keeps its
    // last frame.
    return static_cast<unsigned long long>(std::llround(length_ * frameRate_));
}

// Copies settings only. Playback state, event handlers and apiTexture_ start at their defaults, so
// a copy is stopped and makes its own texture instead of sharing one that the other player
// destroys.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other), source_(other.source_), clip_(other.clip_), url_(other.url_), urlLength_(other.urlLength_),
      renderMode_(other.renderMode_), targetTexture_(other.targetTexture_), aspectRatio_(other.aspectRatio_),
      audioOutputMode_(other.audioOutputMode_), timeUpdateMode_(other.timeUpdateMode_),
      playOnAwake_(other.playOnAwake_), looping_(other.looping_), playbackSpeed_(other.playbackSpeed_),
      waitForFirstFrame_(other.waitForFirstFrame_), skipOnDrop_(other.skipOnDrop_) {}

void VideoPlayer::SetClip(VideoClip* clip) {
    if (clip_.Get() == clip) return;
    clip_ = clip;
    // A clip set while the URL is the source is only stored and does not interrupt playback.
    if (source_ == VideoSource::VideoClip) Stop();
}

void VideoPlayer::SetUrl(std::string url) {
    if (url_ == url) return;
    url_ = std::move(url);
    // The length belonged to the old URL, so SetUrlLength has to come after SetUrl.
    urlLength_ = 0.0;
    if (source_ == VideoSource::Url) Stop();
}

RenderTexture* VideoPlayer::TargetTexture() const { return targetTexture_.Get(); }
void VideoPlayer::SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

RenderTexture* VideoPlayer::Texture() const {
    if (renderMode_ == VideoRenderMode::RenderTexture) return targetTexture_.Get();
    if (renderMode_ == VideoRenderMode::APIOnly && prepared_) return apiTexture_.Get();
    return nullptr;
}

void VideoPlayer::MakeApiTexture() {
    int width = source_ == VideoSource::VideoClip && clip_ ? clip_->Width() : 0;
    int height = source_ == VideoSource::VideoClip && clip_ ? clip_->Height() : 0;
    // A URL's picture size is not known headless; the clip default stands in.
    if (width <= 0 || height <= 0) {
        width = 1920;
        height = 1080;
    }
    // A texture of the right size is kept, so pointers obtained from Texture() survive a Stop and
    // a new preparation.
    if (apiTexture_ && apiTexture_->Width() == width && apiTexture_->Height() == height) return;
    if (apiTexture_) DestroyImmediate(apiTexture_.Get());
    apiTexture_ = RenderTexture::Create(width, height);
}

void VideoPlayer::OnDestroy() {
    if (apiTexture_) Destroy(apiTexture_.Get());
}

bool VideoPlayer::HasSource() const {
    return source_ == VideoSource::VideoClip ? static_cast<bool>(clip_) : !url_.empty();
}

double VideoPlayer::Length() const {
    if (source_ == VideoSource::VideoClip) return clip_ ? clip_->Length() : 0.0;
    return urlLength_;
}

unsigned long long VideoPlayer::FrameCount() const {
    if (source_ == VideoSource::VideoClip) return clip_ ? clip_->FrameCount() : 0;
    return static_cast<unsigned long long>(std::llround(urlLength_ * 30.0));
}

long long VideoPlayer::Frame() const {
    double rate = source_ == VideoSource::VideoClip && clip_ ? clip_->FrameRate() : 30.0;
    // At 30 frames per second, 1.99 s is 59.7 and gives frame 59.
    return prepared_ ? static_cast<long long>(std::floor(time_ * rate)) : -1;
}

void VideoPlayer::SetTime(double seconds) {
    double length = Length();
    // NaN and infinities become 0. With a length of 10, -3 gives 0 and 12 gives 10; with no known
    // length there is no upper limit.
    time_ = std::max(0.0, std::isfinite(seconds) ? seconds : 0.0);
    if (length > 0.0) time_ = std::min(time_, length);
}

bool VideoPlayer::StartPreparing() {
    // Repeated calls leave prepareFrame_ alone, so they cannot push the completion back.
    if (prepared_ || preparing_) return true;
    if (!HasSource()) {
        std::string reason = source_ == VideoSource::VideoClip ? "no video clip to prepare" : "no URL to prepare";
        std::string owner = gameObject() ? gameObject()->Name() : std::string("?");
        LogError("VideoPlayer on '" + owner + "': " + reason);
        errorReceived_.Raise(this, reason);
        return false;
    }
    preparing_ = true;
    prepareFrame_ = Time::FrameCount();
    return true;
}

void VideoPlayer::Prepare() { StartPreparing(); }

void VideoPlayer::Play() {
    if (!StartPreparing()) return;
    playing_ = true;
    paused_ = false;
    // Resuming a prepared player keeps the flag, so started is not raised again after a Pause.
    startedRaised_ = startedRaised_ && prepared_;
}

void VideoPlayer::Pause() {
    // A stopped player ignores Pause, so no missing-source error is raised. During preparation,
    // the preparation carries on and ends paused.
    if (!playing_ && !preparing_ && !prepared_) return;
    if (!StartPreparing()) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    prepared_ = false;
    preparing_ = false;
    startedRaised_ = false;
    time_ = 0.0;
}

void VideoPlayer::OnEnable() {
    // Checking the source first keeps an empty player from reporting an error each time it is
    // enabled.
    if (playOnAwake_ && HasSource()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    // Handlers may destroy this player, so self is tested after a Raise before members are touched
    // again.
    Ref<VideoPlayer> self(this);
    if (preparing_ && Time::FrameCount() > prepareFrame_) {
        preparing_ = false;
        prepared_ = true;
        // Made before the event so that a prepareCompleted handler can already fetch it through
        // Texture().
        if (renderMode_ == VideoRenderMode::APIOnly) MakeApiTexture();
        prepareCompleted_.Raise(this);
        if (!self) return;
        // A player that starts now begins its clock on the next frame.
        if (playing_ && !startedRaised_) {
            // Set before raising, so that a handler calling Stop has its reset of the flag stand.
            startedRaised_ = true;
            started_.Raise(this);
        }
        return;
    }
    if (!playing_ || !prepared_) return;
    // Reached when Play follows a preparation that had already completed; here the clock advances
    // in the same frame.
    if (!startedRaised_) {
        startedRaised_ = true;
        started_.Raise(this);
        if (!self) return;
    }
    double dt = timeUpdateMode_ == VideoTimeUpdateMode::GameTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    // A negative speed counts as 0, so time holds and never runs backwards.
    time_ += dt * std::max(0.f, playbackSpeed_);
    double length = Length();
    if (length <= 0.0 || time_ < length) return;
    if (looping_) {
        // Keeps the overshoot: at length 10, a time of 10.25 wraps to 0.25. A step spanning
        // several loops still raises the event once.
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    // Raised last, with time and playing state settled; nothing is read afterwards, so self needs
    // no test.
    loopPointReached_.Raise(this);
}

void RegisterVideoPlayerTypes() { TypeRegistry::Register<VideoPlayer, Behaviour>("pf.VideoPlayer"); }

} // namespace pf
