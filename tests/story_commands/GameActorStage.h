#pragma once
// The story engine's command stage with sprite characters, backgrounds and
// a camera, for the game's actor and staging commands: characters and
// backgrounds made shown, white and focused, and how long a command takes
// in frames of 0.1 s.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/backgrounds/SpriteBackground.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/characters/SpriteCharacter.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/ActorCommandsStage.h"

namespace Kestrova::gameactorstage {

using enginecommandstest::EngineCommandsStage;

inline const pf::Color kWhite{1, 1, 1, 1};
inline const pf::Color kGrey{0.5f, 0.5f, 0.5f, 1};

inline void ExpectColor(pf::Color actual, pf::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

inline void ExpectVector(pf::Vector3 actual, pf::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

class GameActorStage : public EngineCommandsStage {
protected:
    void StartStage() {
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        behaviour = RuntimeBehaviour::Create();
        auto camera = std::make_unique<CameraManager>(CameraConfiguration{}, *behaviour);
        camera_ = camera.get();
        CharactersConfiguration characters;
        characters.AutoArrangeOnAdd = false;
        auto characterManager = std::make_unique<CharacterManager>(characters, *camera, unused_->texts, *localization,
                                                                   variables_);
        auto backgroundManager = std::make_unique<BackgroundManager>(BackgroundsConfiguration{}, *camera);
        characters_ = characterManager.get();
        backgrounds_ = backgroundManager.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(camera));
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(characterManager));
        services.push_back(std::move(backgroundManager));
        Start(std::move(services));
    }

    // A shown, white, focused picture character (hidden when asked).
    SpriteCharacter& Character(const std::string& id, bool visible = true) {
        pf::Task<ICharacterActor*> got = characters_->GetOrAddActorAsync(id);
        Finish(got);
        auto& character = dynamic_cast<SpriteCharacter&>(*got.GetResult());
        character.SetIsVisible(visible);
        character.SetTintColor(kWhite);
        character.SetIsFocus(true);
        return character;
    }
    SpriteBackground& Background(const std::string& id, bool visible = true) {
        pf::Task<IBackgroundActor*> got = backgrounds_->GetOrAddActorAsync(id);
        Finish(got);
        auto& background = dynamic_cast<SpriteBackground&>(*got.GetResult());
        background.SetIsVisible(visible);
        background.SetTintColor(kWhite);
        return background;
    }

    // Frames of 0.1 s until the command's task completes; how many it took.
    int FramesToFinish(pf::Task<void> task, int limit = 200) {
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            engine.Step(0.1f);
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
        return frames;
    }

    int Took(const std::string& line) { return FramesToFinish(Make(line).ExecuteAsync()); }
    // The whole command takes at least `seconds`, and not much more (each
    // step's actor changes resume their awaiters some frames late).
    int ExpectTakes(const std::string& line, float seconds, int steps = 1) {
        const int frames = Took(line);
        const int least = static_cast<int>(std::lround(seconds * 10));
        EXPECT_GE(frames, least) << line;
        EXPECT_LE(frames, least + 6 * steps) << line;
        return frames;
    }
    // A wait of whole seconds: `later` takes that much longer than `line`,
    // give or take the frame a further await may cost.
    void ExpectWaitsLonger(int frames, const std::string& later, int seconds) {
        const int more = Took(later) - frames;
        EXPECT_GE(more, seconds * 10) << later;
        EXPECT_LE(more, seconds * 10 + 1) << later;
    }

    struct Unused {
        ResourceProviderManager providers{ResourceProviderConfiguration{}};
        LocalizationManager localization{LocalizationConfiguration{}, providers};
        TextManager texts{ManagedTextConfiguration{}, providers, localization};
    };
    std::unique_ptr<Unused> unused_ = std::make_unique<Unused>();
    CustomVariableManager variables_;
    CameraManager* camera_ = nullptr;
    CharacterManager* characters_ = nullptr;
    BackgroundManager* backgrounds_ = nullptr;
};


} // namespace Kestrova::gameactorstage
