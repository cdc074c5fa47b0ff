// A character's story episode on the whole engine: what its info names, how
// the episode plays (no skip button, the slower print speed, the lobby music
// back at the end) and a body line that would be a command refusing it.
#include "tests/story_commands/StoryModeRun.h"
#include "story/commands/mode/ZuCharacterDetailStoryManager.h"
#include "tests/support/ContentFiles.h"

namespace characterdetailstory_test {

using storymode_test::StoryModeTest;
using storymode_test::Strings;
using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;

struct PlayerDataDouble : dw::StoryPlayerData {
    mutable int asked = 0;
    std::string LobbyBgm() const override {
        ++asked;
        return "Lobby_01";
    }
};

class CharacterDetailStoryTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        dw::SetRole<dw::StoryPlayerData>(&player);
    }
    void TearDown() override {
        dw::SetRole<dw::StoryPlayerData>(static_cast<dw::StoryPlayerData*>(nullptr));
        StoryModeTest::TearDown();
    }
    void EnterLobby() {
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        ASSERT_TRUE(
            Until([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    }
    void Start(CharacterClass type, int level) {
        ZuCharacterDetailStoryManager::Instance().StartStory(std::make_shared<ZdCharacterDetailStoryInfo>(type, level),
                                                             [this] { ++ended; }, true, {});
    }
    PlayerDataDouble player;
};

TEST_F(CharacterDetailStoryTest, TheInfoNamesTheClassAndLevelInItsScriptAndBodyKey) {
    LocalizationDB::localData.Set("Rurad/Dialogue/2", "Rurad: hi.");
    const ZdCharacterDetailStoryInfo info(CharacterClass::Rurad, 2);
    EXPECT_EQ(info.GetScriptName(), "Dialogue_Rurad_2");
    EXPECT_EQ(info.GetBodyText(), "Rurad: hi.");
    EXPECT_EQ(info.GetStoryTitle(), "");
    EXPECT_EQ(info.GetStoryType(), ZuE_StoryType::CHARACTER_DETAIL_STORY);
}

TEST_F(CharacterDetailStoryTest, AnEpisodePlaysWithoutItsSkipButtonSlowerAndEndsInTheLobbyMusic) {
    EnterLobby();
    UseClientUIConfiguration();
    StartEngineWithCameras();
    auto* controller = StoryScreen();
    ASSERT_NE(controller, nullptr);
    AddStory("Dialogue_Zividu_1", "A: one\n@endStory stopBgm:false", "Zividu: hello.", "Zividu/Dialogue/1");
    Start(CharacterClass::Zividu, 1);
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"hello."})) << "the body's line takes the asset's text line";
    EXPECT_FALSE(controller->p_isSkipButtonActive);
    auto* printers = Kestrova::Engine::GetService<Kestrova::TextPrinterManager>();
    EXPECT_FLOAT_EQ(printers->PrintSpeed(), ZuCharacterDetailStoryManager::SCRIPT_PLAY_SPEED);
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::CHARACTER_DETAIL_STORY);
    EXPECT_EQ(player.asked, 0);
    ASSERT_TRUE(PlayUntil([&] { return ended > 0; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player.asked, 1) << "the lobby music comes back at the end";
}

// The episode's lines are downloaded text: one that reads as a command,
// comment or label never runs; the story is refused and the caller's end
// still comes, so the screen fades back in.
TEST_F(CharacterDetailStoryTest, ABodyLineThatWouldBeACommandRefusesTheEpisode) {
    EnterLobby();
    for (const char* line : {"@goto .Secret", "  ; hidden", "# Label", "> define"}) {
        SCOPED_TRACE(line);
        ended = 0;
        AddStory("Dialogue_Zividu_3", "A: one\n@endStory stopBgm:false", line, "Zividu/Dialogue/3");
        Start(CharacterClass::Zividu, 3);
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(Printed().empty());
        EXPECT_EQ(player.asked, 0);
    }
}

// Zividu's first episode as the story bundle ships it with its text plays
// both lines and ends through its end command.
TEST_F(CharacterDetailStoryTest, TheShippedFirstEpisodeOfZividuPlaysItsLinesAndEnds) {
    const std::string body = dwtest::ShippedGameText("Zividu/Dialogue/1");
    ASSERT_FALSE(body.empty());
    AddStory("Dialogue_Zividu_1", dwtest::ReadBundleFile("story/Dialogue_Zividu_1.kesto"), body,
             "Zividu/Dialogue/1");
    Start(CharacterClass::Zividu, 1);
    ASSERT_TRUE(PlayUntil([&] { return ended > 0; }));
    EXPECT_TRUE(Logged(infos, "You came back."));
    EXPECT_TRUE(Logged(infos, "Sit, the night is long."));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

} // namespace characterdetailstory_test
