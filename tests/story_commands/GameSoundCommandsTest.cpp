// The game's sound commands of story scripts: which player of the game's
// sound system each line's names reach (before the sound system is set up,
// each player names itself as missing), bad and missing names, and the
// "delay" they hold the script back for in game time, checked at the end of
// each frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/game/ZuSoundCommands.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "tests/support/SoundTestFixture.h"

namespace Kestrova::gamesoundcommandstest {

class GameSoundCommandsTest : public soundtest::SoundTest {
protected:
    void SetUp() override {
        soundtest::SoundTest::SetUp();
        RegisterStoryCommands();
        engine.Step(0.1f);
    }
    void TearDown() override {
        playlists_.clear();
        pf::Time::SetTimeScale(1);
        soundtest::SoundTest::TearDown();
    }

    template <class T = ZuSoundCommand>
    T& Make(const std::string& line) {
        playlists_.push_back(std::make_unique<ScriptPlaylist>(Script("Test", line)));
        T* typed = dynamic_cast<T*>(playlists_.back()->GetCommandByIndex(0));
        if (!typed) throw std::runtime_error("`" + line + "` is not a command of the expected class");
        return *typed;
    }
    // Frames of `seconds` until the task completes (at most `limit`).
    int FramesUntil(const pf::Task<void>& task, float seconds = 0.1f, int limit = 100) {
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            engine.Step(seconds);
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return frames;
    }

private:
    std::vector<std::unique_ptr<ScriptPlaylist>> playlists_;
};

TEST_F(GameSoundCommandsTest, EachLinesNamesReachTheirPlayersAndBadNamesAreSkipped) {
    struct Case {
        const char* line;
        std::vector<std::string> errors;
        std::vector<std::string> debug;
    };
    const std::string notFound = "[ZovuzaSoundConverter.IsDefineEnum] T Not Found || ";
    const std::string noList = "[ZovuzaSoundCommand.CheckSoundList] Missing soundList or soundList Length is Zero";
    const Case cases[] = {
        {"@playBgmSound Lobby_Theme", {"_soundBgm is Null"}, {"[ZuPlayBgmSound.ExecuteAsync] PlayBGM || Lobby_Theme"}},
        // The undefined effect is logged; the defined one still plays.
        {"@playSound NO_SUCH,UI_BTN",
         {notFound + "NO_SUCH", "[ZovuzaSoundConverter.PlayFx] Check Failed", "_soundFx is Null"},
         {"[ZuZovuzaPlaySound.ExecuteAsync] PlayFx || NO_SUCH", "[ZuZovuzaPlaySound.ExecuteAsync] PlayFx || UI_BTN"}},
        {"@playVoiceSound zividu.attack,CROW.HIT,zividu",
         {"_soundVoice is Null", "_soundMonster is Null",
          "[ZovuzaSoundConverter.PlayVoice] splitVoice Length is Wrong"},
         {"[ZuPlayVoiceSound.ExecuteAsync] PlayVoice || zividu.attack",
          "[ZuPlayVoiceSound.ExecuteAsync] PlayVoice || CROW.HIT",
          "[ZuPlayVoiceSound.ExecuteAsync] PlayVoice || zividu"}},
        {"@playSkill type:damage id:1001", {"_soundSkillEffect is Null"}, {}},
        {"@playSkill type:damage", {"skillType or skillId is Wrong Data || damage || 0"}, {}},
        {"@playSkill id:3", {"skillType or skillId is Wrong Data ||  || 3"}, {}},
        {"@playSound", {noList}, {}},
        {"@playVoiceSound", {noList}, {}},
        // Without a name nothing happens, and nothing is logged.
        {"@playBgmSound", {}, {}},
    };
    for (const auto& c : cases) {
        auto& command = Make(c.line);
        errors.clear();
        lines.clear();
        // No delay: the check at the end of the frame it ran in.
        EXPECT_LE(FramesUntil(command.ExecuteAsync()), 2) << c.line;
        EXPECT_EQ(errors, c.errors) << c.line;
        for (const std::string& debug : c.debug) EXPECT_TRUE(Logged(debug)) << c.line << ": " << debug;
        if (c.errors.empty() && c.debug.empty()) {
            EXPECT_TRUE(lines.empty()) << c.line;
        }
        EXPECT_TRUE(command.UndoAsync().IsCompleted()) << c.line << ": nothing to undo";
    }
}

TEST_F(GameSoundCommandsTest, TheDelayEndsAtTheEndOfTheFrameThatReachesItInGameTime) {
    struct Case {
        const char* line;
        float timeScale;
        // Real seconds a frame.
        float frame;
        int frames;
    };
    const Case cases[] = {
        // At its time and not a frame before.
        {"@playBgmSound Theme delay:0.5", 1, 0.1f, 5},
        {"@playBgmSound Theme delay:0.55", 1, 0.1f, 6},
        // 0 or less: the end of the frame the command ran in.
        {"@playSound UI_BTN", 1, 0.1f, 1},
        {"@playSound UI_BTN delay:-2", 1, 0.1f, 1},
        // Game time: a skipping story (time scale 10) waits a tenth.
        {"@playBgmSound Theme delay:1.5", 10, 0.01f, 15},
        {"@playSkill type:damage delay:1", 1, 0.25f, 4},
    };
    for (const auto& c : cases) {
        pf::Time::SetTimeScale(c.timeScale);
        auto& command = Make(c.line);
        pf::Task<void> delay = command.GetSoundDelay();
        EXPECT_FALSE(delay.IsCompleted()) << c.line;
        EXPECT_EQ(FramesUntil(delay, c.frame), c.frames) << c.line;
        // The command itself resumes on the next frame at the latest.
        pf::Task<void> run = command.ExecuteAsync();
        const int took = FramesUntil(run, c.frame);
        EXPECT_GE(took, c.frames) << c.line;
        EXPECT_LE(took, c.frames + 1) << c.line;
    }
}

TEST_F(GameSoundCommandsTest, VoicesNeverWaitAndNothingWaitsOnceTheApplicationStops) {
    auto& voice = Make<ZuPlayVoiceSound>("@playVoiceSound zividu.attack delay:3");
    EXPECT_TRUE(voice.ExecuteAsync().IsCompleted()) << "no wait, whatever the delay";

    auto& music = Make("@playBgmSound Theme delay:3");
    pf::Application::SetIsPlaying(false);
    EXPECT_TRUE(music.GetSoundDelay().IsCompleted()) << "at once when the application no longer runs";
    pf::Application::SetIsPlaying(true);
}

} // namespace Kestrova::gamesoundcommandstest
