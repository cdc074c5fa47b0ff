// The expedition's stories on the whole engine as the application starts
// it: a story of ours played with its start variables to its end command,
// then the end callback and the engine destroyed; every way a story can fail
// to load still reaching the end callback; and the prologue as the story
// bundle ships it.

#include "tests/story_commands/StoryModeRun.h"
#include "tests/support/ContentFiles.h"

namespace storymode_test {

TEST_F(StoryModeTest, AStoryPlaysWithItsVariablesAndEndsThroughItsEndCommand) {
    AddStory("Test_Story", "A: first\n@set seen=1\nB: second\n@endStory",
             "Guide: Welcome, {nickName}.\\nGuide: Day {seen} begins.");
    auto* outside = pf::SceneObject::Create("LobbyCamera")->AddComponent<pf::Camera>();
    StartLabyrinth("Test_Story");
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"Welcome, Mira."}));
    EXPECT_FALSE(outside->Enabled()) << "the scene's other cameras are off during the story";
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::LABYRINTH_STORY);
    EXPECT_EQ(loads["Test_Story.kesto"], 1);
    Continue();
    ASSERT_TRUE(Until(Waiting));
    EXPECT_EQ(Printed(), (Strings{"Welcome, Mira.", "Day 1 begins."}));
    EXPECT_EQ(ended, 0);

    Continue();
    ASSERT_TRUE(Until([&] { return ended > 0; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized()) << "destroyed at the end";
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized());
    EXPECT_TRUE(outside->Enabled());
    EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
    EXPECT_TRUE(Logged(infos, "[Story] Test_Story: Welcome, Mira."));
    EXPECT_TRUE(Logged(infos, "[Story] Test_Story: Day 1 begins."));
    EXPECT_EQ(ZuKestrovaManager::Instance().p_currentStoryType(), ZuE_StoryType::LABYRINTH_STORY)
        << "kept until cleared";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Whatever keeps a story from loading is logged and takes the failure path:
// the end callback once, no engine left, nothing printed.
TEST_F(StoryModeTest, AStoryThatCannotLoadTakesTheFailurePath) {
    const struct {
        const char* what;
        std::function<void(StoryModeTest&)> arrange;
        const char* logged;
    } cases[] = {
        {"no script asset", [](StoryModeTest&) {}, "KestoScript is Null"},
        {"an empty body", [](StoryModeTest& t) { t.AddStory("Test_Story", "A: one", ""); },
         "Locailzation Text is Null"},
        {"a body shorter than the script", [](StoryModeTest& t) { t.AddStory("Test_Story", "A: one\nB: two", "x"); },
         "is Not Matched Line"},
        {"a body line that is a command",
         [](StoryModeTest& t) { t.AddStory("Test_Story", "A: one\n@endStory", "@set g_owned=1"); }, "is not text"},
        {"a script of comments only", [](StoryModeTest& t) { t.AddStory("Test_Story", "; nothing", "x"); },
         "Locailzation Text is Null || Script = Test_Story"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        ended = 0;
        scripts.clear();
        LocalizationDB::localData.clear();
        c.arrange(*this);
        StartLabyrinth("Test_Story");
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
        EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
        EXPECT_FALSE(Kestrova::Engine::IsInitialized());
        EXPECT_TRUE(Logged(errors, c.logged)) << (errors.empty() ? std::string("no error logged") : errors.back());
        EXPECT_TRUE(Printed().empty());
    }
}

// The engine destroyed under a playing story (its root object gone with a
// scene): the story ends as failed, the cameras come back, and the next
// story starts a new engine.
TEST_F(StoryModeTest, AStoryWhoseEngineIsDestroyedEndsAndTheNextStoryPlays) {
    AddStory("Test_Story", "A: one\n@endStory", "Guide: hi.");
    auto* outside = pf::SceneObject::Create("LobbyCamera")->AddComponent<pf::Camera>();
    StartLabyrinth("Test_Story");
    ASSERT_TRUE(Until(Waiting));
    EXPECT_FALSE(outside->Enabled());
    pf::DestroyImmediate(Kestrova::Engine::RootObject());
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_isPlaying());
    EXPECT_FALSE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
    EXPECT_TRUE(outside->Enabled());
    EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized());

    StartLabyrinth("Test_Story");
    ASSERT_TRUE(PlayUntil([&] { return ended == 2; }));
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
}

// Our own prologue, as the story bundle ships it with its text, parses,
// greets the player by name and ends through its end command.
TEST_F(StoryModeTest, TheShippedPrologueGreetsThePlayerByNameAndEnds) {
    const std::string body = dwtest::ShippedGameText("Labyrinth_Prologure");
    ASSERT_FALSE(body.empty());
    AddStory("Labyrinth_Prologure", dwtest::ReadBundleFile("story/Labyrinth_Prologure.kesto"), body);
    StartLabyrinth("Labyrinth_Prologure", true, {{"nickName", "Tester"}});
    ASSERT_TRUE(PlayUntil([&] { return ended > 0; }));
    EXPECT_TRUE(ZuLabyrinthStoryManager::Instance().p_lastStoryPlayed());
    EXPECT_TRUE(Logged(infos, "[Story] Labyrinth_Prologure: The roads under the old city have opened again, Tester."));
    EXPECT_TRUE(Logged(infos, "[Story] Labyrinth_Prologure: The gate groans open."));
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace storymode_test
