/*
 * Plays one video clip at a time through a chain of coroutine waits. PlayAsync creates a
 * cancellation source and hands its token to PlayMovieAsync, which waits out the fade, loads,
 * prepares and starts the clip, then idles frame by frame until the token is cancelled. The end of
 * the clip, the cancel input and the failure branches all go through Stop, which cancels the token
 * and drops the hold on the clip. A play needs the loader that InitializeServiceAsync creates.
 */
#include "story/actors/movies/MoviePlayer.h"

#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ProxyBehaviour.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

MoviePlayer::MoviePlayer(const MoviesConfiguration& config, ResourceProviderManager& providers,
                         LocalizationManager& localization, InputManager& input)
    : config(config), providers_(providers), localization_(localization), input_(input) {
    fadeTexture_ = config.CustomFadeTexture ? config.CustomFadeTexture.Get()
                                            : pf::Resources::Load<pf::Texture2D>(DefaultFadeTexturePath);
}

// holder_ does double duty: its address is the key of the player's own holds, and its value says
// whether the player still exists. Coroutines copy the shared pointer, so they can read the false
// set here after the members are gone.
MoviePlayer::~MoviePlayer() {
    // A play still waiting must not come back to a service that is gone.
    if (playCTS_) playCTS_->Cancel();
    *holder_ = false;
}

pf::Texture2D* MoviePlayer::CreateDefaultFadeTexture() {
    pf::Texture2D* texture = pf::Texture2D::Create(4, 4);
    const std::vector<pf::Color> black(16, pf::Color{0, 0, 0, 1});
    texture->SetPixels(black);
    texture->Apply();
    texture->SetName("BlackTexture");
    return texture;
}

pf::Task<void> MoviePlayer::InitializeServiceAsync() {
    videoLoader_ = std::make_unique<LocalizableResourceLoader<pf::VideoClip>>(config.LoaderConfiguration, providers_,
                                                                              &localization_);
    if (pf::SceneObject* object = Engine::CreateObjectWith<pf::VideoPlayer, ProxyBehaviour>("MoviePlayer")) {
        player_ = object->GetComponent<pf::VideoPlayer>();
        routineHost_ = object->GetComponent<ProxyBehaviour>();
    }
    if (pf::VideoPlayer* player = player_.Get()) {
        player->SetPlayOnAwake(false);
        player->SetSkipOnDrop(config.SkipFrames);
        player->SetSource(pf::VideoSource::VideoClip);
        player->SetAspectRatio(config.AspectRatio);
        player->SetRenderMode(pf::VideoRenderMode::APIOnly);
        player->SetIsLooping(false);
        player->SetAudioOutputMode(pf::VideoAudioOutputMode::Direct);
        // Looping is off, so the loop point is the natural end of the clip, and this handler is
        // what completes the play. The lambda captures this, hence the token kept for
        // DestroyService.
        loopPointToken_ = player->loopPointReached().Add([this](pf::VideoPlayer*) { Stop(); });
        loopPointInstalled_ = true;
    }
    // The cancel binding is processed while a UI blocks input, so it reaches
    // a movie under the movie panel.
    if (InputSampler* cancel = input_.Cancel()) {
        cancelToken_ = cancel->OnStart.Add([this] { Stop(); });
        cancelInstalled_ = true;
    }
    co_return;
}

void MoviePlayer::ResetService() {
    if (IsPlaying()) Stop();
    ReleaseAllHolds();
}

void MoviePlayer::DestroyService() {
    if (IsPlaying()) Stop();
    if (loopPointInstalled_) {
        if (pf::VideoPlayer* player = player_.Get()) player->loopPointReached().Remove(loopPointToken_);
        loopPointInstalled_ = false;
    }
    if (cancelInstalled_) {
        // Looked up again: the input service may have dropped its samplers first.
        if (InputSampler* cancel = input_.Cancel()) cancel->OnStart.Remove(cancelToken_);
        cancelInstalled_ = false;
    }
    ReleaseAllHolds();
}

bool MoviePlayer::IsPlaying() const { return playCTS_ && !playCTS_->IsCancellationRequested(); }

pf::Task<void> MoviePlayer::PlayAsync(const std::string& movieName) {
    if (IsPlaying()) Stop();
    playedMovieName_ = movieName;
    playCTS_.emplace();
    // Taken before OnMoviePlay is raised: a listener that calls Stop empties playCTS_, while this
    // copy stays readable and ends the new play after its fade wait.
    const pf::CancellationToken played = playCTS_->Token();
    OnMoviePlay.Raise();
    return PlayMovieAsync(movieName, played);
}

pf::Task<void> MoviePlayer::PlayMovieAsync(std::string movieName, pf::CancellationToken played) {
    // After every wait the play's own token is read before anything else: a
    // Stop, a newer play or the service's end cancels it.
    co_await AsyncExtensions::WaitAsync(pf::WaitForSeconds(config.FadeDuration), routineHost_.Get());
    if (played.IsCancellationRequested()) co_return;

    // The load may outlast the player. This copy keeps the flag readable, and it has to be tested
    // before the branches below touch any member.
    const std::shared_ptr<bool> alive = holder_;
    TypedResource<pf::VideoClip> clip = co_await videoLoader_->LoadAsync(movieName);
    if (!*alive) co_return;
    if (played.IsCancellationRequested()) {
        // Stopped while loading: the Stop found nothing loaded to let go.
        // A newer play of the same clip keeps it.
        const bool wantedAgain = playedMovieName_ && *playedMovieName_ == movieName;
        // If a play of A is stopped during its load, a new play of A keeps the clip, while a new
        // play of B leaves A to be unloaded when nobody holds it.
        if (clip.IsValid() && clip->HoldersCount() == 0 && !wantedAgain) videoLoader_->Unload(movieName);
        co_return;
    }
    if (!clip.IsValid()) {
        ZuLogger::LogError("Failed to load `" + movieName + "` movie.");
        Stop();
        co_return;
    }
    pf::VideoPlayer* player = player_.Get();
    if (!player) {
        // The engine has logged why it made no player; the panel still fades out.
        Stop();
        co_return;
    }
    player->SetClip(clip.Object());
    // Keeps the clip loaded if another holder releases it during the movie; Stop removes this hold
    // by the same address.
    clip->Hold(std::shared_ptr<const void>(holder_));
    player->Prepare();

    // Preparation can take several frames, so it is polled once a frame. The player is fetched
    // again each time because its scene object can disappear during a wait.
    while (true) {
        co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{}, routineHost_.Get());
        if (played.IsCancellationRequested()) co_return;
        player = player_.Get();
        if (!player || !routineHost_) {
            Stop();
            co_return;
        }
        if (player->IsPrepared()) break;
    }
    OnMovieTextureReady.Raise(player->Texture());
    // A listener may have stopped it already.
    if (played.IsCancellationRequested() || !player_) co_return;
    player->Play();

    while (!played.IsCancellationRequested()) {
        co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{}, routineHost_.Get());
        if (played.IsCancellationRequested()) co_return;
        // Without its object the player can never end the clip.
        if (!player_ || !routineHost_) Stop();
    }
}

void MoviePlayer::Stop() {
    if (pf::VideoPlayer* player = player_.Get()) player->Stop();
    // Cancelling comes before the reset so that the token copied by the waiting play reads as
    // cancelled once the source is gone.
    if (playCTS_) {
        playCTS_->Cancel();
        playCTS_->Dispose();
        playCTS_.reset();
    }
    // ReleaseHold takes the name by reference, so the name is cleared only afterwards. OnMovieStop
    // comes last: a listener that starts another movie from it would otherwise have its new name
    // wiped.
    if (playedMovieName_) ReleaseHold(holder_.get(), *playedMovieName_);
    playedMovieName_.reset();
    OnMovieStop.Raise();
}

// The holder is passed by value, so it stays alive through the load. A clip that arrives after the
// player is gone gets no hold.
pf::Task<void> MoviePlayer::HoldResourcesAsync(std::shared_ptr<const void> holder, std::string movieName) {
    const std::shared_ptr<bool> alive = holder_;
    if (!videoLoader_) co_return;
    TypedResource<pf::VideoClip> clip = co_await videoLoader_->LoadAsync(movieName);
    if (*alive && clip.IsValid()) clip->Hold(holder);
}

void MoviePlayer::ReleaseResources(const void* holder, const std::string& movieName) { ReleaseHold(holder, movieName); }

void MoviePlayer::ReleaseHold(const void* holder, const std::string& movieName) {
    if (!videoLoader_ || !videoLoader_->IsLoaded(movieName)) return;
    TypedResource<pf::VideoClip> resource = videoLoader_->GetLoadedOrNull(movieName);
    if (!resource) return;
    resource->Release(holder, false);
    if (resource->HoldersCount() == 0) videoLoader_->Unload(movieName);
}

// Removes the player's own hold only, so clips held by others stay loaded; a loaded clip without
// holders is unloaded as well.
void MoviePlayer::ReleaseAllHolds() {
    if (!videoLoader_) return;
    for (const TypedResource<pf::VideoClip>& resource : videoLoader_->GetAllLoaded()) {
        if (!resource) continue;
        resource->Release(holder_.get(), false);
        if (resource->HoldersCount() == 0) videoLoader_->Unload(resource.Path(), true);
    }
}

} // namespace Kestrova
