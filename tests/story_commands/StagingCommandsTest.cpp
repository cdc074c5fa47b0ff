// The underscore staging lines of the season-pass stories ("_focus",
// "_focusNone", "_monologue", "_fadeEffect", "_siren") and the game's
// "siren" and "showCharacters": what the characters and backgrounds show,
// for how long, and the lines that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/backgrounds/SpriteBackground.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/characters/SpriteCharacter.h"
#include "story/commands/game/ZuFadeCommands.h"
#include "story/commands/game/ZuFocusCommands.h"
#include "core/config/ZuConstants.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/GameActorStage.h"

namespace Kestrova::stagingcommandstest {

using namespace gameactorstage;

// Plays single script lines on a stage of named characters and backgrounds, then compares tint,
// visibility, focus and rotation with what the line should leave behind. Time is counted in
// frames, ten to a second: Took gives the frames a line ran for, and a task is stepped by hand
// where a state halfway through matters. Logged messages gather in `lines`, which a test empties
// before a step whose errors it compares as a whole list. StartStage comes first in every test,
// before an actor is made.
class StagingCommandsTest : public GameActorStage {};

// The plain red of `@_siren`; `@siren` is compared with the game's own constant instead.
const pf::Color kRed{1, 0, 0, 1};

// One count is a way to red and a way back, each as long as the duration, so 2 x (0.5 + 0.5) makes
// 2 s. A delay adds its whole seconds: 1.5 adds 1, which gives the 3 s of the first line.
TEST_F(StagingCommandsTest, SirensFlashTheVisibleBackgroundsForTwiceTheirDurationEachTime) {
    StartStage();
    SpriteBackground& sky = Background("Sky");
    SpriteBackground& hidden = Background("Night", false);
    // Twice 2 x 0.5 s of flashing, then the whole second of the delay.
    ExpectTakes("@_siren 2 duration:0.5 delay:1.5", 3, 4);
    ExpectColor(sky.TintColor(), kWhite, "white again at the end");
    ExpectTakes("@siren 2 duration:0.5", 2, 4);

    struct Case {
        const char* line;
        pf::Color red;
    };
    // Neither line gives a count, yet both flash, so a missing count is not taken as the zero that
    // is refused.
    const Case cases[] = {{"@_siren duration:1", kRed}, {"@siren duration:1", ZuConstants::Colors::ZOVUZA_SIREN_RED_COLOR}};
    for (const Case& c : cases) {
        // The task is kept and stepped by hand, because red can be seen only midway; run to its
        // end, the line leaves white.
        pf::Task<void> task = Make(c.line).ExecuteAsync();
        // Eleven frames are 1.1 s, one past the duration of 1 s: red has been reached and the way
        // back has not yet changed the tint.
        Frames(11);
        ExpectColor(sky.TintColor(), c.red, std::string(c.line) + ": red after the first duration");
        ExpectColor(hidden.TintColor(), kWhite, std::string(c.line) + ": a hidden background is left alone");
        // Both rows share one sky, so the first siren must have ended before the second starts.
        FramesToFinish(task);
        ExpectColor(sky.TintColor(), kWhite, c.line);
    }
}

// A row with a bad count has a visible sky, and a row with a hidden sky has a good count, so each
// refusal has a single cause. A count of -1 is refused with the same words as 0. The delay of 2
// stands in every row because a refusal that still waited would take 20 frames instead of none.
TEST_F(StagingCommandsTest, ASirenWithoutCountOrVisibleBackgroundIsRefusedAtOnce) {
    StartStage();
    SpriteBackground& sky = Background("Sky", false);
    const std::string noCount = "[ZovuzaCustomCommand.siren] count is Zero";
    const std::string noBackground = "[ZovuzaCustomCommand.siren] backgrounds is Null or Count is Zero";
    struct Case {
        const char* line;
        bool skyVisible;
        std::string error;
    };
    const Case cases[] = {
        {"@_siren 0 delay:2", true, noCount},   {"@siren 0 delay:2", true, noCount},
        {"@_siren -1 delay:2", true, noCount},  {"@_siren 1 delay:2", false, noBackground},
        {"@siren 3 delay:2", false, noBackground},
    };
    for (const Case& c : cases) {
        sky.SetIsVisible(c.skyVisible);
        lines.clear();
        EXPECT_EQ(Took(c.line), 0) << c.line << ": nor is the delay waited";
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.line;
        ExpectColor(sky.TintColor(), kWhite, c.line);
    }
}

// The length is inTime, the whole seconds of waitTime, then outTime: 1 + 2 + 1 = 4 in the first
// row, and 0.5 + 1 + 0.5 = 2 for a wait of 1.9. A line without waitTime waits nothing between the
// fades.
TEST_F(StagingCommandsTest, FadeEffectCoversForItsTimesAndWaitsWholeSecondsBetween) {
    StartStage();
    SpriteBackground& sky = Background("Sky");
    // The cover is a background like the others, known by its id, and starts hidden.
    SpriteBackground& cover = Background("effectbackground", false);
    SpriteCharacter& mira = Character("Mira");
    struct Case {
        const char* line;
        float seconds;
        pf::Color tint;
    };
    // A tint may be a colour name or `#` with hex digits; the last two of eight are the alpha, so
    // 80 gives 128 / 255.
    const Case cases[] = {
        {"@_fadeEffect tint:#000000 inTime:1 waitTime:2 outTime:1", 4, {0, 0, 0, 1}},
        // Half a second waits nothing.
        {"@_fadeEffect tint:#FF000080 inTime:1 waitTime:0.5 outTime:1", 2, {1, 0, 0, 128 / 255.f}},
        // No "#": not a colour, so white.
        {"@_fadeEffect tint:000000 inTime:0.5 waitTime:1.9 outTime:0.5", 2, kWhite},
        {"@_fadeEffect tint:black inTime:0.5 outTime:0.5", 1, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // A dark grey that no row expects, so the check of the tint can't pass on what the row
        // before left.
        cover.SetTintColor({0.2f, 0.2f, 0.2f, 1});
        pf::Task<void> task = Make(c.line).ExecuteAsync();
        // No frame has passed here: the command runs up to its first wait inside ExecuteAsync, and
        // the tint must be set by then, or the cover would fade in with its old colour.
        ExpectColor(cover.TintColor(), c.tint, std::string(c.line) + ": the cover takes the tint at once");
        const int frames = FramesToFinish(task);
        EXPECT_GE(frames, std::lround(c.seconds * 10)) << c.line;
        // Each of the three steps resumes the command some frames late.
        EXPECT_LE(frames, std::lround(c.seconds * 10) + 18) << c.line;
        EXPECT_TRUE(sky.IsVisible() && mira.IsVisible() && !cover.IsVisible()) << c.line << ": uncovered";
    }
    lines.clear();
    Took("@_fadeEffect tint:nocolour");
    // An unreadable tint is an ordinary log entry, not an error, and the effect still runs.
    EXPECT_TRUE(Logged(dw::LogLevel::Log, "[ZovuzaCustomCommand.ZovuzaFadeEffect] Color Miss"));

    // Kept: the stage stays covered once the cover is in.
    const int kept = Took("@_fadeEffect tint:#000000 inTime:1 waitTime:3 outTime:1 keep:true");
    // The fade in alone is 10 frames. Had the wait of 3 s and the fade out run as well, it would
    // take at least 50.
    EXPECT_GE(kept, 10);
    EXPECT_LE(kept, 16);
    EXPECT_TRUE(!sky.IsVisible() && !mira.IsVisible() && cover.IsVisible()) << "covered";
}

// Two things are required, the cover and a background in view, and lacking either gives the same
// message. Both are checked before the first change, so a refused line takes no time and leaves
// the stage as it was.
TEST_F(StagingCommandsTest, FadeEffectNeedsItsCoverAndAVisibleBackground) {
    StartStage();
    SpriteBackground& sky = Background("Sky");
    SpriteCharacter& mira = Character("Mira");
    const std::string failed =
        "[ZovuzaCustomCommand.fadeEffect] background catch Failed.\n Check Script and Set [@ZovuzaStory_Fade_Box]";
    lines.clear();
    EXPECT_EQ(Took("@_fadeEffect tint:#000000 inTime:1 waitTime:1"), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{failed}) << "no cover";
    // The cover now exists, so the second refusal can come only from the hidden sky.
    SpriteBackground& cover = Background("EffectBackground", false);
    sky.SetIsVisible(false);
    lines.clear();
    EXPECT_EQ(Took("@_fadeEffect tint:#000000 inTime:1 waitTime:1"), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{failed}) << "no visible background";
    EXPECT_TRUE(mira.IsVisible() && !cover.IsVisible()) << "nothing changed";
}

// With `true` the visible actors turn grey and the listed characters are hidden; with `false` they
// turn white and the listed ones are shown. Ids match in any case: KADE finds Kade. The first line
// takes 0.5 s plus 1 whole second of its 1.7 s delay.
TEST_F(StagingCommandsTest, MonologueGreysAndHidesThenRestoresAndANegativeTimeRunsAtOnce) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteCharacter& kade = Character("Kade");
    SpriteBackground& sky = Background("Sky");
    // 0.5 s without a time, then the whole second of the delay.
    ExpectTakes("@_monologue true hideCharacters:KADE delay:1.7", 1.5f, 2);
    ExpectColor(mira.TintColor(), kGrey, "a visible character");
    ExpectColor(sky.TintColor(), kGrey, "a visible background");
    EXPECT_FALSE(kade.IsVisible());
    ExpectColor(kade.TintColor(), kGrey, "the hidden one too");

    lines.clear();
    EXPECT_EQ(Took("@_monologue false hideCharacters:Kade,Nobody time:-2"), 0) << "run as time 0";
    EXPECT_TRUE(Logged(dw::LogLevel::Log, "[ZovuzaCustomCommand.ZovuzaMonologue] delay is negative value"));
    EXPECT_TRUE(Errors().empty()) << "an id that finds nobody is skipped";
    EXPECT_TRUE(kade.IsVisible());
    // Kade was hidden when this line began and is still whitened, because being listed is enough.
    for (IActor* actor : std::vector<IActor*>{&mira, &kade, &sky}) ExpectColor(actor->TintColor(), kWhite, actor->Id());
}

// The focused characters turn white, the other visible ones dim, and a flag on each character
// remembers which is which. That flag outlives the command, and later lines such as `_monologue`
// respect it.
TEST_F(StagingCommandsTest, UnderscoreFocusMatchesAnyCaseOnceAndTheDimmedStayDimmed) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteCharacter& kade = Character("Kade");
    SpriteCharacter& hidden = Character("Ash", false);
    // Both spellings name one character, who is handled a single time. The delay of 3 would be 30
    // frames if it were waited.
    EXPECT_EQ(Took("@_focus mira,MIRA delay:3"), 0) << "no trailing wait of its own";
    ExpectColor(mira.TintColor(), kWhite, "focused once");
    EXPECT_TRUE(mira.IsFocus());
    ExpectColor(kade.TintColor(), kGrey, "the other visible one dims");
    EXPECT_FALSE(kade.IsFocus());
    EXPECT_TRUE(hidden.IsFocus()) << "a hidden one is left alone";

    // This would whiten Kade but for the focus flag cleared above.
    Took("@_monologue false time:0");
    ExpectColor(kade.TintColor(), kGrey, "out of focus: keeps its dim colour");
    Took("@_focus");
    ExpectColor(kade.TintColor(), kWhite, "a bare focus brings everyone back");
    EXPECT_TRUE(kade.IsFocus());

    // Naming a character reaches it even when hidden, unlike the dimming of the unnamed ones by
    // `_focus`. Hex 20 is 32, so each channel is 32 / 255.
    Took("@_focusNone ASH tint:#202020");
    ExpectColor(hidden.TintColor(), {0x20 / 255.f, 0x20 / 255.f, 0x20 / 255.f, 1}, "hidden ones too");
    EXPECT_FALSE(hidden.IsFocus());

    lines.clear();
    Took("@_focus Kade tint:nocolour");
    // The fallback for a bad tint differs by command: grey here, white in the fade effect.
    ExpectColor(mira.TintColor(), kGrey, "an unreadable tint is grey");
    EXPECT_TRUE(Logged(dw::LogLevel::Log, "[ZovuzaCustomCommand.ZovuzaFadeEffect] Color Miss"));
}

// Ids match in any case, and a line that matches nobody is an error which takes no time.
TEST_F(StagingCommandsTest, ShowCharactersChangesTheMatchesOverTheirTime) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteCharacter& kade = Character("Kade");
    // 0.35 s without a time.
    const int frames = Took("@showCharacters targetCharacters:MIRA isVisible:false");
    // 0.35 s is three and a half frames, so the fourth is the first that can end it; the upper
    // bound leaves room for late resuming.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 10);
    EXPECT_FALSE(mira.IsVisible());
    EXPECT_TRUE(kade.IsVisible());
    // Without isVisible the characters are shown. Kade is in view already, and the line still
    // takes its full second.
    ExpectTakes("@showCharacters targetCharacters:mira,kade time:1", 1);
    EXPECT_TRUE(mira.IsVisible());

    struct Case {
        const char* line;
        std::string error;
    };
    const Case cases[] = {
        {"@showCharacters targetCharacters:Nobody isVisible:false", "showCharacters Count is Zero"},
        {"@showCharacters isVisible:false", "showCharacters Count is Zero"},
        // An empty text is one empty id, which matches nobody.
        {"@showCharacters targetCharacters:\"\" isVisible:false", "showCharacters Count is Zero"},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(Took(c.line), 0) << c.line;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.line;
        // Both are in view before the loop and every row asks to hide, so a wrong match would show
        // here.
        EXPECT_TRUE(mira.IsVisible() && kade.IsVisible()) << c.line << ": nothing changed";
    }
}

// The angle given is added to the present one, not set: 300 + 90 = 390, which is 30, and then 30 +
// 10 = 40. The command does not wait for the turn, only for its delay.
TEST_F(StagingCommandsTest, RotationMoveAddsToTheTurnAboutTheViewAxisAndWaitsOnlyItsDelay) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    mira.SetRotation(pf::Quaternion::Euler(0, 0, 300));
    // Completed at once; the default 0.35 s turn runs on.
    EXPECT_EQ(Took("@rotationMove character:mira rotation:90"), 0);
    // Five frames are 0.5 s, enough for the turn of 0.35 s to end.
    Frames(5);
    EXPECT_NEAR(mira.Rotation().EulerAngles().z, 30, 1e-3) << "300 and 90 make 30";
    // Two whole seconds, long after the turn has ended.
    const int frames = Took("@rotationMove character:Mira rotation:10 delay:2");
    EXPECT_GE(frames, 20);
    // The delay of 2 s is 20 frames with one to spare; a wait for the turn on top would take 23 or
    // more.
    EXPECT_LE(frames, 21);
    EXPECT_NEAR(mira.Rotation().EulerAngles().z, 40, 1e-3);
}

TEST_F(StagingCommandsTest, TheStagingLinesAreNotUndone) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    // The siren needs a background in view, or it would be refused instead of run.
    Background("Sky");
    for (const char* line : {"@_monologue true hideCharacters:Mira time:0", "@_siren duration:0"}) {
        // The reference is kept so that the undo goes to the same command that ran.
        auto& command = Run(line);
        Finish(command.UndoAsync());
    }
    EXPECT_FALSE(mira.IsVisible());
    ExpectColor(mira.TintColor(), kGrey, "the scene keeps what the command did");
}

} // namespace Kestrova::stagingcommandstest
