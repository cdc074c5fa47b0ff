#pragma once
// Movies. Stand-in: the host builds and initialises it; the intro movie is
// off unless the configuration turns it on, and playing completes at once
// until the player is built.
#include <string>

#include "platform/lib/Json.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;
class InputManager;

struct MoviesConfiguration : Configuration {
    bool PlayIntroMovie = false;
    std::string IntroMovieName;
};
PF_JSON_FIELDS(MoviesConfiguration, PlayIntroMovie, IntroMovieName);

class MoviePlayer : public IEngineService, public IMoviePlayer {
public:
    MoviePlayer(const MoviesConfiguration& config, ResourceProviderManager& providers,
                LocalizationManager& localization, InputManager& input)
        : config(config), providers_(providers), localization_(localization), input_(input) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    bool PlayIntroMovie() const override { return config.PlayIntroMovie; }
    const std::string& IntroMovieName() const override { return config.IntroMovieName; }
    pf::Task<void> PlayAsync(const std::string& name) override {
        (void)name;
        co_return;
    }

    MoviesConfiguration config;

private:
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
    InputManager& input_;
};

} // namespace Kestrova
