#pragma once
// Plays a movie clip over the whole story screen, for the play-movie command
// and the intro movie before the title menu. It draws nothing: the movie
// panel follows its events, fading in on OnMoviePlay (the clip starts one
// fade duration later), showing the texture of OnMovieTextureReady, and
// fading out on OnMovieStop. The cancel input stops a movie at any time,
// which is how a movie is skipped. Nothing of a movie is saved.
//
// Decided:
// - A Stop during the fade wait, the load or the preparation ends that play
//   there: the clip is never started, and a clip that finishes loading after
//   the Stop is let go again (unloaded unless someone else holds it).
// - A play that is stopped or replaced by a newer one completes on its next
//   frame, whatever the newer one does.
// - SkipOnInput is kept in the configuration but not read: the cancel input
//   stops a movie in every case.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;
class InputManager;
class ProxyBehaviour;

struct MoviesConfiguration : Configuration {
    static constexpr const char* DefaultMoviesPathPrefix = "Movies";

    ResourceLoaderConfiguration LoaderConfiguration{DefaultMoviesPathPrefix};
    // The player drops frames to keep up with the clock.
    bool SkipFrames = true;
    pf::VideoAspectRatio AspectRatio = pf::VideoAspectRatio::FitHorizontally;
    // Seconds of the fade before a movie starts and after it ends.
    float FadeDuration = 1;
    // Shown while fading; none: "Kestrova/Textures/BlackTexture".
    pf::Ref<pf::Texture2D> CustomFadeTexture;
    // Not read: the cancel input always stops a movie.
    bool SkipOnInput = true;
    // Play IntroMovieName after the engine has started, before the title menu.
    bool PlayIntroMovie = false;
    std::string IntroMovieName;
};
PF_JSON_FIELDS(MoviesConfiguration, LoaderConfiguration, SkipFrames, AspectRatio, FadeDuration, SkipOnInput,
               PlayIntroMovie, IntroMovieName);

class MoviePlayer : public IEngineService, public IMoviePlayer {
public:
    static constexpr const char* DefaultFadeTexturePath = "Kestrova/Textures/BlackTexture";

    MoviePlayer(const MoviesConfiguration& config, ResourceProviderManager& providers,
                LocalizationManager& localization, InputManager& input);
    ~MoviePlayer() override;

    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override;
    void DestroyService() override;

    // Raised when a movie is asked to play, before the fade wait.
    pf::Event<> OnMoviePlay;
    // Raised by every Stop.
    pf::Event<> OnMovieStop;
    // Raised with the player's texture once the clip is prepared.
    pf::Event<pf::Texture*> OnMovieTextureReady;

    pf::Texture2D* FadeTexture() const { return fadeTexture_.Get(); }
    void SetFadeTexture(pf::Texture2D* texture) { fadeTexture_ = texture; }
    pf::VideoPlayer* Player() const { return player_.Get(); }
    void SetPlayer(pf::VideoPlayer* player) { player_ = player; }
    LocalizableResourceLoader<pf::VideoClip>* VideoLoader() const { return videoLoader_.get(); }

    // From the start of a play until its Stop, fade wait, load and
    // preparation included.
    bool IsPlaying() const;
    float FadeDuration() const { return config.FadeDuration; }
    bool PlayIntroMovie() const override { return config.PlayIntroMovie; }
    const std::string& IntroMovieName() const override { return config.IntroMovieName; }
    // Completes when the movie has ended or was stopped, or after the fade
    // wait when it cannot be loaded (an error is logged).
    pf::Task<void> PlayAsync(const std::string& movieName) override;
    // Stops the current movie; with none, still stops the video player and
    // raises OnMovieStop.
    void Stop();

    // Loads the clip and, when found, adds the holder.
    pf::Task<void> HoldResourcesAsync(std::shared_ptr<const void> holder, std::string movieName);
    // Removes the holder of a loaded clip; with nobody left, unloads it.
    void ReleaseResources(const void* holder, const std::string& movieName);

    // The engine's fade texture: an opaque black 4 x 4 picture.
    static pf::Texture2D* CreateDefaultFadeTexture();

    MoviesConfiguration config;

private:
    pf::Task<void> PlayMovieAsync(std::string movieName, pf::CancellationToken played);
    void ReleaseHold(const void* holder, const std::string& movieName);
    void ReleaseAllHolds();

    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
    InputManager& input_;
    pf::Ref<pf::Texture2D> fadeTexture_;
    pf::Ref<pf::VideoPlayer> player_;
    pf::Ref<ProxyBehaviour> routineHost_;
    std::unique_ptr<LocalizableResourceLoader<pf::VideoClip>> videoLoader_;
    std::optional<pf::CancellationTokenSource> playCTS_;
    std::optional<std::string> playedMovieName_;
    // The service's own hold on the clip it plays.
    std::shared_ptr<bool> holder_ = std::make_shared<bool>(true);
    pf::EventToken loopPointToken_{};
    bool loopPointInstalled_ = false;
    pf::EventToken cancelToken_{};
    bool cancelInstalled_ = false;
};

} // namespace Kestrova
