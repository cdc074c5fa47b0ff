// What start-up does once the services are initialised: the intro movie, the
// initialisation script and the title UI, each as the configuration says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/engine/ActorServices.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/story_engine/HostTestSupport.h"

namespace Kestrova::hosttest {

// The members are static because the start-up code builds the probe and a test holds no instance
// of it. They outlive each test, so SetUp puts the two that tests change back. The source in
// running is empty until PlayAsync has been entered, and only then may a test use it.
struct MovieSwitch {
    static inline bool playIntro = false;
    static inline std::string name = "Opening";
    static inline std::optional<pf::TaskCompletionSource<void>> running;
};

class MovieProbe : public IEngineService, public IMoviePlayer {
public:
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
    bool PlayIntroMovie() const override { return MovieSwitch::playIntro; }
    const std::string& IntroMovieName() const override { return MovieSwitch::name; }
    pf::Task<void> PlayAsync(const std::string& name) override {
        Journal().push_back("movie " + name);
        // Each play gets a new source, and the coroutine then waits until the test calls SetResult
        // on it. The film lasts exactly as long as the test wants, which makes the order of the
        // later steps visible.
        MovieSwitch::running.emplace();
        pf::Task<void> finished = MovieSwitch::running->Task();
        co_await finished;
        Journal().push_back("movie done");
    }
};

class TitleProbe : public ITitleUI {
public:
    void Show() override {
        visible_ = true;
        Journal().push_back("title shown");
    }
    bool IsVisible() const override { return visible_; }

private:
    bool visible_ = false;
};

class UIProbe : public IEngineService, public IUIManager {
public:
    static inline bool hasTitle = true;
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
    IManagedUI* FindUI(const std::function<bool(IManagedUI&)>& matches) override {
        // The predicate decides whether the title is the UI asked for. With hasTitle off it is not
        // even called, and the null result stands for a manager that has no title UI.
        return hasTitle && matches(title) ? &title : nullptr;
    }
    TitleProbe title;
};

// Derives from the real player and replaces only the call that starts a script, so "Prologue" need
// not exist as a resource.
class RecordingScriptPlayer : public ScriptPlayer {
public:
    using ScriptPlayer::ScriptPlayer;
    pf::Task<void> PreloadAndPlayAsync(const std::string& scriptName, int line, int inlineIndex,
                                       const std::string& label) override {
        // The entry is the script, line and inline index, plus the label when there is one: "play
        // Prologue 0 0" means the start of the script without a label.
        Journal().push_back("play " + scriptName + " " + std::to_string(line) + " " + std::to_string(inlineIndex) +
                            (label.empty() ? "" : " " + label));
        co_return;
    }
};

class StartUpStepsTest : public HostTest {
protected:
    void SetUp() override {
        // The base comes first, then the statics that an earlier test may have changed, and last
        // the services.
        HostTest::SetUp();
        MovieSwitch::playIntro = false;
        MovieSwitch::running.reset();
        UIProbe::hasTitle = true;
        // After the service itself, each entry names what it is built from. The services among
        // those have lower numbers than their user: the script player at 5 needs the script
        // manager at 4, the input manager at 2 and the resource provider at 0.
        ServiceTable::Register<ResourceProviderManager, const ResourceProviderConfiguration&>(0);
        ServiceTable::Register<LocalizationManager, const LocalizationConfiguration&, ResourceProviderManager&>(1);
        ServiceTable::Register<InputManager, const InputConfiguration&, IEngineBehaviour&>(2);
        ServiceTable::Register<MovieProbe>(3);
        ServiceTable::Register<ScriptManager, const ScriptsConfiguration&, ResourceProviderManager&,
                               LocalizationManager&>(4);
        ServiceTable::Register<RecordingScriptPlayer, const ScriptPlayerConfiguration&, ScriptManager&, InputManager&,
                               ResourceProviderManager&>(5);
        ServiceTable::Register<UIProbe>(6, 2);
    }
};

TEST_F(StartUpStepsTest, WithoutConfigurationResourcesOnlyTheTitleIsShown) {
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    // The defaults show the title and name no initialisation script, and the probe's film is
    // switched off, so one entry is left.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"title shown"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(StartUpStepsTest, TheMovieThenTheScriptThenTheTitleEachWaitingForTheLast) {
    MovieSwitch::playIntro = true;
    AddConfiguration("ScriptsConfiguration", R"({"InitializationScript": "Prologue"})");
    auto start = RuntimeInitializer::InitializeAsync();
    // One frame brings start-up as far as the film, where it has to stop. A script or title entry
    // here would mean that a step did not wait.
    engine.Step(0.1f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"movie Opening"}));
    EXPECT_TRUE(Engine::IsInitialized()); // the engine is up while the movie plays
    EXPECT_FALSE(start.IsCompleted());
    // Ends the film. Only now may the script and then the title follow.
    MovieSwitch::running->SetResult();
    Finish(start);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"movie Opening", "movie done", "play Prologue 0 0", "title shown"}));
}

TEST_F(StartUpStepsTest, TheTitleStaysHiddenWhenTheConfigurationTurnsItOff) {
    AddConfiguration("EngineConfiguration", R"({"ShowTitleUI": false})");
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    // Film and script are off as well, so the title is the only entry that could have appeared.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StartUpStepsTest, AUIManagerWithoutATitleUIIsNoError) {
    UIProbe::hasTitle = false;
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    // The null from FindUI is accepted: start-up completes without a fault and logs nothing.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Errors().empty());
}

} // namespace Kestrova::hosttest
