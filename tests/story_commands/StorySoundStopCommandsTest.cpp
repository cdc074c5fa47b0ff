// The sound lines that stop the game's music and effects, and the
// underscore family that plays and stops them: what the game's sound system
// ends up playing, in order, bad entries skipped while the rest still play,
// and the frames each line holds the script for.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Time.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/game/ZuSoundCommands.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "tests/support/SoundTestFixture.h"

namespace Kestrova::storysoundstopcommandstest {

const std::string kUi = "event:/SFX/UI";
const std::string kStatus = "event:/SFX/EffectStatus";
const std::string kLoop = "event:/SFX/Vornpoint/Loop";
const std::string kLobby = "event:/AMB/Lobby";

class StorySoundStopCommandsTest : public soundtest::SoundTest {
protected:
    void SetUp() override {
        soundtest::SoundTest::SetUp();
        RegisterStoryCommands();
        InitWith(Event(kUi, 30000) + "," + Event(kStatus, 30000) + "," +
                 Event(kLoop, 1000, R"(, "loop": true)") + "," + Event(kLobby));
        engine.Step(0.1f);
    }
    void TearDown() override {
        playlists_.clear();
        pf::Time::SetTimeScale(1);
        soundtest::SoundTest::TearDown();
    }

    Command& Make(const std::string& line) {
        playlists_.push_back(std::make_unique<ScriptPlaylist>(Script("Test", line)));
        Command* command = playlists_.back()->GetCommandByIndex(0);
        if (!command) throw std::runtime_error("`" + line + "` made no command");
        return *command;
    }
    // Frames of `seconds` until the line's command completes (at most 100).
    int Frames(const std::string& line, float seconds = 0.1f) { return FramesOf(Make(line), line, seconds); }
    int FramesOf(Command& command, const std::string& line, float seconds = 0.1f) {
        pf::Task<void> task = command.ExecuteAsync();
        int frames = 0;
        while (!task.IsCompleted() && frames < 100) {
            engine.Step(seconds);
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted()) << line;
        EXPECT_TRUE(command.UndoAsync().IsCompleted()) << line << ": nothing to undo";
        return frames;
    }
    static std::vector<std::string> Playing() { return pf::audio::RuntimeManager::PlayingEventPaths(); }

private:
    std::vector<std::unique_ptr<ScriptPlaylist>> playlists_;
};

TEST_F(StorySoundStopCommandsTest, TheUnderscoreLinesPlayInListOrderAndSkipOnlyTheBadEntries) {
    Frames("@_playBgmSound Lobby_Bgm");
    // An empty entry (two commas) and an unknown name are refused alone.
    Frames("@_playSound EFFECT_HP,,NO_SUCH,UI_BTN");
    EXPECT_EQ(Playing(), (std::vector<std::string>{kLobby, kStatus, kUi}));
    EXPECT_TRUE(Logged("PlayBGM ::: Lobby_Bgm"));
    for (const char* name : {"EFFECT_HP", "", "NO_SUCH", "UI_BTN"})
        EXPECT_TRUE(Logged(std::string("PlayFx ::: ") + name)) << name;
    int refused = 0;
    for (const std::string& error : errors) refused += error == "[ZovuzaSoundConverter.PlayFx] Check Failed";
    EXPECT_EQ(refused, 2) << "the empty and the unknown entry";

    // One known name stops every effect; the music plays on.
    Frames("@_stopSound UI_BTN");
    EXPECT_EQ(Playing(), (std::vector<std::string>{kLobby}));
    Frames("@_stopBgmSound");
    EXPECT_TRUE(Playing().empty());

    Frames("@_playSound VORN_POINT_LOOP");
    Frames("@stopSound NO_SUCH");
    EXPECT_EQ(Playing(), (std::vector<std::string>{kLoop})) << "an unknown name stops nothing";
    Frames("@stopSound UI_BTN");
    EXPECT_TRUE(Playing().empty());
    Frames("@playBgmSound Lobby_Bgm");
    Frames("@stopBgmSound");
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(Logged("StopFx ::: UI_BTN"));
}

TEST_F(StorySoundStopCommandsTest, MissingNamesEndAtOnceWithoutSoundOrWait) {
    const std::string noList = "[ZovuzaSoundCommand.CheckSoundList] Missing soundList or soundList Length is Zero";
    struct Case {
        const char* line;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"@stopSound delay:3", {noList}},
        {"@_playSound delay:3", {noList}},
        {"@_stopSound", {noList}},
        {"@_playVoiceSound delay:3", {noList}},
        // Neither plays nor logs.
        {"@_playBgmSound delay:3", {}},
        {"@_playBgmSound \"\" delay:3", {}},
    };
    for (const Case& c : cases) {
        // The line's own parse warning about the missing name is not the command's.
        Command& command = Make(c.line);
        errors.clear();
        lines.clear();
        EXPECT_EQ(FramesOf(command, c.line), 0) << c.line;
        EXPECT_EQ(errors, c.errors) << c.line;
        if (c.errors.empty()) {
            EXPECT_TRUE(lines.empty()) << c.line;
        }
        EXPECT_TRUE(Playing().empty()) << c.line;
    }
}

TEST_F(StorySoundStopCommandsTest, EachLineHoldsTheScriptForItsDelayInGameTime) {
    struct Case {
        const char* line;
        float timeScale;
        float frame;
        int frames;
    };
    const Case cases[] = {
        // The music stops at once; its delay is not waited.
        {"@stopBgmSound delay:2", 1, 0.1f, 0},
        {"@_stopBgmSound", 1, 0.1f, 0},
        // Without a delay, or with one of 0 or less: the frame's end (the
        // command resumes on the next frame at the latest).
        {"@_playSound UI_BTN", 1, 0.1f, 1},
        {"@_stopSound UI_BTN", 1, 0.1f, 1},
        {"@_playSound UI_BTN delay:-1", 1, 0.1f, 1},
        // At the first frame end that reaches it, not one before.
        {"@_playSound UI_BTN delay:0.5", 1, 0.1f, 5},
        {"@_playSound UI_BTN delay:0.55", 1, 0.1f, 6},
        {"@stopSound UI_BTN delay:0.5", 1, 0.1f, 5},
        {"@_playBgmSound Lobby_Bgm delay:1", 1, 0.25f, 4},
        // A skipping story (time scale 10) waits a tenth in real time.
        {"@_playVoiceSound zividu.attack delay:2", 10, 0.01f, 20},
    };
    for (const Case& c : cases) {
        pf::Time::SetTimeScale(c.timeScale);
        const int took = Frames(c.line, c.frame);
        EXPECT_GE(took, c.frames) << c.line;
        EXPECT_LE(took, c.frames == 0 ? 0 : c.frames + 1) << c.line;
    }
}

} // namespace Kestrova::storysoundstopcommandstest
