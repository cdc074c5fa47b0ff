// "endStory": the stage fades out (the text printer's 1.5 s the slowest),
// the script player stops so no later line runs, and the story ends, with
// the game's music stopped unless the line says "stopBgm:false".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Input.h"
#include "story/commands/game/ZuZovuzaEndScript.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "tests/story_commands/StoryModeRun.h"

namespace storymode_test {

class EndStoryCommandTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        // Music stopped before the sound system is set up names its player
        // as missing: that line tells whether the end stopped it.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (text == "_soundBgm is Null") ++musicStops;
            else if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    int musicStops = 0;
};

TEST_F(EndStoryCommandTest, TheStageFadesOutThenTheStoryEndsWithOrWithoutItsMusic) {
    struct Case {
        const char* script;
        int musicStops;
    };
    const Case cases[] = {
        {"Guide: one.\n@endStory\nGuide: never.", 1},
        {"Guide: one.\n@endStory stopBgm:false\nGuide: never.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        StartEngineWithCameras();
        auto script = std::make_shared<const Kestrova::Script>("Pass", c.script, nullptr, false);
        CountingStoryManager manager;
        ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::ZOVUZA_STORY, &manager, nullptr, true, {});
        ASSERT_TRUE(Until(Waiting));
        musicStops = 0;
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        float elapsed = 0;
        bool ranOn = false;
        while (manager.finished == 0 && elapsed < 5) {
            engine.Step(0.05f);
            elapsed += 0.05f;
            for (const std::string& printed : Printed()) ranOn = ranOn || printed == "never.";
        }
        EXPECT_EQ(manager.finished, 1);
        // The printer's 1.5 s are the slowest of the fade; then a few frames
        // while the player steps out of the command.
        EXPECT_GE(elapsed, 1.5f);
        EXPECT_LE(elapsed, 1.5f + 0.6f);
        EXPECT_FALSE(ranOn) << "the line after the end never ran";
        EXPECT_EQ(musicStops, c.musicStops);
        EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    }
}

} // namespace storymode_test
