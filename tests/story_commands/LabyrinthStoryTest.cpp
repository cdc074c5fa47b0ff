// The expedition's stories on the whole engine as the application starts it:
// a story of ours played to its end with its start variables, the last
// line's input included, then the end action and the engine destroyed; and
// every way a story can fail still reaching the end action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/ZuLabyrinthStoryManager.h"
#include "story/engine/Engine.h"
#include "story/engine/IEngineService.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::labyrinthstory_test {

using Strings = std::vector<std::string>;

// A service whose start-up fails: the engine cannot start with it.
class FailingStartService : public IEngineService {
public:
    pf::Task<void> InitializeServiceAsync() override {
        throw std::runtime_error("no start today");
        co_return;
    }
    void ResetService() override {}
    void DestroyService() override {}
};

class LabyrinthStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Log) infos.emplace_back(text);
        });
        ServiceTable::Clear();
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterStoryCommands();
        engine.Step(0.1f);
    }
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }

    static void AddStory(const std::string& name, const std::string& text) {
        pf::Resources::Register(ZuLabyrinthStoryManager::kStoryFolder + name, pf::TextAsset::Create(name, text));
    }
    // Starts the story; `ended` counts its end actions.
    bool Start(const std::string& name, bool destroyAtEnd = true,
               const ZuLabyrinthStoryManager::Variables& variables = {{"nickName", "Mira"}}) {
        return ZuLabyrinthStoryManager::Instance().StartStory(ZuLabyrinthStoryInfo(name), [this] { ++ended; },
                                                              destroyAtEnd, variables);
    }
    bool Until(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 10); }
    static bool Waiting() {
        const auto players = Engine::GetAllServices<ScriptPlayer>();
        return !players.empty() && players.front()->IsWaitingForInput;
    }
    static Strings Printed() {
        const auto printers = Engine::GetAllServices<TextPrinterManager>();
        return printers.empty() ? Strings{} : printers.front()->PrintedTexts();
    }
    // Return pressed and released; the player goes on a few frames later.
    void Continue() {
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    }
    Strings StoryLines() const {
        Strings lines;
        for (const std::string& line : infos)
            if (line.rfind("[Story] ", 0) == 0) lines.push_back(line);
        return lines;
    }

    pf::Engine engine;
    dwtest::TempDir data;
    Strings errors;
    Strings infos;
    int ended = 0;
};

// Played to the end: each line waits for the player's "Continue", the last
// one too; then the engine goes and the end action runs once.
TEST_F(LabyrinthStoryTest, AStoryPlaysToItsEndWithItsVariablesThenTheEngineGoesAndTheEndActionRuns) {
    AddStory("Test_Story", "Guide: Welcome, {nickName}.\n@set seen=1\nGuide: Day {seen} begins.");
    ASSERT_TRUE(Start("Test_Story"));
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"Welcome, Mira."}));
    EXPECT_EQ(Engine::GetService<CustomVariableManager>()->GetVariableValue("nickName"), "Mira");
    Continue();
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"Welcome, Mira.", "Day 1 begins."}));
    engine.Step(0.5f);
    EXPECT_EQ(ended, 0) << "the last line waits for its input too";
    EXPECT_TRUE(Engine::IsInitialized());

    Continue();
    ASSERT_TRUE(Until([&] { return ended > 0; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Engine::IsInitialized()) << "destroyed at the end";
    EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
    EXPECT_EQ(StoryLines(), (Strings{"[Story] Test_Story: Welcome, Mira.", "[Story] Test_Story: Day 1 begins."}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Kept (not destroyed at the end), the next story starts on the same engine
// without the last one's local variables.
TEST_F(LabyrinthStoryTest, TheNextStoryStartsWithoutTheLastOnesLocalVariables) {
    AddStory("First", "@set left=1");
    AddStory("Second", "@print \"fresh\" if:left!=1");
    ASSERT_TRUE(Start("First", false));
    ASSERT_TRUE(Until([&] { return ended == 1; }));
    EXPECT_TRUE(Engine::IsInitialized()) << "kept when not destroyed at the end";
    EXPECT_EQ(Engine::GetService<CustomVariableManager>()->GetVariableValue("left"), "1");
    ASSERT_TRUE(Start("Second", false));
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"fresh"}));
}

// One story at a time: the second is refused and its end action never runs.
TEST_F(LabyrinthStoryTest, ASecondStoryWhileOnePlaysIsRefused) {
    AddStory("Test_Story", "Only line.");
    ASSERT_TRUE(Start("Test_Story"));
    EXPECT_FALSE(Start("Test_Story"));
    ASSERT_TRUE(Until(Waiting));
    Continue();
    ASSERT_TRUE(Until([&] { return ended > 0; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 1);
}

// Whatever keeps a story from playing is logged and still ends it: the end
// action runs once, the story counts as not played, and no engine is left.
TEST_F(LabyrinthStoryTest, AStoryThatCannotPlayStillRunsTheEndAction) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    } cases[] = {
        {"no such story", [] {}, "is not among the built-in resources"},
        {"the engine fails to start",
         [] {
             AddStory("Test_Story", "Never shown.");
             ServiceTable::Register<FailingStartService>(100);
         },
         "no start today"},
        {"an engine without a script player",
         [] {
             AddStory("Test_Story", "Never shown.");
             ServiceTable::Clear();
             ServiceTable::Register<CustomVariableManager>(ServiceRank::CustomVariableManager);
         },
         "no script player"},
        {"a condition that cannot be evaluated ends the play routine",
         [] { AddStory("Test_Story", "@print \"never\" if:(((\nNot reached."); },
         "stopped before its end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        ended = 0;
        pf::Resources::ResetForTests();
        ServiceTable::Clear();
        RegisterStoryEngine();
        RegisterStoryActors();
        c.arrange();
        ASSERT_TRUE(Start("Test_Story"));
        ASSERT_TRUE(Until([&] { return ended > 0; }));
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
        EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
        EXPECT_FALSE(Engine::IsInitialized());
        bool named = false;
        for (const std::string& line : errors) named = named || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(named) << (errors.empty() ? std::string("no error logged") : errors.back());
        EXPECT_TRUE(Printed().empty());
    }
}

// Our own prologue, as the application ships it, parses and greets the
// player by name.
TEST_F(LabyrinthStoryTest, TheShippedPrologueGreetsThePlayerByName) {
    ASSERT_GT(pf::Resources::AddContentFolder(std::string(DW_SOURCE_DIR) + "/content/Resources"), 0u);
    ASSERT_TRUE(Start("Labyrinth_Prologure", true, {{"nickName", "Tester"}}));
    for (int line = 0; line < 10 && ended == 0; ++line) {
        ASSERT_TRUE(Until([&] { return Waiting() || ended > 0; }));
        if (ended == 0) Continue();
    }
    ASSERT_TRUE(Until([&] { return ended > 0; }));
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
    const Strings lines = StoryLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines.front().find("Tester"), std::string::npos) << lines.front();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::labyrinthstory_test
