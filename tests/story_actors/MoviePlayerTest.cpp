// The movie player on the manual clock: a clip played to its end after the
// fade wait, skipped with the cancel input, stopped in each phase before it
// starts, replaced by another, missing, and the intro movie at start-up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/VideoPlayer.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "tests/story_actors/StageTestSupport.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::movieplayertest {

using Strings = std::vector<std::string>;

// Drives a MoviePlayer on a frame clock that the tests step by hand, then a whole engine start-up
// with and without an intro movie. In the first part SetUp registers clips whose factories count
// their loads, StartMovies wires the services and hooks the player's events, and a test calls
// PlayAsync and steps frames until the phase it needs. The events land in a shared journal, so a
// test can compare their order as well as their number. The clip's loaded state in the player's
// loader shows whether the play has let go of it.
class MoviePlayerTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Clip lengths in seconds, under the built-in resources.
        for (const auto& [path, seconds] :
             {std::pair<std::string, double>{"Movies/Intro", 10.0}, {"Movies/Short", 2.0}}) {
            // The factory runs when the clip is loaded, not here, so clipLoads above zero tells a
            // test that a load has begun. Path and length are captured by copy because the loop's
            // variables are gone by then.
            pf::Resources::Register<pf::VideoClip>(path, [this, path, seconds] {
                ++clipLoads;
                return pf::VideoClip::Create(path, seconds, 25.0, 640, 360);
            });
        }
        pf::Resources::Register(ProjectResources::ResourcePath,
                                pf::NewAsset<ProjectResources>(Strings{"Movies/Intro", "Movies/Short"}));
        pf::Resources::Register<pf::Texture2D>(MoviePlayer::DefaultFadeTexturePath,
                                               &MoviePlayer::CreateDefaultFadeTexture);
    }

    // Builds the four services in dependency order, since the player's constructor takes
    // references to the other three, and starts the engine with them. Plain pointers and
    // references are taken before the unique_ptrs move into the list; the move changes the owner
    // but not the address. The returned player belongs to the engine, so a test must not use it
    // after Engine::Destroy.
    MoviePlayer& StartMovies(const MoviesConfiguration& config = {}) {
        behaviour = RuntimeBehaviour::Create();
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        auto input = std::make_unique<InputManager>(InputConfiguration{}, *behaviour);
        auto movies = std::make_unique<MoviePlayer>(config, *providers, *localization, *input);
        // Must come before the move below, which leaves the local pointer null.
        inputManager = input.get();
        MoviePlayer& player = *movies;
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(input));
        services.push_back(std::move(movies));
        Start(std::move(services));
        // Hooked after Start, so whatever the services raise while starting stays out of the
        // journal.
        player.OnMoviePlay.Add([this] { journal.push_back("play"); });
        player.OnMovieStop.Add([this] { journal.push_back("stop"); });
        player.OnMovieTextureReady.Add([this](pf::Texture* texture) {
            journal.push_back("texture");
            readyTexture = texture;
        });
        return player;
    }
    // Frames of 0.1 s until the condition holds; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int frames = 200) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default 200 frames cover 20 s, enough for a 1 s fade and the 10 s clip.
        for (int i = 0; i < frames && !done(); ++i) engine.Step(0.1f);
        return done();
    }
    // Whether the clip ever played, over frames of 0.1 s.
    bool PlaysWithin(MoviePlayer& movies, int frames) {
        bool played = false;
        // Runs through the full count even once playback was seen, so the caller can rely on the
        // time having passed. Playback is sampled after each frame.
        for (int i = 0; i < frames; ++i) {
            engine.Step(0.1f);
            played = played || (movies.Player() && movies.Player()->IsPlaying());
        }
        return played;
    }

    // Borrowed from the engine's services and replaced by each StartMovies call.
    InputManager* inputManager = nullptr;
    // Names of the player's events in the order they were raised: play, texture, stop.
    Strings journal;
    pf::Texture* readyTexture = nullptr;
    // Counts runs of the clip factories for both clips together.
    int clipLoads = 0;
};

TEST_F(MoviePlayerTest, PlaysAfterTheFadeWaitToTheEndAndLetsTheClipGo) {
    MoviePlayer& movies = StartMovies();
    ASSERT_NE(movies.Player(), nullptr);
    EXPECT_EQ(movies.Player()->gameObject()->Name(), "MoviePlayer");
    EXPECT_FALSE(movies.Player()->PlayOnAwake());
    EXPECT_EQ(movies.Player()->RenderMode(), pf::VideoRenderMode::APIOnly);
    ASSERT_NE(movies.FadeTexture(), nullptr);
    EXPECT_EQ(movies.FadeTexture()->Name(), "BlackTexture");

    const float called = pf::Time::UnscaledTime();
    pf::Task<void> play = movies.PlayAsync("Intro");
    EXPECT_TRUE(movies.IsPlaying());
    // The play event is raised inside the PlayAsync call, before a single frame has passed.
    EXPECT_EQ(journal, Strings{"play"});
    Frames(9); // 0.9 s: the panel is still fading in
    // The load waits for the fade too, so neither the factory nor the player's clip slot has been
    // touched yet.
    EXPECT_EQ(clipLoads, 0);
    EXPECT_EQ(movies.Player()->Clip(), nullptr);

    ASSERT_TRUE(StepUntil([&] { return movies.Player()->IsPlaying(); }));
    const float started = pf::Time::UnscaledTime();
    EXPECT_GE(started - called, 1.0f);
    EXPECT_EQ(journal, (Strings{"play", "texture"}));
    ASSERT_NE(readyTexture, nullptr);
    // The texture given to the listeners is the player's own, so a panel can show it directly.
    EXPECT_EQ(readyTexture, movies.Player()->Texture());
    EXPECT_EQ(readyTexture->Width(), 640);
    EXPECT_TRUE(movies.VideoLoader()->IsLoaded("Intro"));

    ASSERT_TRUE(StepUntil([&] { return play.IsCompleted(); }));
    // The clip's 10 s, then the few frames until the waiting play sees the stop.
    const float played = pf::Time::UnscaledTime() - started;
    // Playback is noticed on a 0.1 s frame grid: the upper bound allows about three frames past
    // the clip's 10 s, with a little room for float rounding.
    EXPECT_GE(played, 10.0f);
    EXPECT_LE(played, 10.35f);
    EXPECT_EQ(journal, (Strings{"play", "texture", "stop"}));
    EXPECT_FALSE(movies.IsPlaying());
    // The play releases its hold when it ends, and with no other holder the clip is unloaded.
    EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Intro"));
}

TEST_F(MoviePlayerTest, TheCancelInputSkipsAPlayingMovieAtOnce) {
    MoviePlayer& movies = StartMovies();
    pf::Task<void> play = movies.PlayAsync("Intro");
    ASSERT_TRUE(StepUntil([&] { return movies.Player()->IsPlaying(); }));
    // Two seconds into a ten second clip, so the stop below cannot be the clip's natural end.
    Frames(20);
    ASSERT_NE(inputManager->Cancel(), nullptr);
    // The checks that follow run with no frame in between: the handler stops the player and raises
    // the stop event within this call. The waiting play task is what needs a few more frames to
    // complete.
    inputManager->Cancel()->OnStart.Raise();
    EXPECT_FALSE(movies.Player()->IsPlaying());
    EXPECT_FALSE(movies.IsPlaying());
    EXPECT_EQ(journal, (Strings{"play", "texture", "stop"}));
    EXPECT_TRUE(StepUntil([&] { return play.IsCompleted(); }, 3));
    EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Intro"));

    // With nothing playing the player is stopped again and the panel told.
    inputManager->Cancel()->OnStart.Raise();
    EXPECT_EQ(journal, (Strings{"play", "texture", "stop", "stop"}));
}

TEST_F(MoviePlayerTest, AStopBeforePlaybackEndsThePlayAndTheClipNeverStarts) {
    struct Case {
        const char* phase;
        // Holds once the play is in that phase.
        std::function<bool(MoviePlayer&)> reached;
    };
    // Each condition picks the moment of the stop. The fade case holds at once, so the stop comes
    // before the first frame; the load case means the factory has run but the player has no clip
    // yet; the prepare case means the clip is set but not ready to play.
    const std::vector<Case> cases = {
        {"fade", [](MoviePlayer&) { return true; }},
        {"load", [this](MoviePlayer& m) { return clipLoads > 0 && m.Player()->Clip() == nullptr; }},
        {"prepare", [](MoviePlayer& m) { return m.Player()->Clip() != nullptr && !m.Player()->IsPrepared(); }},
    };
    for (const Case& c : cases) {
        MoviePlayer& movies = StartMovies();
        // Both are fixture state that outlives a case. A load count left from an earlier case
        // would make the load condition true while the fade is still running.
        journal.clear();
        clipLoads = 0;
        pf::Task<void> play = movies.PlayAsync("Intro");
        ASSERT_TRUE(StepUntil([&] { return c.reached(movies); }, 30)) << c.phase;
        movies.Stop();
        EXPECT_FALSE(movies.IsPlaying()) << c.phase;
        // 150 frames are 15 s, longer than the 1 s fade and the 10 s clip together, so a late
        // start would be seen.
        EXPECT_FALSE(PlaysWithin(movies, 150)) << c.phase; // past the clip's end
        EXPECT_TRUE(play.IsCompleted()) << c.phase;
        // No texture entry, because the play ended before there was a picture to show.
        EXPECT_EQ(journal, (Strings{"play", "stop"})) << c.phase;
        EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Intro")) << c.phase;
        // Each case starts its own set of services, so this engine is ended before the next
        // StartMovies call.
        Engine::Destroy();
        Frames(2);
    }
}

TEST_F(MoviePlayerTest, ASecondMovieStopsTheFirstAndWaitsItsOwnFade) {
    MoviePlayer& movies = StartMovies();
    pf::Task<void> first = movies.PlayAsync("Intro");
    ASSERT_TRUE(StepUntil([&] { return movies.Player()->IsPlaying(); }));
    // The new play stops the old one inside this call, which is why stop comes before the second
    // play in the journal.
    pf::Task<void> second = movies.PlayAsync("Short");
    EXPECT_EQ(journal, (Strings{"play", "texture", "stop", "play"}));
    EXPECT_FALSE(movies.Player()->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return first.IsCompleted(); }, 3));
    EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Intro"));
    // With at most 3 frames spent above, this reaches 0.8 s at the latest, still short of the
    // second movie's own 1 s fade.
    Frames(5);
    EXPECT_EQ(movies.Player()->Clip(), nullptr); // still in its fade
    ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }));
    EXPECT_EQ(journal, (Strings{"play", "texture", "stop", "play", "texture", "stop"}));
}

TEST_F(MoviePlayerTest, AMissingMovieIsLoggedAndEndsAfterTheFadeWait) {
    MoviePlayer& movies = StartMovies();
    pf::Task<void> play = movies.PlayAsync("Nowhere");
    // 0.9 s in, the missing clip has not cut the fade wait short.
    Frames(9);
    EXPECT_FALSE(play.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return play.IsCompleted(); }, 10));
    EXPECT_FALSE(play.IsFaulted());
    // Play and stop still come as a pair, so a listener that reacted to the play is told of the
    // end even when nothing was shown.
    EXPECT_EQ(journal, (Strings{"play", "stop"}));
    const Strings errors = Errors();
    ASSERT_FALSE(errors.empty());
    // The last line is compared, so other errors logged before it do not matter.
    EXPECT_EQ(errors.back(), "Failed to load `Nowhere` movie.");
    EXPECT_FALSE(movies.IsPlaying());
}

TEST_F(MoviePlayerTest, SkipModesTimeScaleShortensTheFadeWait) {
    MoviesConfiguration config;
    config.FadeDuration = 2;
    MoviePlayer& movies = StartMovies(config);
    // At scale 10 a 0.1 s frame counts as 1 s of scaled time, so the 2 s fade takes about two
    // frames and fits well within the eight allowed below.
    pf::Time::SetTimeScale(10);
    pf::Task<void> play = movies.PlayAsync("Short");
    // At the normal scale the load begins only after 20 frames.
    EXPECT_TRUE(StepUntil([&] { return clipLoads > 0; }, 8));
    pf::Time::SetTimeScale(1);
    movies.Stop();
    EXPECT_TRUE(StepUntil([&] { return play.IsCompleted(); }, 12));
}

TEST_F(MoviePlayerTest, AnotherHolderKeepsAClipThroughStopsAndResetsUntilItLetsGo) {
    MoviePlayer& movies = StartMovies();
    // Serves as an identity for the hold; its value is not used. Holding takes the shared pointer,
    // releasing the raw one.
    auto command = std::make_shared<int>(0);
    Finish(movies.HoldResourcesAsync(command, "Short"));
    ASSERT_TRUE(movies.VideoLoader()->IsLoaded("Short"));
    Finish(movies.HoldResourcesAsync(command, "Nowhere")); // nothing to hold, nothing kept
    EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Nowhere"));

    pf::Task<void> play = movies.PlayAsync("Short");
    ASSERT_TRUE(StepUntil([&] { return movies.Player()->IsPlaying(); }));
    // The two holders are the command and the player itself. Stopping removes the player's hold,
    // and the clip stays loaded for the other one.
    EXPECT_EQ(movies.VideoLoader()->GetLoadedOrNull("Short")->HoldersCount(), 2);
    movies.Stop();
    ASSERT_TRUE(movies.VideoLoader()->IsLoaded("Short"));
    EXPECT_EQ(movies.VideoLoader()->GetLoadedOrNull("Short")->HoldersCount(), 1);

    // A reset stops the movie and drops the service's holds only.
    play = movies.PlayAsync("Intro");
    ASSERT_TRUE(StepUntil([&] { return movies.Player()->IsPlaying(); }));
    movies.ResetService();
    EXPECT_FALSE(movies.IsPlaying());
    EXPECT_FALSE(movies.Player()->IsPlaying());
    EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Intro"));
    EXPECT_TRUE(movies.VideoLoader()->IsLoaded("Short"));
    EXPECT_TRUE(StepUntil([&] { return play.IsCompleted(); }, 3));

    // The last holder leaves, so the clip is unloaded at once.
    movies.ReleaseResources(command.get(), "Short");
    EXPECT_FALSE(movies.VideoLoader()->IsLoaded("Short"));
}

TEST_F(MoviePlayerTest, TheEngineEndingMidPlayStopsTheMovie) {
    MoviePlayer& movies = StartMovies();
    pf::Task<void> play = movies.PlayAsync("Intro");
    ASSERT_TRUE(StepUntil([&] { return movies.Player()->IsPlaying(); }));
    // Ends the story engine and its services, while the fixture's platform engine goes on stepping
    // frames. The stop event is raised during this call, and the pending play still completes on
    // the frames after it.
    Engine::Destroy();
    EXPECT_EQ(journal, (Strings{"play", "texture", "stop"}));
    EXPECT_TRUE(StepUntil([&] { return play.IsCompleted(); }, 3));
}

// The start-up plays the intro movie, when asked, before it completes.
class IntroMovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(data.path());
        ServiceTable::Clear();
        engine.Step(0.1f);
        pf::Resources::Register<pf::VideoClip>("Movies/Dawn",
                                               [] { return pf::VideoClip::Create("Movies/Dawn", 30.0); });
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(Strings{"Movies/Dawn"}));
    }
    // Services, resources and application paths are static state shared by the tests of this
    // program, so they are cleared after the engine is gone.
    void TearDown() override {
        Engine::Destroy();
        ServiceTable::Clear();
        pf::Resources::ResetForTests();
        pf::Application::Reset();
    }
    // Returns the start-up still running, so a test can step frames and look at it midway.
    // Configuration has to be registered before this call.
    pf::Task<void> StartEngine() {
        RegisterStoryEngine();
        RegisterStoryActors();
        return RuntimeInitializer::InitializeAsync();
    }

    // Declared before the engine, so it is destroyed after it and the save folder outlives the
    // engine.
    dwtest::TempDir data;
    pf::Engine engine;
};

TEST_F(IntroMovieTest, OffByDefaultTheStartUpPlaysNoMovie) {
    pf::Task<void> start = StartEngine();
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
    auto* movies = Engine::GetService<MoviePlayer>();
    ASSERT_NE(movies, nullptr);
    EXPECT_FALSE(movies->PlayIntroMovie());
    EXPECT_FALSE(movies->IsPlaying());
    // No clip was even handed to the player, so the start-up did not begin a movie and drop it.
    EXPECT_EQ(movies->Player()->Clip(), nullptr);
}

TEST_F(IntroMovieTest, TheStartUpWaitsForTheIntroMovieUntilItIsSkipped) {
    // The movie name leaves out the folder: "Dawn" leads to the clip registered as Movies/Dawn.
    pf::Resources::Register(
        "Kestrova/Configuration/MoviesConfiguration",
        pf::TextAsset::Create("MoviesConfiguration", R"({"PlayIntroMovie": true, "IntroMovieName": "Dawn"})"));
    pf::Task<void> start = StartEngine();
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] {
        // This is polled from the first frames on, before the services exist, so the engine, the
        // service and its video player are each tested before use.
        auto* movies = Engine::IsInitialized() ? Engine::GetService<MoviePlayer>() : nullptr;
        return movies && movies->Player() && movies->Player()->IsPlaying();
    }));
    // The movie is playing while the start-up task is still pending, which shows that the start-up
    // waits for it.
    EXPECT_FALSE(start.IsCompleted());
    Engine::GetService<InputManager>()->Cancel()->OnStart.Raise();
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
    EXPECT_TRUE(start.IsCompletedSuccessfully());
}

} // namespace Kestrova::movieplayertest
