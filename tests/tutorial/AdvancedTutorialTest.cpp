// The class battle tutorials without a battle server, on the manual clock:
// the template's parts and the dimmer, the system message runs and the
// last-message button, the timed actions, the step a match resumes at, the
// end of the match, the first steps' cursors and the AI players' matching.
#include "tests/tutorial/AdvancedTutorialFixture.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "battle/panels/NavigatorTargetList.h"
#include "battle/session/skills/SkillButton.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "ui/base/ZuUIButton.h"

namespace {

using advanced::kFirstKey;
using advanced::kSecondKey;
using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::ZuE_CharacterClass;

// Adds a search by shown line to the fixture's clock helpers. Tests use it to line up with the
// frame a line first appears on, so that the times they pass afterwards count from there.
class AdvancedTutorialTest : public advanced::AdvancedTutorialFixture {
protected:
    // Frames until the line shows the key (at most `limit` seconds).
    bool UntilLine(ZuTutorialUI_Advanced* tutorial, const std::string& key, float limit = 5.0f) {
        // The line is checked before a frame is stepped, so one that already shows costs no game
        // time. A limit of 1 s allows about 50 frames of 0.02 s.
        for (float t = 0; t <= limit; t += 0.02f) {
            if (Line(tutorial) == key) return true;
            Frames(1);
        }
        return false;
    }
};

// Both templates are checked twice: right after Place, which steps no frame, and again after two
// frames, when the dimmer has cleared.
TEST_F(AdvancedTutorialTest, TheTemplateHasItsLineAndButtonAndTheBattleScreenStaysTouchable) {
    for (int key : {kFirstKey, kSecondKey}) {
        SCOPED_TRACE(key);
        ZuTutorialUI_Advanced* tutorial = Place(key);
        ASSERT_NE(tutorial, nullptr);
        ASSERT_NE(tutorial->p_systemMsg(), nullptr);
        ASSERT_NE(tutorial->p_showLastMsgBtn(), nullptr);
        EXPECT_EQ(Line(tutorial), "");
        EXPECT_FALSE(ButtonShown(tutorial));
        EXPECT_EQ(tutorial->p_showLastMsgBtn()->label_ShowLastMsg->Text(), "dialogue_system_btn_skip");
        ZuTutorialUI_TouchBackBG* dimmer = tutorial->p_touchBG();
        ASSERT_NE(dimmer, nullptr);
        EXPECT_FALSE(dimmer->p_goBtnSkip()->ActiveInHierarchy());
        // Still the alpha from before the first frame; stepping a frame above this line would let
        // the dimmer fade and break the check.
        EXPECT_FLOAT_EQ(dimmer->p_sprBG()->Alpha(), 0.1f) << "until the intro has played";
        for (auto* box : ZuObjectFinder::FindChild(dimmer->gameObject(), "BTN_TouchBG")->GetComponents<pf::BoxCollider>())
            EXPECT_FALSE(box->Enabled()) << "the player works the real battle screen";
        Frames(2);
        EXPECT_FLOAT_EQ(dimmer->p_sprBG()->Alpha(), 0.0f) << "no intro: it has played";
        EXPECT_FALSE(ZuTutorialManager::Instance().IsOnBackLock());
        // The next pass places the other tutorial in the same test, so the manager is initialised
        // again and given a frame first.
        ZuTutorialManager::Instance().Initialize();
        Frames(1);
    }
}

// A rejoin resumes at the step after the last one saved; the step counter
// is then that step plus one, which is what the step's end saves.
TEST_F(AdvancedTutorialTest, AMatchResumesAtTheSavedStepOfItsTutorial) {
    // `saved` goes into p_TutorialStep before the start, `firstLine` is the first key the line
    // then shows, and `counter` is what p_step() returns while that line is up.
    struct Case {
        int key;
        int saved;
        const char* firstLine;
        int counter;
    };
    // The counter is the larger of `saved` and 1, plus one: 0 and 1 both give 2, and 7 gives 8.
    // Saved 11 in the first tutorial and 4 in the second show the opening line again, yet the
    // counter still moves on to 12 and 5.
    const Case cases[] = {
        {kFirstKey, 0, "dialogue2_system_001", 2},  {kFirstKey, 1, "dialogue2_system_001", 2},
        {kFirstKey, 2, "dialogue2_system_002", 3},  {kFirstKey, 3, "dialogue2_system_008", 4},  {kFirstKey, 7, "dialogue2_system_021", 8},
        {kFirstKey, 10, "dialogue2_system_030", 11}, {kFirstKey, 11, "dialogue2_system_001", 12},
        {kSecondKey, 0, "dialogue3_system_001", 2}, {kSecondKey, 2, "dialogue3_system_003", 3},
        {kSecondKey, 3, "dialogue3_system_011", 4}, {kSecondKey, 4, "dialogue3_system_001", 5},
    };
    // Living AI players, so that no step that waits on them ends at once.
    Know(Enemy("AI_JP_01", 101));
    Know(Enemy("AI_ALEX_01", 201));
    Know(Enemy("AI_ZIVIDU_01", 204));
    // Step 2 of the first tutorial ends when the potential is used, so a ready one keeps it open
    // long enough for its line to be seen.
    GivePotential();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " saved " + std::to_string(c.saved));
        // Has to be set before Place, which starts the tutorial in the same call.
        ZuTutorialManager::Instance().p_TutorialStep = c.saved;
        ZuTutorialUI_Advanced* tutorial = Place(c.key);
        ASSERT_NE(tutorial, nullptr);
        // 0.9 s is 45 frames, just short of the 1 s delay. UntilLine then allows one more second
        // for the line to come up.
        Pass(0.9f);
        EXPECT_EQ(Line(tutorial), "") << "a step starts 1 s after the start";
        ASSERT_TRUE(UntilLine(tutorial, c.firstLine, 1.0f)) << Line(tutorial);
        EXPECT_EQ(tutorial->p_step(), c.counter);
        ZuTutorialManager::Instance().Initialize();
        Frames(1);
    }
}

// Run K1..Kn: each line 2 s, the button shown until the run ends, the last
// line left; the button skips to the last line and does the run's action
// at once, and the run's own end never follows.
TEST_F(AdvancedTutorialTest, ARunShowsEachLineForTwoSecondsAndTheButtonSkipsToItsLastLine) {
    Know(Enemy("AI_ALEX_01", 201));
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played out");
        // Logged counts over all lines kept so far, so without this the second pass would also
        // count the first pass's misses.
        lines.clear();
        ZuTutorialManager::Instance().p_TutorialStep = 2;
        ZuTutorialUI_Advanced* tutorial = Place(kSecondKey);
        ASSERT_NE(tutorial, nullptr);
        // Timing starts on the frame the first line appears. The run is 003 to 011, nine lines, so
        // it lasts 18 s from here.
        ASSERT_TRUE(UntilLine(tutorial, "dialogue3_system_003"));
        EXPECT_TRUE(ButtonShown(tutorial));
        // 1.94 s is 97 frames, still inside the first line's 2 s; the next 0.1 s brings the total
        // to 2.04 s and the second line.
        Pass(1.94f);
        EXPECT_EQ(Line(tutorial), "dialogue3_system_003");
        Pass(0.1f);
        EXPECT_EQ(Line(tutorial), "dialogue3_system_004");
        if (skipped) {
            // No frame is stepped between the press and the checks, so the jump to the last line,
            // the hidden button and the action must all happen inside OnClick.
            tutorial->p_showLastMsgBtn()->zuBtn->OnClick();
            EXPECT_EQ(Line(tutorial), "dialogue3_system_011");
            EXPECT_FALSE(ButtonShown(tutorial));
            EXPECT_EQ(Logged("Failed to find EnemyInfomation[NADINE]."), 1) << "the run's action, at the press";
        } else {
            // The total is now 15.94 s, the last moments of the eighth line (010). Another 0.1 s
            // crosses 16 s to 011, and 2 s more pass the run's end at 18 s.
            Pass(13.9f);
            EXPECT_EQ(Line(tutorial), "dialogue3_system_010");
            // Reaching the last lines is not enough: the action waits until the final line has had
            // its own 2 s.
            EXPECT_EQ(Logged("Failed to find EnemyInfomation[NADINE]."), 0);
            Pass(0.1f);
            EXPECT_EQ(Line(tutorial), "dialogue3_system_011");
            EXPECT_TRUE(ButtonShown(tutorial));
            Pass(2.0f);
            EXPECT_FALSE(ButtonShown(tutorial));
            EXPECT_EQ(Line(tutorial), "dialogue3_system_011") << "the last line stays";
        }
        // Longer than the whole 18 s run, so a run that had survived the press would reach its end
        // in this time and log the action again.
        Pass(20.0f);
        EXPECT_EQ(Logged("Failed to find EnemyInfomation[NADINE]."), 1) << "the action runs once";
        // The action looks for three classes and only Alex was made known: NADINE and CATHY each
        // log a miss, while Alex is found and gets as far as the null client.
        EXPECT_EQ(Logged("Failed to find EnemyInfomation[CATHY]."), 1);
        EXPECT_EQ(Logged("IngameClient is null."), 1) << "Alex is known, but there is no battle server";
        ZuTutorialManager::Instance().Initialize();
        Frames(1);
    }
}

// Runs the timed helpers directly on a placed tutorial, with counters in place of real actions,
// then checks that Exit_Step cuts off a loop whose condition would never end it.
TEST_F(AdvancedTutorialTest, TimedActionsWaitAsAskedAndTheStepsEndStopsThem) {
    ZuTutorialUI_Advanced* tutorial = Place(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    // The routines hold these by reference. `ungiven` serves two of them: the loop would add ones
    // and the wait adds ten, so exactly 10 means the wait acted once and the loop not at all.
    int acted = 0, repeated = 0, waited = 0, ungiven = 0;
    int frames = 0;
    tutorial->StartRoutine(tutorial->Co_Action(ZuTutorialUI_Advanced::Seconds(0.5f), [&] { ++acted; }));
    tutorial->StartRoutine(tutorial->Co_WhileAction([&] { return repeated < 3; }, ZuTutorialUI_Advanced::Seconds(0.1f),
                                                    [&] { ++repeated; }));
    // The condition runs once inside StartRoutine and then once a frame: the count is 1 at the
    // start, 3 after two frames, and reaches 4 on the third, where the wait ends.
    tutorial->StartRoutine(tutorial->Co_WaitAction([&] { return ++frames < 4; }, [&] { ++waited; }));
    tutorial->StartRoutine(tutorial->Co_WhileAction(nullptr, ZuTutorialUI_Advanced::OneFrame(), [&] { ++ungiven; }));
    tutorial->StartRoutine(tutorial->Co_WaitAction(nullptr, [&] { ungiven += 10; }));
    // No frame has been stepped yet, so this also shows that StartRoutine runs a routine at once,
    // up to its first wait.
    EXPECT_EQ(ungiven, 10) << "no condition: the wait is over at once, the loop never runs";
    Frames(2);
    EXPECT_EQ(waited, 0);
    Frames(1);
    EXPECT_EQ(waited, 1) << "on the first frame the condition fails";
    // With the three frames above this makes 0.46 s: past the three repeats at about 0.1 s apart,
    // but short of the 0.5 s action. The 0.2 s that follow take it over.
    Pass(0.4f);
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(repeated, 3);
    Pass(0.2f);
    EXPECT_EQ(acted, 1);

    int ticks = 0;
    tutorial->StartRoutine(
        tutorial->Co_WhileAction([] { return true; }, ZuTutorialUI_Advanced::Seconds(0.1f), [&] { ++ticks; }));
    // Ticks fall at about 0.1, 0.2 and 0.3 s; a fourth would need 0.4 s.
    Pass(0.35f);
    EXPECT_EQ(ticks, 3);
    tutorial->Exit_Step();
    // Time for about ten more ticks if the loop were still alive.
    Pass(1.0f);
    EXPECT_EQ(ticks, 3) << "Exit_Step stops every routine";
    EXPECT_EQ(Logged("IngameClient is null."), 1) << "the save needs a battle server";
}

// The end of the match ends the tutorial in the middle of a step, once; it
// can run again in the next match.
TEST_F(AdvancedTutorialTest, TheEndOfTheMatchEndsTheTutorialMidStepAndItCanRunAgain) {
    ZuTutorialUI_Advanced* tutorial = Started(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(Line(tutorial), "dialogue2_system_001");
    // Started leaves the clock about 0.1 s into the step, so 10 s more passes the moment the move
    // button's cursor appears.
    Pass(10.0f);
    ASSERT_TRUE(CursorOn(tutorial, HudPath("FieldCommand/Button_01")));
    // These references turn false once their objects are destroyed, which is how the checks below
    // see them go. The raw `tutorial` pointer must not be used after that.
    const pf::Ref<pf::SceneObject> cursor(tutorial->p_goCusor());
    const pf::Ref<ZuTutorialUI_Advanced> placed(tutorial);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    // The end takes two frames here: the state changes by the first, and the object is gone by the
    // second.
    Frames(1);
    EXPECT_EQ(State(kFirstKey), ZuE_TUTORIAL_STATE::WaitingForReuse);
    Frames(1);
    EXPECT_FALSE(placed) << "its object is gone";
    EXPECT_FALSE(cursor) << "and its cursor, which sat on the move button";
    // Leaving the starting area is what normally ends step 1 and attempts a save. A surviving
    // routine would therefore log the null client during the next 2 s.
    session->player->currentFieldType = 2;
    Pass(2.0f);
    EXPECT_EQ(Logged("IngameClient is null."), 0) << "no routine of the step survived to end it";
    EXPECT_TRUE(ZuTutorialManager::Instance().IsCompleteTutorial(kFirstKey));

    // Both the match status and the field are put back before the second start; with the player
    // still outside the starting area, step 1 would have its end condition met already.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    session->player->currentFieldType = 23;
    ZuTutorialUI_Advanced* again = Started(kFirstKey);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Line(again), "dialogue2_system_001");
}

// Step 1 of the first tutorial: the move button's cursor after 10 s, hidden
// while the map is open; leaving the starting area ends the step.
TEST_F(AdvancedTutorialTest, TheFirstStepPointsAtTheMoveButtonUntilThePlayerLeavesTheStartingArea) {
    // Step 2 opens at the end of this test and waits on the potential, so one has to be there.
    GivePotential();
    ZuTutorialUI_Advanced* tutorial = Started(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    pf::SceneObject* move = HudPath("FieldCommand/Button_01");
    ASSERT_NE(move, nullptr);
    // Started has already used about 0.1 s of the step: this reaches 9.8 s, just before the
    // cursor, and the next 0.4 s reach 10.2 s, just after it.
    Pass(9.7f);
    EXPECT_FALSE(CursorOn(tutorial, move));
    Pass(0.4f);
    EXPECT_TRUE(CursorOn(tutorial, move));
    // The cursor follows the map in both directions, frame by frame; opening the map only hides it
    // and does not end the hint.
    map->SetActive(true);
    Frames(1);
    EXPECT_FALSE(CursorOn(tutorial, move)) << "hidden while the map is open";
    map->SetActive(false);
    Frames(1);
    EXPECT_TRUE(CursorOn(tutorial, move));
    // The counter already names the step to resume at, so it reads 2 while step 1 is playing.
    EXPECT_EQ(tutorial->p_step(), 2);

    session->player->currentFieldType = 2;
    Frames(1);
    EXPECT_EQ(Line(tutorial), "") << "the step's end hides the line";
    // The cursor object outlives the step and is only switched off, unlike at the end of the
    // match, where it is destroyed.
    EXPECT_FALSE(tutorial->p_goCusor()->ActiveSelf());
    EXPECT_EQ(Logged("IngameClient is null."), 1) << "the save needs a battle server";
    ASSERT_TRUE(UntilLine(tutorial, "dialogue2_system_002", 1.2f));
    EXPECT_EQ(tutorial->p_step(), 3);
}

// Step 2 of the first tutorial: the button brings the potential's cursor
// timer forward to the press; the cursor shows only while the combat
// commands are hidden; using the potential ends the step.
TEST_F(AdvancedTutorialTest, ThePotentialsCursorShowsWhileTheCombatCommandsAreHidden) {
    CharacterSkillContext* potential = GivePotential();
    ZuTutorialManager::Instance().p_TutorialStep = 2;
    ZuTutorialUI_Advanced* tutorial = Place(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(UntilLine(tutorial, "dialogue2_system_002", 2.0f));
    // The run is 002 to 007, six lines or 12 s. Played out, its cursor would come 10 s after that,
    // at about 22 s; the press brings it to 10 s from now.
    tutorial->p_showLastMsgBtn()->zuBtn->OnClick();
    EXPECT_EQ(Line(tutorial), "dialogue2_system_007");
    pf::SceneObject* target = ZuObjectFinder::FindChild(Ingame_Basic::inst()->p_potentialButton()->gameObject(),
                                                        "PotentialBtn");
    ASSERT_NE(target, nullptr);
    auto* combat = HudPath("CombatCommand")->GetComponent<pf::ui::Widget>();
    ASSERT_NE(combat, nullptr);
    // Whether the combat commands count as hidden is read from their alpha. Showing them before
    // the timer fires keeps the cursor invisible when it arrives.
    combat->SetAlpha(1.0f);
    Pass(9.9f);
    EXPECT_EQ(tutorial->p_goCusor()->Parent(), tutorial->gameObject()) << "the timer has not fired";
    Pass(0.2f);
    // The parent tells whether the timer has fired, apart from whether the cursor can be seen;
    // CursorOn needs both, so it cannot tell the two apart here.
    ASSERT_EQ(tutorial->p_goCusor()->Parent(), target) << "10 s after the press, not after the run";
    EXPECT_FALSE(CursorOn(tutorial, target)) << "the combat commands show";
    combat->SetAlpha(0.0f);
    Frames(1);
    EXPECT_TRUE(CursorOn(tutorial, target));
    combat->SetAlpha(1.0f);
    Frames(1);
    EXPECT_FALSE(CursorOn(tutorial, target));

    // Changing the status stands in for a real use: the step watches the skill's state, so no
    // skill has to be cast.
    potential->skillStatus = ZuE_SkillStatus::Cooldown;
    Frames(1);
    EXPECT_EQ(Line(tutorial), "");
    ASSERT_TRUE(UntilLine(tutorial, "dialogue2_system_008", 1.0f));
}

// Step 7 of the first tutorial without a JP to sound: the miss is logged at
// every tick and the timer goes on.
TEST_F(AdvancedTutorialTest, TheSirenTimerGoesOnWhenNoJpIsKnown) {
    // A known enemy of another class, so the misses below show that the siren does not settle for
    // whoever is in the book.
    Know(Enemy("AI_RUZI_01", 102));
    ZuTutorialManager::Instance().p_TutorialStep = 7;
    ZuTutorialUI_Advanced* tutorial = Place(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(UntilLine(tutorial, "dialogue2_system_021", 2.0f));
    EXPECT_EQ(Line(tutorial), "dialogue2_system_021") << "no JP alive: the step waits for the corpse panel";
    // The siren's period is about 4.5 s and the first tick comes after a full one: nothing at 4.4
    // s, one miss at 4.6 s, the second by 9.1 s.
    Pass(4.4f);
    EXPECT_EQ(Logged("Failed to find EnemyInfomation[JP]."), 0);
    Pass(0.2f);
    EXPECT_EQ(Logged("Failed to find EnemyInfomation[JP]."), 1);
    Pass(4.5f);
    EXPECT_EQ(Logged("Failed to find EnemyInfomation[JP]."), 2);
    corpse->SetActive(true);
    Frames(1);
    EXPECT_EQ(Line(tutorial), "") << "the corpse panel ends the step";
    // Two more periods, so a timer still running would raise the count to about four.
    Pass(9.0f);
    EXPECT_EQ(Logged("Failed to find EnemyInfomation[JP]."), 2) << "the siren ends with the step";
}

// The navigator's cursor of the second tutorial shows only while nothing
// covers the navigator and it has no target, and goes for good once the
// target list has been open.
TEST_F(AdvancedTutorialTest, TheNavigatorCursorHidesUnderPanelsAndEndsWithTheTargetList) {
    Know(Enemy("AI_ALEX_01", 201));
    ZuTutorialUI_Advanced* tutorial = Started(kSecondKey);
    ASSERT_NE(tutorial, nullptr);
    session->game->restrictionFieldStep = 1;
    ASSERT_EQ(Line(tutorial), "dialogue3_system_001");
    pf::SceneObject* select = ZuObjectFinder::FindChild(navigator, "btn_select");
    ASSERT_NE(select, nullptr);
    // Skips the two-line run to its last line, after which the cursor may appear on the next
    // frame.
    tutorial->p_showLastMsgBtn()->zuBtn->OnClick();
    EXPECT_EQ(Line(tutorial), "dialogue3_system_002");
    Frames(1);
    EXPECT_TRUE(CursorOn(tutorial, select));
    // Each panel is closed before the next one opens, so each has to hide the cursor by itself and
    // give it back on closing.
    for (pf::SceneObject* panel : {map, corpse, aliveList}) {
        SCOPED_TRACE(panel->Name());
        panel->SetActive(true);
        Frames(1);
        EXPECT_FALSE(CursorOn(tutorial, select));
        panel->SetActive(false);
        Frames(1);
        EXPECT_TRUE(CursorOn(tutorial, select));
    }
    auto* navi = navigator->GetComponent<Ingame_TreeNavigator>();
    ASSERT_NE(navi->targetSelectList.Get(), nullptr);
    navi->targetSelectList->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(CursorOn(tutorial, select));
    navi->targetSelectList->gameObject()->SetActive(false);
    // The panels above gave the cursor back one frame after closing. It is still absent after two
    // here, so the target list has ended the hint and not merely covered it.
    Frames(2);
    EXPECT_FALSE(CursorOn(tutorial, select)) << "once the list was open the hint is over";

    session->game->restrictionFieldStep = 2;
    Frames(1);
    ASSERT_TRUE(UntilLine(tutorial, "dialogue3_system_003", 1.0f));
}

// Covers the class tag, the filter over a reply's records and the lookup done by Ready2Find, whose
// outcome shows only in the log because there is no server.
TEST_F(AdvancedTutorialTest, AnAiPlayerIsKnownByTheUpperCaseClassInItsNickname) {
    EXPECT_EQ(ZuTutorialUI_Advanced::ClassTag(ZuE_CharacterClass::JP), "JP");
    EXPECT_EQ(ZuTutorialUI_Advanced::ClassTag(ZuE_CharacterClass::Zividu), "ZIVIDU");
    EXPECT_EQ(ZuTutorialUI_Advanced::ClassTag(ZuE_CharacterClass::Vuveva), "VUVEVA");
    // Asked for JP and Ruzi: 1 and 6 match one class each, 3 matches both but counts once, 2 is
    // dead, 4 is lower case and 5 is another class. That leaves 1, 3 and 6.
    const std::vector<EnemyInfomation> reply = {
        Enemy("AI_JP_01", 1),         Enemy("AI_JP_02", 2, true), Enemy("AI_JP_RUZI", 3),
        Enemy("jp_fan", 4),           Enemy("AI_VUVEVA_01", 5),   Enemy("AI_RUZI_01", 6),
    };
    std::vector<std::int64_t> marked;
    for (const EnemyInfomation& e :
         ZuTutorialUI_Advanced::AiOfClasses(reply, {ZuE_CharacterClass::JP, ZuE_CharacterClass::Ruzi}))
        marked.push_back(e.userNumber);
    EXPECT_EQ(marked, (std::vector<std::int64_t>{1, 3, 6}))
        << "the dead left out, a record of two classes marked once, the test case-sensitive";

    ZuTutorialUI_Advanced* tutorial = Place(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    Know(Enemy("AI_RUZI_01", 6));
    // With no Vuveva known the call must stop at the lookup; the callback fails the test if it is
    // ever run.
    tutorial->Ready2Find(ZuE_CharacterClass::Vuveva, [] { FAIL() << "nothing was sent"; });
    EXPECT_EQ(Logged("Failed to find EnemyInfomation[VUVEVA]."), 1);
    tutorial->Ready2Find("ruzi", nullptr);
    EXPECT_EQ(Logged("Failed to find EnemyInfomation[RUZI]."), 0) << "the name is upper-cased first";
    EXPECT_EQ(Logged("IngameClient is null."), 1) << "found, but no battle server to tell";
    // Must come last, since it takes the enemy book with it. The next call then logs the missing
    // book and never reaches the client. TearDown copes because it checks for a session before
    // destroying one.
    Ingame::Destroy();
    tutorial->Ready2Find(ZuE_CharacterClass::Ruzi, nullptr);
    EXPECT_EQ(Logged("EnemyInfomation is null."), 1);
}

// Reads a file below the source root, byte for byte. One that cannot be opened gives an empty
// string and no error here, so it shows up later as missing keys or a story without text lines.
std::string AdvancedSampleFile(const std::string& relative) {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key the steps show, in every language; each Expert story has one
// localised line for each of its text lines (a count that differs refuses
// the story when it loads).
TEST(AdvancedTutorialTextsTest, TheStepsKeysAndTheExpertStoriesHaveTheirTexts) {
    // Maps each key to its values, one per language. emplace leaves an existing key alone and
    // returns false, which is how a repeated key is caught.
    std::map<std::string, std::vector<std::string>> texts;
    for (const LocalizationDataRawData& record :
         LocalizationDB::ReadRecords(AdvancedSampleFile("content/bundles/gametext/GameText.strings.bytes")))
        EXPECT_TRUE(texts.emplace(record.key, record.value).second) << "a second line of " << record.key;
    std::vector<std::string> keys = {"dialogue_system_btn_skip"};
    // The numbers are padded to three digits, so 7 becomes dialogue2_system_007. With the button's
    // key and the second tutorial's eleven this makes 46 keys.
    for (int n = 1; n <= 34; ++n) keys.push_back(pf::Format("dialogue2_system_{0:000}", n));
    for (int n = 1; n <= 11; ++n) keys.push_back(pf::Format("dialogue3_system_{0:000}", n));
    for (const std::string& key : keys) {
        const auto found = texts.find(key);
        // ASSERT, because the lines below dereference `found`; the first missing key ends the
        // test.
        ASSERT_NE(found, texts.end()) << key;
        ASSERT_EQ(found->second.size(), 15u) << key;
        for (const std::string& text : found->second) EXPECT_FALSE(text.empty()) << key;
    }
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "Expert_" + std::to_string(n);
        SCOPED_TRACE(name);
        std::istringstream script(AdvancedSampleFile("content/bundles/story/" + name + ".kesto"));
        int textLines = 0;
        bool ends = false;
        for (std::string line; std::getline(script, line);) {
            // Blank lines and those starting with ';' are not counted; '@' marks a command, and
            // whatever is left is a text line that needs a translation.
            if (line.empty() || line[0] == ';') continue;
            // `ends` stays true once set, wherever the command stands, but the match is exact:
            // trailing characters, a carriage return included, would not count.
            if (line[0] == '@') ends = ends || line == "@endStory";
            else ++textLines;
        }
        EXPECT_TRUE(ends) << "a story without an end never hands back";
        ASSERT_GE(textLines, 1);
        // Checked before texts[name], which would otherwise insert an empty entry for a missing
        // story and leave the loop with nothing to compare.
        ASSERT_EQ(texts.count(name), 1u);
        for (const std::string& body : texts[name]) {
            // Starts at 1 because separators stand between lines. The separator is the two
            // characters backslash and n, hence the step of 2: in a\nb\nc it is found at 1 and 4,
            // giving 3 lines.
            int bodyLines = 1;
            for (std::size_t at = body.find("\\n"); at != std::string::npos; at = body.find("\\n", at + 2)) ++bodyLines;
            EXPECT_EQ(bodyLines, textLines);
        }
    }
}

} // namespace
