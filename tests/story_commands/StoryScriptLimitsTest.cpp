// What a season-pass episode's script may not do to the client: loop for
// ever while its memory grows, call itself without end, jump where nothing
// is, or be too large to parse. Each episode is started from the lobby as
// the pass screen starts it; a script that cannot go on is logged and the
// game goes back to the lobby.
#include <string>

#include "story/engine/script/Script.h"
#include "tests/story_commands/StoryModeRun.h"
#include "tests/support/PeakMemory.h"

namespace storymode_test {

class StoryScriptLimitsTest : public ZovuzaStoryTest {
protected:
    // Episode 1, stage 2 with the script asset and its body, confirmed in the
    // box; true once its scene is up.
    bool PlayEpisode(const std::string& asset, const std::string& body) {
        LocalizationDB::localData.Set("Ismpass/Title/1/2", "The Limits");
        AddStory("E01S02", asset, body, "Ismpass/Desc/1/2");
        ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(1, 2), nullptr, true, {});
        box->AnswerLast(Confirm::OK);
        return Until([] { return Scene() == ZuE_GAMESCENE_TYPE::ZovuzaStory; });
    }
    static bool InTheLobby() {
        return Scene() == ZuE_GAMESCENE_TYPE::LobbyScene && !Kestrova::Engine::IsInitialized();
    }
    bool BackInTheLobby() { return Until(InTheLobby); }
    static long Variable(const std::string& name) {
        auto* values = Kestrova::Engine::GetService<Kestrova::CustomVariableManager>();
        const std::optional<std::string> value = values ? values->GetVariableValue(name) : std::nullopt;
        return value && !value->empty() ? std::stol(*value) : 0;
    }
};

// A loop without a wait runs a thousand commands a frame for as long as the
// story lasts: what the player keeps per pass must not pile up.
TEST_F(StoryScriptLimitsTest, ALoopWithoutAWaitKeepsItsMemoryFlat) {
    ASSERT_TRUE(PlayEpisode("A: one\n# Spin\n@set n=n+1\n@goto .Spin", "Guide: round we go."));
    ASSERT_TRUE(Until(Waiting));
    Continue();
    ASSERT_TRUE(Until([] { return Variable("n") >= 5000; }));
    const std::size_t settled = dwtest::HeapInUseBytes();
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [] { return Variable("n") >= 65000; }, 100));
    const std::size_t later = dwtest::HeapInUseBytes();
    EXPECT_LT(later, settled + (std::size_t{1} << 20))
        << "60000 passes kept " << (later - settled) << " bytes";
    EXPECT_EQ(Scene(), ZuE_GAMESCENE_TYPE::ZovuzaStory) << "the loop is the story's own business";
}

// Gosubs nested to the cap return all the way and the story ends as
// written; one more is refused with its line, and the story goes back to the
// lobby. A script calling itself without end meets the same refusal.
TEST_F(StoryScriptLimitsTest, GosubsNestToTheDepthCapAndOneMoreEndsTheStory) {
    const std::size_t cap = Kestrova::ScriptPlayer::MaxGosubDepth;
    const auto nested = [](std::size_t depth) {
        return "@set depth=0\nA: one\n@gosub .Down\nB: two\n@endStory\n# Down\n@set depth=depth+1\n@if depth<" +
               std::to_string(depth) + "\n@gosub .Down\n@endif\n@return";
    };
    const struct {
        const char* what;
        std::string asset;
        bool refused;
    } cases[] = {
        {"nested to the cap", nested(cap), false},
        {"one past the cap", nested(cap + 1), true},
        {"a gosub into itself", "A: one\n# Down\n@gosub .Down\nB: two\n@endStory", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        infos.clear();
        ASSERT_TRUE(PlayEpisode(c.asset, "Guide: down we go.\nGuide: back at the top."));
        ASSERT_TRUE(PlayUntil(InTheLobby));
        EXPECT_EQ(Logged(infos, "back at the top."), !c.refused);
        if (c.refused) {
            EXPECT_TRUE(Logged(errors, "gosub goes deeper than " + std::to_string(cap) + " calls"));
        } else {
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

// A jump to a script no bundle holds, or to a label the script lacks,
// cannot go on: the story is not left standing without text, it goes back
// to the lobby.
TEST_F(StoryScriptLimitsTest, AJumpToNothingGoesBackToTheLobby) {
    const struct {
        const char* line;
        const char* logged;
    } cases[] = {
        {"@goto Nowhere.Start", "script with name `Nowhere` wasn't able to load"},
        {"@gosub Nowhere", "script with name `Nowhere` wasn't able to load"},
        {"@goto .Missing", "label not found in `E01S02` script"},
        {"@gosub .Missing", "label not found in `E01S02` script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        errors.clear();
        ASSERT_TRUE(PlayEpisode(std::string("A: one\n") + c.line + "\nB: two\n@endStory",
                                "Guide: off we go.\nGuide: never."));
        ASSERT_TRUE(Until(Waiting));
        Continue();
        ASSERT_TRUE(BackInTheLobby());
        EXPECT_TRUE(Logged(errors, c.logged));
        EXPECT_FALSE(ZuKestrovaManager::Instance().p_isInitialized());
    }
}

// A script at the size cap parses and plays; one byte more is refused with
// its line before any of it is parsed, and the story goes back to the lobby.
TEST_F(StoryScriptLimitsTest, AScriptOverTheSizeCapIsRefusedBeforeItIsParsed) {
    const std::size_t cap = Kestrova::Script::MaxTextBytes;
    const std::string head = "A: one\n@endStory\n";
    const auto padded = [&](std::size_t size) {
        std::string text = head;
        while (text.size() + 16 <= size) text += "@set pad=pad+1\n";
        text += "; " + std::string(size - text.size() - 2, 'x');
        return text;
    };
    const struct {
        std::size_t size;
        bool refused;
    } cases[] = {{cap, false}, {cap + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        errors.clear();
        const std::string asset = padded(c.size);
        ASSERT_EQ(asset.size(), c.size);
        const std::size_t before = dwtest::ResidentBytes();
        const bool peakReset = dwtest::ResetPeakResident();
        ASSERT_TRUE(PlayEpisode(asset, "A: one"));
        if (c.refused) {
            ASSERT_TRUE(BackInTheLobby());
            EXPECT_TRUE(Logged(errors, "more than the " + std::to_string(cap) + " a script may hold"));
            if (peakReset) {
                EXPECT_LT(dwtest::PeakResidentBytes(), before + 24 * cap);
            }
        } else {
            ASSERT_TRUE(Until(Waiting));
            EXPECT_EQ(Printed(), (Strings{"one"}));
            Continue();
            ASSERT_TRUE(BackInTheLobby());
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

} // namespace storymode_test
