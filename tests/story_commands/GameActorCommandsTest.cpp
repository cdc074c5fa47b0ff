// The game's actor commands on the sprite characters and backgrounds: the
// trailing wait in whole seconds, tints and id lists, which characters stand
// in focus ("focus", "focusNone", "monologue"), the fixed-id effects
// ("fadeEffect", "cameraEffect", "cutsceneEffect", "eyeBlink"), "activeBack",
// "rescaling" by screen and camera size, and "rotationMove".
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
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/GameActorStage.h"

namespace Kestrova::gameactorcommandstest {

using namespace gameactorstage;

// Runs script lines through the command parser against a real character, background and camera
// manager, steps the engine 0.1 s a frame, and compares the actors' state, the log and the number
// of frames taken. A test normally calls StartStage() first, because Character() and Background()
// go through manager pointers that are null until then. Both helpers fetch an actor by id or
// create it and then set its state again, so a loop can call them to return to a known start.
// Timings are lower bounds or differences between two runs wherever an awaited change may resume a
// few frames late.
class GameActorCommandsTest : public GameActorStage {};
// ---- the base ----

TEST_F(GameActorCommandsTest, DelaysCountWholeSecondsAndTintsFallBackToGrey) {
    StartStage();
    struct DelayCase {
        const char* line;
        int milliseconds;
    };
    // The fraction is cut toward zero before the seconds become milliseconds: 1.9 gives 1000, 0.9
    // gives 0 and -1.5 gives -1000, where rounding down would give -2000. The last row pins the
    // upper limit: 2147483 s is 2147483000 ms, which still fits a 32-bit int, while one second
    // more would overflow it.
    const DelayCase delays[] = {
        {"@activeBack delay:1.5", 1000},
        {"@activeBack delay:1.9", 1000},
        {"@activeBack delay:0.9", 0},
        {"@activeBack delay:0.5", 0},
        {"@activeBack", 0},
        {"@activeBack delay:-1.5", -1000},
        {"@activeBack delay:2", 2000},
        {"@activeBack delay:1e12", 2147483 * 1000},
    };
    for (const auto& c : delays) EXPECT_EQ(Make<ZuActorCommand>(c.line).GetMilSecondsDelay(), c.milliseconds) << c.line;
    EXPECT_EQ(ZuActorCommand::GetMilSecondsDelay(3), 3000);
    // A float argument is cut the same way as a parsed one, so -0.9 becomes 0 and not -1000.
    EXPECT_EQ(ZuActorCommand::GetMilSecondsDelay(-0.9f), 0);

    struct TintCase {
        const char* line;
        pf::Color color;
    };
    // Grey stands in for a tint that is absent, empty or unreadable, such as five hex digits or an
    // unknown name. Two digits a channel may include alpha, so 80 gives 128/255, about 0.502. One
    // digit a channel is accepted too, with alpha 1.
    const TintCase tints[] = {
        {"@focus", kGrey},
        {"@focus tint:", kGrey},
        {"@focus tint:#FF000080", {1, 0, 0, 128.0f / 255}},
        {"@focus tint:#00F", {0, 0, 1, 1}},
        {"@focus tint:red", {1, 0, 0, 1}},
        {"@focus tint:#12345", kGrey},
        {"@focus tint:nocolour", kGrey},
    };
    for (const auto& c : tints) ExpectColor(Make<ZuActorCommand>(c.line).GetTintColor(), c.color, c.line);

    // "time" is both the change duration (0 without it) and the engine's (0.35 s).
    auto& timed = Make<ZuActorCommand>("@rotationMove time:1.25");
    EXPECT_FLOAT_EQ(timed.Time(), 1.25f);
    EXPECT_FLOAT_EQ(timed.Duration(), 1.25f);
    auto& untimed = Make<ZuActorCommand>("@rotationMove");
    EXPECT_FLOAT_EQ(untimed.Time(), 0.0f);
    EXPECT_FLOAT_EQ(untimed.Duration(), 0.35f);
}

TEST_F(GameActorCommandsTest, ActorListsMatchIdsInAnyCaseOnceEachInTheManagersOrder) {
    StartStage();
    Character("Mira");
    Character("Kade");
    Character("Lio");
    const std::vector<ICharacterActor*> all = characters_->GetAllActors();
    auto ids = [](const std::vector<ICharacterActor*>& actors) {
        std::vector<std::string> out;
        for (auto* actor : actors) out.push_back(actor->Id());
        return out;
    };
    using L = std::vector<std::string>;
    // The result follows the order of `all`, not of the request: "lio" is asked for first but Mira
    // comes out first. "MIRA" and "mira" both match one actor, which is listed once, and "Nobody"
    // is dropped without an error.
    EXPECT_EQ(ids(ZuActorCommand::GetActorList(all, StringList{"lio", "MIRA", "mira", "Nobody"})), (L{"Mira", "Lio"}));
    EXPECT_EQ(ids(ZuActorCommand::GetActorList(all, StringList{})), L{});
    EXPECT_EQ(ids(ZuActorCommand::GetActorList(all, std::nullopt)), L{});
    // An absent list and an empty one differ only here: this call returns no value for an absent
    // list, whereas GetActorList turns it into an empty vector. A caller has to test the optional
    // before dereferencing it as the next line does.
    EXPECT_FALSE(ZuActorCommand::GetActorEnumerable(all, std::nullopt).has_value());
    EXPECT_EQ(ZuActorCommand::GetActorEnumerable(all, StringList{"kade"})->size(), 1u);
}

TEST_F(GameActorCommandsTest, TheTrailingWaitIsWholeSecondsOfRealTime) {
    StartStage();
    Background("Sky");
    struct Case {
        const char* line;
        float timeScale;
        int frames;
    };
    // Frames of 0.1 s of real time; a command awaiting the wait resumes a
    // frame after it. A skipping story's time scale does not shorten it.
    const Case cases[] = {
        {"@rotationMove background:Sky delay:1.5", 1, 11},
        {"@rotationMove background:Sky delay:1.999", 1, 11},
        {"@rotationMove background:Sky delay:0.9", 1, 0},
        {"@rotationMove background:Sky delay:-3", 1, 0},
        {"@rotationMove background:Sky delay:2.5", 10, 21},
        {"@activeBack backgrounds:Sky delay:1.5", 10, 11},
        {"@activeBack backgrounds:Sky delay:1.5", 1, 11},
        {"@activeBack backgrounds:Sky delay:0.9", 1, 0},
    };
    for (const auto& c : cases) {
        pf::Time::SetTimeScale(c.timeScale);
        // For example, delay:2.5 is cut to 2 s, which is 20 frames plus one to resume, so 21. At
        // time scale 10 a scaled wait would be over in about 2 frames, so the same 21 shows that
        // real time is counted. A wait cut to 0, or a negative one, adds no frame at all.
        EXPECT_EQ(Took(c.line), c.frames) << c.line << " at time scale " << c.timeScale;
    }
    // The time scale is global state, so it has to be back at 1 whichever row comes last in the
    // table.
    pf::Time::SetTimeScale(1);
}

// ---- focus ----

TEST_F(GameActorCommandsTest, FocusBringsTheNamedForwardAndDimsTheOtherVisibleOnes) {
    StartStage();
    struct Case {
        const char* line;
        // Per character Mira, Kade, Lio (visible) and Ghost (hidden).
        std::vector<bool> focused;
        // In the same order as `focused`. The tint option colours only those being dimmed; targets
        // go to white whatever it says, as Mira and Kade do in the red row.
        std::vector<pf::Color> tints;
    };
    const pf::Color red{1, 0, 0, 1};
    const Case cases[] = {
        {"@focus Mira", {true, false, false, true}, {kWhite, kGrey, kGrey, kWhite}},
        {"@focus Mira,Kade tint:#FF0000", {true, true, false, true}, {kWhite, kWhite, red, kWhite}},
        // No ids: every visible character is focused and whitened.
        {"@focus", {true, true, true, true}, {kWhite, kWhite, kWhite, kWhite}},
        // A hidden or unknown target is no target: everyone visible is dimmed.
        {"@focus Ghost,Nobody", {false, false, false, true}, {kGrey, kGrey, kGrey, kWhite}},
        // Letter case counts for "focus".
        {"@focus mira", {false, false, false, true}, {kGrey, kGrey, kGrey, kWhite}},
    };
    for (const auto& c : cases) {
        // Character() finds the existing actors from the second row on and sets visibility, tint
        // and focus again, so rows do not build on each other's outcome. The order of this list
        // must match the columns of the table. Ghost is hidden, and "focus" passes over hidden
        // characters, which is why its column reads focused and white in each row.
        std::vector<SpriteCharacter*> cast = {&Character("Mira"), &Character("Kade"), &Character("Lio"),
                                              &Character("Ghost", false)};
        Run(c.line);
        for (std::size_t i = 0; i < cast.size(); ++i) {
            EXPECT_EQ(cast[i]->IsFocus(), c.focused[i]) << c.line << " " << cast[i]->Id();
            ExpectColor(cast[i]->TintColor(), c.tints[i], std::string(c.line) + " " + cast[i]->Id());
        }
    }
    // A missing id list is logged at Log level and not as an error, since "focus" without ids
    // still does something useful: it takes everyone visible.
    EXPECT_TRUE(Logged(dw::LogLevel::Log, "[ZovuzaCustomCommand.focus] id is Null or Empty"));
}

TEST_F(GameActorCommandsTest, TheDimmedKeepTheirTintThroughTheNextFocusAndFocusNoneIgnoresCase) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteCharacter& kade = Character("Kade");
    SpriteCharacter& lio = Character("Lio");
    Run("@focus Mira");
    // Three starting states meet here. Mira is focused and gets dimmed to black, Kade is out of
    // focus and returns to white, and Lio is already out of focus, so it keeps the grey of the
    // first command instead of turning black.
    Run("@focus Kade tint:#000000 time:0.5");
    EXPECT_TRUE(kade.IsFocus());
    ExpectColor(kade.TintColor(), kWhite, "the second's target");
    EXPECT_FALSE(mira.IsFocus());
    ExpectColor(mira.TintColor(), {0, 0, 0, 1}, "the first's target dimmed by the second");
    EXPECT_FALSE(lio.IsFocus());
    ExpectColor(lio.TintColor(), kGrey, "dimmed by the first, out of focus through the second");

    // "focusNone" finds "kade" ignoring case, tints, then unfocuses.
    Run("@focusNone kade,KADE tint:#404040");
    EXPECT_FALSE(kade.IsFocus());
    ExpectColor(kade.TintColor(), pf::Color::FromColor32({0x40, 0x40, 0x40, 0xFF}), "focusNone");
    // Already out of focus: the tint is dropped and the flag stays off.
    Run("@focusNone Lio tint:#FFFFFF");
    EXPECT_FALSE(lio.IsFocus());
    ExpectColor(lio.TintColor(), kGrey, "unfocused ignores the tint");

    // An empty list means something else here than for "focus": it is reported as an error, not
    // read as a request for everyone.
    Run("@focusNone");
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "[ZovuzaCustomCommand.focusNone] actorId is Null or Zero Length"));
}

TEST_F(GameActorCommandsTest, AFocusChangeTakesItsTimeAndAHiddenCharacterCanBeDimmedByFocusNone) {
    StartStage();
    Character("Mira");
    SpriteCharacter& ghost = Character("Ghost", false);
    // Half a second is at least 5 frames. The exact number is not fixed because the awaiting
    // command may resume late, so the measured count serves as the baseline for the next line,
    // where delay:1.5 must add 10 or 11 frames.
    const int change = Took("@focus Mira time:0.5");
    EXPECT_GE(change, 5);
    ExpectWaitsLonger(change, "@focus Mira time:0.5 delay:1.5", 1);
    Run("@focusNone Ghost");
    EXPECT_FALSE(ghost.IsFocus()) << "focusNone takes hidden characters too";

    // A character removed while the tints run is left out of the later steps.
    Character("Kade");
    // ExecuteAsync starts the tints and returns while they are still running, so Kade disappears
    // in the middle of a 1 s change. A command that used its earlier list of actors after the
    // await would touch a removed one. FramesToFinish also fails the test if the task ends faulted
    // or never completes.
    pf::Task<void> focusing = Make("@focus Mira time:1").ExecuteAsync();
    Frames(3);
    characters_->RemoveActor("Kade");
    FramesToFinish(focusing);
    EXPECT_FALSE(characters_->ActorExists("Kade"));
    EXPECT_TRUE(dynamic_cast<SpriteCharacter&>(*characters_->GetActor("Mira")).IsFocus());
    ExpectColor(ghost.TintColor(), kGrey, "focusNone's default tint");
}

TEST_F(GameActorCommandsTest, AMonologueGreysTheSceneAndHidesTheListedThenRestoresThem) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteCharacter& kade = Character("Kade");
    SpriteBackground& sky = Background("Sky");
    SpriteBackground& hidden = Background("Night", false);

    Run("@monologue true hideCharacters:mira");
    EXPECT_FALSE(mira.IsVisible());
    ExpectColor(mira.TintColor(), kGrey, "hidden and greyed");
    ExpectColor(kade.TintColor(), kGrey, "visible character");
    ExpectColor(sky.TintColor(), kGrey, "visible background");
    ExpectColor(hidden.TintColor(), kWhite, "a hidden background is left alone");

    // Mira is hidden when this command starts, so whitening only what is visible at that moment
    // would leave her grey. The listed characters have to be both shown and whitened.
    Run("@monologue false hideCharacters:mira");
    EXPECT_TRUE(mira.IsVisible());
    ExpectColor(mira.TintColor(), kWhite, "shown and whitened");
    ExpectColor(kade.TintColor(), kWhite, "visible character");
    ExpectColor(sky.TintColor(), kWhite, "visible background");

    // An unfocused character keeps its colour; backgrounds always tint.
    kade.SetIsFocus(false);
    Run("@monologue true");
    ExpectColor(kade.TintColor(), kWhite, "out of focus");
    ExpectColor(sky.TintColor(), kGrey, "background");

    // A negative time is stored as 0: everything applies at once.
    auto& negative = Make<ZuMonologue>("@monologue false time:-2");
    EXPECT_EQ(FramesToFinish(negative.ExecuteAsync()), 0);
    EXPECT_TRUE(Logged(dw::LogLevel::Log, "[ZovuzaCustomCommand.ZovuzaMonologue] delay is negative value"));
    EXPECT_FLOAT_EQ(negative.Time(), 0.0f);
    ExpectColor(sky.TintColor(), kWhite, "at once");
    // This run greys the scene and the next one whitens it, so the background has a real change to
    // make in both. delay:1.9 is cut to 1 s, hence 10 or 11 frames more.
    const int change = Took("@monologue true time:0.5");
    EXPECT_GE(change, 5);
    ExpectWaitsLonger(change, "@monologue false time:0.5 delay:1.9", 1);
}

TEST_F(GameActorCommandsTest, WithoutActorManagersTheCommandsLogAndComplete) {
    // Starts the engine with no services instead of calling StartStage(), so the manager pointers
    // stay null and the actor helpers cannot be used in this test. Each command must notice the
    // gap before its first wait, log an error and complete in 0 frames.
    Start({});
    const std::pair<const char*, const char*> cases[] = {
        {"@focus Mira", "[ZovuzaCustomCommand.focus] missing <CharacterManager>"},
        {"@focusNone Mira", "[ZovuzaCustomCommand.focusNone] characterManager is Null"},
        {"@monologue true",
         "[ZovuzaCustomCommand.ZovuzaMonologue] Missing <TextPrinterManager> or <CharacterManager> or "
         "<BackgroundManager>"},
        {"@fadeEffect", "[ZovuzaCustomCommand.fadeEffect] Missing <BackgroundManager> or <CharacterManager>"},
        {"@rescaling characters:Mira", "[ZovuzaCustomCommand.rescaling] Missing <CameraManager>"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_EQ(FramesToFinish(Make(line).ExecuteAsync()), 0) << line;
        EXPECT_TRUE(Logged(dw::LogLevel::Error, error)) << line;
    }
}

// ---- fade, camera, cut-scene and eyelid effects ----

TEST_F(GameActorCommandsTest, FadeEffectCoversTheSceneForItsTimes) {
    StartStage();
    struct Case {
        const char* line;
        // In, the whole seconds of the wait, out.
        float seconds;
        // Whether the cover is still up at the end. With keep:true the command stops after fading
        // in, so neither the wait nor the fade out adds time: inTime:0.5 with waitTime:5 counts as
        // 0.5 s.
        bool covered;
        // The same without a wait, and the whole seconds it waits more.
        const char* unwaited;
        int waited;
    };
    const Case cases[] = {
        {"@fadeEffect", 0, false, nullptr, 0},
        {"@fadeEffect inTime:1 waitTime:1.5 outTime:0.5", 2.5f, false, "@fadeEffect inTime:1 outTime:0.5", 1},
        {"@fadeEffect inTime:0.5 waitTime:0.9 outTime:0.5", 1, false, "@fadeEffect inTime:0.5 outTime:0.5", 0},
        {"@fadeEffect inTime:0.5 waitTime:5 keep:true", 0.5f, true, "@fadeEffect inTime:0.5 keep:true", 0},
    };
    int unwaitedFrames = 0;
    for (const auto& c : cases) {
        // The run without a wait gives the baseline and must come first. The actors are then set
        // up again below, because a kept fade leaves Sky hidden and the cover shown.
        if (c.unwaited) {
            Background("Sky");
            Background("EffectBackground", false);
            unwaitedFrames = Took(c.unwaited);
        }
        SpriteBackground& sky = Background("Sky");
        SpriteBackground& cover = Background("EffectBackground", false);
        SpriteCharacter& mira = Character("Mira");
        SpriteCharacter& ghost = Character("Ghost", false);
        if (!c.unwaited) {
            EXPECT_EQ(Took(c.line), 0) << c.line;
        } else {
            // In the second row 2.5 s less the 1 s wait leaves 1.5 s, so the baseline is at least
            // 15 frames, and the full command must then take 10 or 11 more. Rounding keeps a float
            // product just under 15 from being cut to 14.
            EXPECT_GE(unwaitedFrames, static_cast<int>(std::lround((c.seconds - c.waited) * 10))) << c.unwaited;
            ExpectWaitsLonger(unwaitedFrames, c.line, c.waited);
        }
        EXPECT_EQ(cover.IsVisible(), c.covered) << c.line;
        EXPECT_EQ(sky.IsVisible(), !c.covered) << c.line;
        EXPECT_EQ(mira.IsVisible(), !c.covered) << c.line;
        EXPECT_FALSE(ghost.IsVisible()) << c.line << ": only what was visible comes back";
        ExpectColor(cover.TintColor(), kGrey, c.line);
    }
    // The streamed message is evaluated only when the check fails, so front() is reached only if
    // there is an error to show.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GameActorCommandsTest, FadeEffectTintsItsCoverAtOnceAndNeedsOne) {
    StartStage();
    Background("Sky");
    auto& fade = Make("@fadeEffect tint:#000000 inTime:1 keep:true");
    pf::Task<void> running = fade.ExecuteAsync();
    ExpectColor(backgrounds_->GetActor("Sky")->TintColor(), kWhite, "the scene keeps its colour");
    EXPECT_EQ(FramesToFinish(running), 0);
    EXPECT_TRUE(Logged(dw::LogLevel::Error,
                       "[ZovuzaCustomComma`nd.fadeEffect] effect catch Failed.\n Check Script and Set "
                       "[@ZovuzaStory_Fade_Box]"));
    EXPECT_TRUE(backgrounds_->GetActor("Sky")->IsVisible()) << "nothing hidden without a cover";

    // The cover is looked up ignoring case, so this lower-case id serves as well. Its tint is
    // checked before a single frame has run: set any later, the cover would begin to appear in its
    // old colour.
    SpriteBackground& cover = Background("effectbackground", false);
    pf::Task<void> covering = Make("@fadeEffect tint:#000000 inTime:1 keep:true").ExecuteAsync();
    ExpectColor(cover.TintColor(), {0, 0, 0, 1}, "before it fades in");
    FramesToFinish(covering);
    EXPECT_TRUE(cover.IsVisible());
    // Shown already: a second fade does not flick the cover, and hides it at the end.
    Run("@fadeEffect");
    EXPECT_FALSE(cover.IsVisible());
    EXPECT_FALSE(backgrounds_->GetActor("Sky")->IsVisible()) << "what the kept fade hid stays hidden";
}

TEST_F(GameActorCommandsTest, CameraEffectShowsAndShrinksTheViewfinderThenGrowsAndHidesIt) {
    StartStage();
    // Without any of its backgrounds it still pauses 2 s, then its delay.
    ExpectWaitsLonger(ExpectTakes("@cameraEffect", 2), "@cameraEffect delay:1.5", 1);

    SpriteBackground& frame = Background("CameraFrame", false);
    SpriteBackground& picture = Background("CameraBackground", false);
    SpriteBackground& main = Background("MainBackground", false);
    // 2 s show, 0.1 s main, 2 s pause, 1 s scale.
    ExpectTakes("@cameraEffect", 5.1f, 3);
    EXPECT_TRUE(frame.IsVisible());
    EXPECT_TRUE(picture.IsVisible());
    EXPECT_TRUE(main.IsVisible());
    ExpectVector(frame.Scale(), {0.5f, 0.5f, 0}, "frame, small");
    ExpectVector(picture.Scale(), {0.5f, 0.25f, 0}, "picture, small");
    pf::Transform* transform = frame.SceneObject()->transform();
    // With a z scale of 0, going from world to local space means dividing by zero on that axis. An
    // infinity there, multiplied by 0, would become NaN and spread to whatever uses the point.
    const pf::Vector3 local = transform->InverseTransformPoint({1, 2, 3});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z))
        << "a z scale of 0 inverts to 0, not NaN";

    ExpectTakes("@cameraEffect isActive:false", 6, 3);
    ExpectVector(frame.Scale(), {1.25f, 1.45f, 0}, "frame, large");
    ExpectVector(picture.Scale(), {1.3f, 0.75f, 0}, "picture, large");
    EXPECT_FALSE(frame.IsVisible());
    EXPECT_FALSE(picture.IsVisible());
    EXPECT_TRUE(main.IsVisible()) << "the main background stays";
}

TEST_F(GameActorCommandsTest, CutsceneEffectPlacesByScenePercentAndDoesNotWait) {
    StartStage();
    const pf::Vector2 reference = camera_->ReferenceSize();
    SpriteBackground& picture = Background("CutsceneBackground", false);
    picture.SetPosition({3, 3, 7});
    // Both kinds of background are required: with a picture but no candle the command logs an
    // error and completes at once.
    EXPECT_EQ(FramesToFinish(Make("@cutsceneEffect backgroundPos:,70 candlePos:50,50").ExecuteAsync()), 0);
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "background or candle Count is Zero"));

    SpriteBackground& candle = Background("CutsceneCandle", false);
    candle.SetPosition({1, 1, 2});
    EXPECT_EQ(FramesToFinish(Make("@cutsceneEffect backgroundPos:,70 candlePos:25 time:1").ExecuteAsync()), 0);
    // The command has already completed while the moves go on by themselves, so frames are stepped
    // well past their 1 s before positions are read. Percentages count from the lower left with
    // the origin in the centre: 70 % up is -h/2 + 0.7h = 0.2h, and 25 % across is -w/2 + 0.25w =
    // -w/4.
    Frames(31);
    ExpectVector(picture.Position(), {0, -reference.y / 2 + 0.7f * reference.y, 7},
                 "no x: the centre; y 70 % of the height; z kept");
    ExpectVector(candle.Position(), {-reference.x / 4, 0, 2}, "x a quarter in, no y: the centre");
    EXPECT_TRUE(picture.IsVisible());
    EXPECT_TRUE(candle.IsVisible());
}

TEST_F(GameActorCommandsTest, EyeBlinkClosesBothLidsFromTheFirstsPlaceAndOpensThem) {
    StartStage();
    const pf::Vector2 reference = camera_->ReferenceSize();
    EXPECT_EQ(FramesToFinish(Make("@eyeBlink").ExecuteAsync()), 0);
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "topEye or bottomEye Count is Zero || topEye = 0 || bottomEye 0"));

    SpriteBackground& top = Background("TopEyeBlink", false);
    top.SetPosition({1, 4, 5});
    SpriteBackground& bottom = Background("BottomEyeBlink", false);
    bottom.SetPosition({0, -4, 5});
    // Ids are compared whole, so one that merely begins like a lid's must stay where it is.
    SpriteBackground& notALid = Background("TopEyeBlink2", false);
    notALid.SetPosition({2, 2, 2});
    // A second upper lid: the same id in other letters.
    SpriteBackground& otherTop = Background("TOPEYEBLINK", false);
    otherTop.SetPosition({-6, 0, 1});

    struct Case {
        const char* line;
        // Frames to close, then how long they stay closed.
        int closedAfter;
        int closedFor;
    };
    const Case cases[] = {
        {"@eyeBlink", 3, 0},
        {"@eyeBlink inTime:0.5 waitTime:1.5 outTime:0.5", 5, 10},
    };
    for (const auto& c : cases) {
        // A blink leaves the lids at z 0 and the second upper lid at the first one's place, so all
        // three are put back before each row.
        top.SetPosition({1, 4, 5});
        bottom.SetPosition({0, -4, 5});
        otherTop.SetPosition({-6, 0, 1});
        pf::Task<void> blink = Make(c.line).ExecuteAsync();
        Frames(c.closedAfter + 3);
        // Each lid travels a fifth of the reference height: with a height of 10, the upper goes
        // from 4 to 2 and the lower from -4 to -2. The second upper lid starts from the first
        // one's place and not from its own -6, so both end at the same point.
        const float travel = 0.2f * reference.y;
        ExpectVector(top.Position(), {1, 4 - travel, 0}, std::string(c.line) + " upper lid closed");
        ExpectVector(otherTop.Position(), {1, 4 - travel, 0}, std::string(c.line) + " second upper lid closed");
        ExpectVector(bottom.Position(), {0, -4 + travel, 0}, std::string(c.line) + " lower lid closed");
        Frames(c.closedFor - 1);
        ExpectVector(top.Position(), {1, 4 - travel, 0}, std::string(c.line) + " still closed");
        FramesToFinish(blink);
        ExpectVector(top.Position(), {1, 4, 0}, std::string(c.line) + " open, at z 0");
        ExpectVector(otherTop.Position(), {1, 4, 0}, std::string(c.line) + " the second opens to the first's place");
        ExpectVector(bottom.Position(), {0, -4, 0}, std::string(c.line) + " lower lid open");
        EXPECT_TRUE(top.IsVisible() && bottom.IsVisible());
        ExpectVector(notALid.Position(), {2, 2, 2}, "another id");
    }
}

// ---- activeBack, rescaling, rotationMove ----

TEST_F(GameActorCommandsTest, ActiveBackFadesTheNamedBackgroundsThenWaits) {
    StartStage();
    SpriteBackground& sky = Background("Sky");
    SpriteBackground& sea = Background("Sea");
    SpriteBackground& land = Background("Land");
    // The 1 s fade is awaited and delay:2.5 adds 2 s, so 30 to 36 frames. The unknown "Nowhere" is
    // skipped without stopping the others.
    ExpectTakes("@activeBack backgrounds:sky,SEA,Nowhere isVisible:false time:1 delay:2.5", 3);
    EXPECT_FALSE(sky.IsVisible());
    EXPECT_FALSE(sea.IsVisible());
    EXPECT_TRUE(land.IsVisible());
    Run("@activeBack backgrounds:Sky");
    EXPECT_TRUE(sky.IsVisible()) << "isVisible is true by default";
}

TEST_F(GameActorCommandsTest, RescalingShrinksActorsOnANarrowViewOnly) {
    struct Case {
        int width;
        int height;
        std::optional<float> orthoSize;
        pf::Vector3 scale;
    };
    // The shrunken scales equal width / 1280 and height / 720, each capped at 1: 1080 / 1280 =
    // 0.84375 while 2400 / 720 is over 1, and 960 / 1280 and 540 / 720 are both 0.75. The
    // 1920x1080 row still sets z to 0, so the command did act there. At camera size 5 or more in
    // these rows, even z is untouched.
    const Case cases[] = {
        {1080, 2400, 4.0f, {0.84375f, 1, 0}},
        {1920, 1080, 4.0f, {1, 1, 0}},
        {960, 540, 4.0f, {0.75f, 0.75f, 0}},
        // The camera's own size for these screens is 5.4: nothing changes.
        {1080, 2400, std::nullopt, {1, 1, 1}},
        {960, 540, 5.0f, {1, 1, 1}},
    };
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteBackground& sky = Background("Sky");
    SpriteBackground& sea = Background("Sea");
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        pf::Screen::SetSize(c.width, c.height);
        // The frame lets the camera take its own size for the new screen, and it must come before
        // the override below, which would otherwise be replaced. The row without an override
        // depends on it too, or it would keep the 4 of the row before.
        Frames(1);
        if (c.orthoSize) camera_->Camera()->SetOrthographicSize(*c.orthoSize);
        for (IActor* actor : std::vector<IActor*>{&mira, &sky, &sea}) actor->SetScale({1, 1, 1});
        EXPECT_EQ(FramesToFinish(Make("@rescaling characters:mira backgrounds:Sky").ExecuteAsync()), 0) << what;
        ExpectVector(mira.Scale(), c.scale, what + " character");
        ExpectVector(sky.Scale(), c.scale, what + " background");
        ExpectVector(sea.Scale(), {1, 1, 1}, what + " an actor not named");
    }
}

TEST_F(GameActorCommandsTest, RotationMoveTurnsTheListedActorsWithoutWaitingForTheTurn) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    SpriteBackground& sky = Background("Sky");
    sky.SetRotation(pf::Quaternion::Euler(0, 0, 10));
    EXPECT_EQ(FramesToFinish(Make("@rotationMove character:MIRA background:sky rotation:30 time:1").ExecuteAsync()), 0);
    Frames(11);
    EXPECT_NEAR(mira.Rotation().EulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(sky.Rotation().EulerAngles().z, 40, 1e-3) << "added to the rotation it had";
    // The turn is added to the 30 degrees already there, and the 1 s wait outlasts the default
    // 0.35 s turn, so Mira stands at 35. The last check expects 35 again, which shows that the
    // command without lists did not turn her by 90.
    ExpectTakes("@rotationMove character:Mira rotation:5 delay:1", 1);
    EXPECT_EQ(FramesToFinish(Make("@rotationMove rotation:90 delay:3").ExecuteAsync()), 0)
        << "no lists: nothing turns and nothing waits";
    EXPECT_NEAR(mira.Rotation().EulerAngles().z, 35, 1e-3);
}

TEST_F(GameActorCommandsTest, TheGameCommandsAreNotUndone) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    Character("Kade");
    auto& focus = Run("@focus Kade");
    // Undo must complete without reverting anything: Mira stays dimmed and out of focus, and below
    // Kade stays hidden.
    Finish(focus.UndoAsync());
    EXPECT_FALSE(mira.IsFocus());
    ExpectColor(mira.TintColor(), kGrey, "the scene keeps what the command did");
    auto& monologue = Run("@monologue true hideCharacters:Kade");
    Finish(monologue.UndoAsync());
    EXPECT_FALSE(characters_->GetActor("Kade")->IsVisible());
}

} // namespace Kestrova::gameactorcommandstest
