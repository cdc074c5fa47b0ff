// The roles the story mode plays for the modules below it, as the client's
// start-up sets them: a guided tutorial's victory story plays through the
// tutorial story manager, and the UI manager hears that the story engine is
// held for as long as the story mode holds it. And the role the application
// plays for the story's nickname popup: the signed-in player's account and
// the lobby's nickname rules.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Registration.h"
#include "battle/presentation/BattleStories.h"
#include "core/app/CoreStoryMode.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/story/ScriptAsset.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"
#include "story/engine/Engine.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace {

class StoryRolesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        dwtest::StartInEmptyScene();
        pf::Time::UseManualClock();
        pf::Input::Reset();
        app::RegisterGameModules({});
        // The scripts come from the test, in front of the resource manager.
        dwtest::CoreRoles().Resources().loadAsset = [this](const std::string& name) -> pf::Asset* {
            const auto found = scripts.find(name);
            return found == scripts.end() ? nullptr : ScriptAsset::Create(name, found->second);
        };
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        ASSERT_TRUE(
            Frames([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    }
    void TearDown() override {
        ZuKestrovaManager::ResetInstanceForTests();
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        dwtest::CoreRoles().Reset();
        LocalizationDB::localData.clear();
        pf::SceneManager::ClearBuildList();
        ZuFirebase::SetLineView({});
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Input::Reset();
        pf::Application::Reset();
    }

    // Steps frames on the manual clock until `done` holds, with real time
    // between them: the engine's start-up reads and writes its files on
    // worker threads, which a busy machine may not run within a few hundred
    // frames stepped back to back.
    bool Frames(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 10); }
    static bool Waiting() {
        const auto players = Kestrova::Engine::GetAllServices<Kestrova::ScriptPlayer>();
        return !players.empty() && players.front()->IsWaitingForInput;
    }

    dwtest::TempDir dir;
    pf::Engine engine;
    std::map<std::string, std::string> scripts;
};

} // namespace

TEST_F(StoryRolesTest, AVictoryStoryPlaysThroughTheTutorialStoryManagerWhileTheBackKeyIsHeld) {
    scripts["Expert_2.kesto"] = "A: one\n@endStory stopBgm:false";
    LocalizationDB::localData.Set("Expert_2", "Guide: hi.");
    dw::BattleStories* stories = dw::RoleOf<dw::BattleStories>();
    const dw::CoreStoryMode* storyMode = dw::RoleOf<dw::CoreStoryMode>();
    ASSERT_NE(stories, nullptr);
    ASSERT_NE(storyMode, nullptr);
    EXPECT_FALSE(storyMode->IsInitialized()) << "no story yet";

    int ended = 0;
    stories->StartTutorialStory("Expert_2", {{"currentField", "area5"}}, [&] { ++ended; });
    EXPECT_EQ(ZuTutorialStoryManager::Instance().GetScriptName(), "Expert_2");
    EXPECT_FALSE(storyMode->IsInitialized()) << "the engine is still starting";
    ASSERT_TRUE(Frames(Waiting));
    EXPECT_TRUE(storyMode->IsInitialized());
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::LOBBY_TUTORIAL_STORY);
    auto* variables = Kestrova::Engine::GetService<Kestrova::CustomVariableManager>();
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->GetVariableValue("currentField"), std::optional<std::string>("area5"));
    EXPECT_EQ(ended, 0);

    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    ASSERT_TRUE(Frames([&] { return ended > 0; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(storyMode->IsInitialized()) << "the story's end destroyed the engine";
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

// A scripted tutorial that plays its next story right after keeps the
// engine up through the end of this one.
TEST_F(StoryRolesTest, ATutorialStoryAskedToKeepTheEngineLeavesItUpAfterItsEnd) {
    scripts["Tutorial_2.kesto"] = "A: one\n@endStory stopBgm:false";
    LocalizationDB::localData.Set("Tutorial_2", "Guide: hi.");
    int ended = 0;
    dw::RoleOf<dw::BattleStories>()->StartTutorialStory("Tutorial_2", {}, [&] { ++ended; }, false);
    ASSERT_TRUE(Frames(Waiting));
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    ASSERT_TRUE(Frames([&] { return ended > 0; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Kestrova::Engine::IsInitialized()) << "kept for the next story";
}

// A story that cannot play still hands the victory back, at once.
TEST_F(StoryRolesTest, AVictoryStoryWithoutItsScriptEndsAtOnce) {
    int ended = 0;
    dw::RoleOf<dw::BattleStories>()->StartTutorialStory("Expert_9", {}, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dw::RoleOf<dw::CoreStoryMode>()->IsInitialized());
}

// The nickname popup's role reads and writes the signed-in player's record
// and answers the lobby's rules, the first broken one first.
TEST_F(StoryRolesTest, TheNicknameRoleIsThePlayersAccountAndTheLobbysRules) {
    using Rule = dw::StoryNicknames::Rule;
    dw::StoryNicknames* names = dw::RoleOf<dw::StoryNicknames>();
    ASSERT_NE(names, nullptr);
    EXPECT_FALSE(names->IsNewUser()) << "nobody signed in";
    EXPECT_EQ(names->Nickname(), "");
    names->SetNickname("Lost"); // logged, nothing to hold it

    // Before the sign-in no creation can be sent: a failure without a
    // server code, at once.
    std::optional<dw::StoryNicknames::Failure> failure;
    names->CreateNickname("Mira", [](const std::string&) { FAIL() << "nothing was created"; },
                          [&](const dw::StoryNicknames::Failure& f) { failure = f; });
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->serverCode.has_value());

    Duskwarden::Model::User user;
    user.nickname = "Rook";
    ZuPlayerInfo::Create().Initialize({}, user);
    ZuPlayerInfo::Get().isNewUser = true;
    EXPECT_TRUE(names->IsNewUser());
    EXPECT_EQ(names->Nickname(), "Rook");
    const struct {
        std::string name;
        bool passes;
        Rule rule;
    } cases[] = {{"", false, Rule::EMPTY},           {"a", false, Rule::MIN_LENGTH},
                 {"ab.c", false, Rule::INVALID},     {std::string(17, 'a'), false, Rule::OVER_SIZE},
                 {"ab  cd", false, Rule::INVALID_SPACE}, {"Rook", false, Rule::USING_NICK_NAME},
                 {"Mira", true, Rule::NONE}};
    for (const auto& c : cases) {
        const dw::StoryNicknames::RuleAnswer answer = names->CheckRules(c.name);
        EXPECT_EQ(answer.passes, c.passes) << c.name;
        EXPECT_EQ(answer.rule, c.rule) << c.name;
    }
    names->SetNickname("Mira");
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->nickname, "Mira");
    names->ReportOpened();
    names->ReportCreated();
    ZuPlayerInfo::Clear();
}
