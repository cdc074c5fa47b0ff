// The season pass episode's preview story on the whole engine: what its info
// names, and how it plays (no skip button, the slower print speed, the lobby
// music back before the preview's end callback).
#include "tests/story_commands/StoryModeRun.h"
#include "story/commands/mode/ZuZovuzaPassPreviewStroyManager.h"

namespace passpreviewstory_test {

using storymode_test::StoryModeTest;
using storymode_test::Strings;

// Drives the preview's info object and its manager with a player data double that counts how often
// the lobby music is asked for. The fixture puts the double in its role after the base set-up and
// takes it out before the base tear-down, so the role does not outlive the fixture's member. One
// test reads the info alone; the other changes to the lobby scene, starts the engine, plays the
// story and compares the counter at three moments.
struct PlayerDataDouble : dw::StoryPlayerData {
    // Mutable because LobbyBgm is const and still has to count its calls.
    mutable int asked = 0;
    std::string LobbyBgm() const override {
        ++asked;
        return "Lobby_01";
    }
};

class PassPreviewStoryTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        dw::SetRole<dw::StoryPlayerData>(&player);
    }
    void TearDown() override {
        dw::SetRole<dw::StoryPlayerData>(static_cast<dw::StoryPlayerData*>(nullptr));
        StoryModeTest::TearDown();
    }
    PlayerDataDouble player;
};

TEST_F(PassPreviewStoryTest, TheInfoNamesTheEpisodeInItsScriptAndBodyKeyWithoutATitle) {
    LocalizationDB::localData.Set("Ismpass/Episode3/Preview", "Vorn: soon.");
    const ZuZovuzaPassPreviewStoryInfo info(3);
    EXPECT_EQ(info.GetScriptName(), "ZovuzaPassPreview_Episode_3");
    EXPECT_EQ(info.GetBodyText(), "Vorn: soon.");
    EXPECT_EQ(info.GetStoryTitle(), "");
    EXPECT_EQ(info.GetStoryType(), ZuE_StoryType::ZOVUZA_PREVIEW_STORY);
}

TEST_F(PassPreviewStoryTest, APreviewPlaysWithoutItsSkipButtonSlowerAndGivesTheLobbyMusicBackFirst) {
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene", [](pf::Scene&) {});
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    ASSERT_TRUE(Until([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    UseClientUIConfiguration();
    StartEngineWithCameras();
    auto* controller = StoryScreen();
    ASSERT_NE(controller, nullptr);
    AddStory("ZovuzaPassPreview_Episode_2", "A: one\n@endStory stopBgm:false", "Vorn: the next season.",
             "Ismpass/Episode2/Preview");
    // -1 is no possible count, so a callback that never ran cannot look like one that found no
    // request.
    int musicAtEnd = -1;
    ZuZovuzaPassPreviewStroyManager::Instance().StartStory(std::make_shared<ZuZovuzaPassPreviewStoryInfo>(2), [&] {
        ++ended;
        // Copied inside the callback: read after the loop, the counter could not tell a request
        // made before the end from one made just after it.
        musicAtEnd = player.asked;
    }, true, {});
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"the next season."}));
    EXPECT_FALSE(controller->p_isSkipButtonActive);
    auto* printers = Kestrova::Engine::GetService<Kestrova::TextPrinterManager>();
    EXPECT_FLOAT_EQ(printers->PrintSpeed(), ZuZovuzaPassPreviewStroyManager::SCRIPT_PLAY_SPEED);
    // Still 0 while the line waits, so the one request seen at the end was made between here and
    // the callback.
    EXPECT_EQ(player.asked, 0);
    ASSERT_TRUE(PlayUntil([&] { return ended > 0; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(musicAtEnd, 1) << "the lobby music is back when the preview hears the end";
}

} // namespace passpreviewstory_test
