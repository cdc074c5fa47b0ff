// The first match walked as a player does it: each step answered the one way
// it accepts (a tap on its focus copy, reading its dialogue, or nothing), on
// the real battle HUD of the prologue scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/Ingame_Corpse.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "tests/tutorial/PrologueTutorialFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tutorial/prologue/ZuTutorialUI_Prologue.h"

namespace {

using Event = ZuTutorialUI_Prologue::ZuE_EVENT_LOG_TYPE;

// How a step is answered.
enum class Answer {
    Tap,  // the focus copy (or the search area)
    Read, // every message of the dialogue
    None, // the step moves on by itself
    Story, // the story the step plays ends
};

// Walk waits for `step` by its exact number, so rows must stand in the order the tutorial runs.
// `tapped` is left empty for the other answers, where it is not read.
struct WalkStep {
    int step;
    Answer answer;
    const char* tapped; // the copy's name, for a Tap
};

// What a step does to the player: the enemy's blow as the step begins (the
// health beside the step before), and the level, the HUD's experience bar
// and the fist familiarity its attack sets, read once the next step begins.
struct StepEffect {
    int step;
    // Compared for each row whose step begins, also when it is 0: the row of step 7 therefore
    // demands that health did not change since step 6 began.
    float healthChange;
    int level;         // 0: not checked
    float exp;         // the HUD's experience bar
    float familiarity; // of the fist
};
// Example: as step 8 begins, row 7 demands level 6, a bar at 0.2 and familiarity 71, while row 8
// demands 30 health less than at the start of step 7. The fist starts at 70 and gains 1 with each
// of the three attacks.
const StepEffect kStepEffects[] = {
    {4, -30, 0, 0, 0},
    {7, 0, 6, 0.2f, 71},
    {8, -30, 0, 0, 0},
    {60, 0, 6, 0.4f, 72},
    {61, -30, 0, 0, 0},
    {63, 0, 6, 0.6f, 73},
};

class PrologueTutorialWalkTest : public dwtest::PrologueTutorialFixture {
protected:
    // A member and not a local, so that the failure text can still name the last step seen when
    // the prologue has gone. It stays 0 if none was seen.
    int lastSeen = 0;
    // Health as the previously walked step began. It means nothing before the first Walk, so a
    // walk must not start at a step listed in kStepEffects; the walks here start at 1 and 58.
    float healthAtStart = 0;
    // Waits for the step, checks what the step before it left, then answers it.
    void Walk(const WalkStep& s) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        lastSeen = 0;
        const bool ok = StepUntilGame([&] {
            // The tutorial may end during the wait, so Prologue is asked again and checked for
            // null on each poll.
            if (Prologue()) lastSeen = Prologue()->p_prologueStep();
            return Prologue() && Prologue()->p_prologueStep() == s.step;
        }, 8.f);
        ASSERT_TRUE(ok) << "stuck at step " << lastSeen << (Prologue() ? "" : "; the tutorial ended") << LastProblems();
        // Must run before healthAtStart is overwritten below, or a blow would be compared with the
        // health it has already reduced.
        CheckEffects(s.step);
        if (Ingame::LivePlayer()) healthAtStart = Ingame::LivePlayer()->GetHealth();
        Frames(2);
        switch (s.answer) {
        case Answer::Tap: {
            // Some steps show their copy only once a panel they opened is fully shown; and a
            // player taps once what opened has settled, not within its fade.
            StepUntilGame([] { return TappableCopy() != nullptr; }, 3.f);
            Seconds(0.5f);
            // Looked up again after the pause instead of keeping the one that ended the wait, so
            // the tap goes to the copy on offer once the panel has settled.
            pf::SceneObject* copy = TappableCopy();
            ASSERT_NE(copy, nullptr) << LastProblems();
            // Not fatal: a copy with another name is reported and still tapped, and the next Walk
            // shows whether the tutorial moved on.
            EXPECT_EQ(copy->Name(), s.tapped);
            Tap(copy);
            break;
        }
        case Answer::Read:
            EXPECT_EQ(TappableCopy(), nullptr) << "a dialogue offers nothing else to tap";
            ReadDialogue();
            break;
        case Answer::None:
            break;
        case Answer::Story:
            // Ending a story needs a pending end, so the wait comes first. The step counts as
            // reached before its story plays, since the screen may still be getting covered.
            ASSERT_TRUE(StepUntilGame([this] { return stories.pendingEnd != nullptr; }, 3.f)) << "no story plays";
            stories.End();
            break;
        }
    }
    void CheckEffects(int step) {
        // Goes through the whole table because one step can match two rows. At step 61, row 61
        // checks the blow and row 60 what the attack before it left.
        for (const StepEffect& e : kStepEffects) {
            const PlayerContext& player = *Ingame::LivePlayer();
            if (e.step == step) {
                SCOPED_TRACE("the blow of step " + std::to_string(step));
                EXPECT_EQ(player.GetHealth(), healthAtStart + e.healthChange);
            }
            // Level 0 marks a row that describes a blow alone, so its bar and familiarity values
            // are not compared.
            if (e.step != step - 1 || e.level == 0) continue;
            SCOPED_TRACE("what the attack of step " + std::to_string(e.step) + " left");
            EXPECT_EQ(Ingame_Basic::inst()->p_characterLevel(), e.level);
            EXPECT_EQ(player.GetFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH), e.familiarity);
            pf::Transform* bar = Ingame_Basic::inst()->transform()->Find("CharacterStatus/Container/ExpObject");
            ASSERT_NE(bar, nullptr);
            auto* progress = bar->gameObject()->GetComponent<pf::ui::ProgressBar>();
            ASSERT_NE(progress, nullptr);
            // The bar moves while the gain is being played, so its value is read only after the
            // animation has ended.
            EXPECT_TRUE(StepUntilGame([&] { return !Ingame_Basic::inst()->p_isPlayingExp(); }, 5.f));
            EXPECT_FLOAT_EQ(progress->Value(), e.exp);
        }
    }
};

TEST_F(PrologueTutorialWalkTest, BothMatchesRunFromTheFirstSearchToTheLobbyOnTheRealHud) {
    EnterPrologue();
    ReachFirstStep();
    // The first match from the first search to its closing story. Each row depends on the one
    // before: a tap that does not advance the tutorial makes the next Walk time out.
    const WalkStep walk[] = {
        {1, Answer::Tap, "SearchCollider"}, {2, Answer::Tap, "Btn_01"},   {3, Answer::Read, ""},
        {4, Answer::None, ""},              {5, Answer::Read, ""},        {6, Answer::Tap, "SearchCollider"},
        {7, Answer::Tap, "Button_01"}, {8, Answer::None, ""},        {9, Answer::Read, ""},
        {10, Answer::Tap, "Button_01"},     {11, Answer::Tap, "17"},      {12, Answer::Read, ""},
        {13, Answer::Tap, "Button_02"},     {14, Answer::Tap, "Btn_02"},  {15, Answer::Read, ""},
        {16, Answer::Tap, "Inven_02"},      {17, Answer::Tap, "Btn_01"},  {18, Answer::Read, ""},
        {19, Answer::Tap, "SearchCollider"}, {20, Answer::Read, ""},      {21, Answer::Tap, "Btn_03"},
        {22, Answer::Tap, "SearchCollider"}, {23, Answer::Read, ""},      {24, Answer::Tap, "Btn_01"},
        {25, Answer::Tap, "Inven_04"},      {26, Answer::Tap, "Btn_02"},  {27, Answer::Tap, "HighRankItem_0"},
        {28, Answer::Tap, "Btn_Make"},      {29, Answer::Tap, "Btn_02"},  {30, Answer::Tap, "HighRankItem_0"},
        {31, Answer::Tap, "Btn_Make"},      {32, Answer::Tap, "Btn_01"},  {33, Answer::Read, ""},
        {34, Answer::Tap, "Inven_02"},      {35, Answer::Tap, "Btn_02"},  {36, Answer::Tap, "HighRankItem_0"},
        {37, Answer::Tap, "Btn_Make"},      {38, Answer::Tap, "Btn_01"},  {39, Answer::Read, ""},
        {40, Answer::Tap, "SkinRenderer"},  {41, Answer::Tap, "Equip_1"}, {42, Answer::Tap, "Btn_02"},
        {43, Answer::Tap, "HighRankItem_0"}, {44, Answer::Read, ""},      {45, Answer::Tap, "Btn_Target"},
        {46, Answer::Tap, "Button_01"},     {47, Answer::Tap, "15"},      {48, Answer::Tap, "SearchCollider"},
        {49, Answer::Tap, "Btn_01"},        {50, Answer::Tap, "Inven_05"}, {51, Answer::Tap, "Btn_02"},
        {52, Answer::Tap, "HighRankItem_0"}, {53, Answer::Tap, "Btn_Make"}, {54, Answer::Tap, "Btn_01"},
        {55, Answer::Read, ""},             {56, Answer::Read, ""},       {57, Answer::Story, ""},
    };
    for (const WalkStep& s : walk) {
        Walk(s);
        // A fatal assertion leaves only Walk itself, so the loop has to stop here. Going on would
        // let every later step run into its own timeout and bury the first failure.
        if (HasFatalFailure()) return;
    }
    ZuTutorialUI_Prologue* prologue = Prologue();
    const PlayerContext& player = *Ingame::LivePlayer();
    EXPECT_GE(player.GetHealth(), 60) << "the rest ran until 60, and no blow came after";
    // Comes to 104 - 15 - 10 - 5 = 74. The searches are steps 1, 6, 19, 22 and 48, the moves
    // follow the taps on "17" and "15", and the last 5 go with the end of step 56.
    EXPECT_EQ(player.GetStamina(), 104 - 5 * 3 - 2 * 5 - 5) << "five searches, two moves and the match's end";
    EXPECT_EQ(player.currentFieldType, 4) << "the second match's area, changed under the cover";
    std::vector<int> held;
    for (const auto& item : player.inventory->FieldItems) held.push_back(item.item);
    // Order counts in this comparison. The first two are the items the survivor started with, and
    // 22017 is the chest protector worn at the start, now in the bag.
    EXPECT_EQ(held, (std::vector<int>{32004, 31007, 51013, 22017})) << "the bag after three crafts and the equips";
    const auto* weapon = std::as_const(*player.equipments).GetEquipItem(Duskwarden::Model::ItemType::WEAPON);
    ASSERT_NE(weapon, nullptr);
    // The survivor began with weapon 11001, so this shows that the crafted replacement is worn and
    // not merely owned.
    EXPECT_EQ(weapon->item, 11007);
    EXPECT_EQ(weapon->offence, 36);
    // Compares the complete list and not just its end, so a milestone reported twice, too early or
    // out of order fails here.
    EXPECT_EQ(prologue->p_reportedEvents(),
              (std::vector<Event>{Event::Play1FirstSearch, Event::Play1FirstInventory, Event::Play1FirstAttack,
                                  Event::Play1FirstMoveHeal, Event::Play1FirstMake, Event::Play1FirstNavigation,
                                  Event::Play1End, Event::TutorialStory2}));

    // The second match: the same enemy fought to the kill, its corpse looted, the loot worn.
    const float health = player.GetHealth();
    // Continues in the same scene and with the same player, so the health, bag and weapon left by
    // the first match carry over into this one.
    const WalkStep second[] = {
        {58, Answer::Read, ""},             {59, Answer::Tap, "SearchCollider"}, {60, Answer::Tap, "Button_01"},
        {61, Answer::None, ""},             {62, Answer::Tap, "SearchCollider"}, {63, Answer::Tap, "Button_01"},
        {64, Answer::Read, ""},             {65, Answer::Tap, "Inven_04"},       {66, Answer::Tap, "btn_Get"},
        {67, Answer::Tap, "Inven_05"},      {68, Answer::Tap, "Btn_01"},         {69, Answer::Read, ""},
        {70, Answer::Read, ""},             {71, Answer::Story, ""},
    };
    for (const WalkStep& s : second) {
        Walk(s);
        if (HasFatalFailure()) return;
    }
    // Measured from the start of the second match. Any healing or further blow between there and
    // the end would change the difference.
    EXPECT_EQ(player.GetHealth(), health - 30) << "one blow at step 61";
    EXPECT_EQ(prologue->p_job().FindEnemy(ZuTutorialUI_Prologue::ENEMY_NAME)->health, 20) << "shown before the kill";
    // Equal to the offence of the weapon checked after the first match, so nothing put on since
    // then adds attack.
    EXPECT_EQ(Ingame_Basic::inst()->p_CharTotalAttack(), 36);
    EXPECT_EQ(Ingame_Basic::inst()->p_CharTotalDefense(), 94) << "the loot worn";
    // Takes the last five milestones. At least eight were reported by the end of the first match,
    // so stepping back five stays inside the list.
    EXPECT_EQ(std::vector<Event>(prologue->p_reportedEvents().end() - 5, prologue->p_reportedEvents().end()),
              (std::vector<Event>{Event::Play2Start, Event::Play2FirstBlood, Event::Play2FirstRouting, Event::Play2End,
                                  Event::TutorialNickname}));
    ASSERT_TRUE(StepUntil([] {
        return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene;
    })) << LastProblems();
    std::vector<std::string> played;
    for (const auto& story : stories.asked) played.push_back(story.code);
    // Covers the whole run, since the record was not cleared between the matches: three stories,
    // each asked for once and in order.
    EXPECT_EQ(played, (std::vector<std::string>{"Tutorial_1", "Tutorial_2", "Tutorial_3"}));
}

TEST_F(PrologueTutorialWalkTest, TheSecondMatchFightsTheEnemyToTheKillAndTakesTheCorpsesFourthItem) {
    EnterPrologue();
    ReachFirstStep();
    ZuTutorialUI_Prologue* prologue = Prologue();
    // Skips the first match by starting its closing step directly, so the survivor fights with the
    // start-up equipment and a failure here does not depend on steps 2 to 56.
    prologue->Step_57();
    EXPECT_EQ(Ingame::LivePlayer()->currentFieldType, 4) << "moved under the cover";
    ASSERT_EQ(stories.asked.back().code, "Tutorial_2");
    EXPECT_TRUE(stories.asked.back().isEndDestroy);
    ASSERT_TRUE(stories.End());
    // Taken before the walk as the base for the single blow that comes at step 61.
    const float health = Ingame::LivePlayer()->GetHealth();
    // Stops on reaching step 68 without tapping its button, so the checks below see the state just
    // after the loot was taken and before it is put on.
    const WalkStep walk[] = {
        {58, Answer::Read, ""},             {59, Answer::Tap, "SearchCollider"}, {60, Answer::Tap, "Button_01"},
        {61, Answer::None, ""},             {62, Answer::Tap, "SearchCollider"}, {63, Answer::Tap, "Button_01"},
        {64, Answer::Read, ""},             {65, Answer::Tap, "Inven_04"},       {66, Answer::Tap, "btn_Get"},
        {67, Answer::Tap, "Inven_05"},      {68, Answer::None, ""},
    };
    for (const WalkStep& s : walk) {
        Walk(s);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(Ingame::LivePlayer()->GetHealth(), health - 30) << "one blow at step 61";
    EXPECT_EQ(prologue->p_job().FindEnemy(ZuTutorialUI_Prologue::ENEMY_NAME)->health, 20) << "shown before the kill";
    const auto& events = prologue->p_reportedEvents();
    // Starts at the story milestone of step 57, which shows that the second match reported its
    // start and its kill and nothing in between.
    EXPECT_EQ(std::vector<Event>(events.end() - 3, events.end()),
              (std::vector<Event>{Event::TutorialStory2, Event::Play2Start, Event::Play2FirstBlood}));
    // The corpse's fourth slot was the answer and is shown again; its item (the enemy's fourth
    // equipped one) was taken.
    pf::Transform* fourth = Ingame_Corpse::inst()->transform()->Find("ItemParent/Inven_04");
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->gameObject()->ActiveSelf());
    EXPECT_TRUE(Ingame::LivePlayer()->inventory->HaveItem(24008));
    Ingame_Basic* hud = Ingame_Basic::inst();
    pf::Transform* survivors = hud->transform()->Find("InfoCommand/Buttons/Btn_Alive/label");
    ASSERT_NE(survivors, nullptr);
    // Four survivors less the one killed leaves 3. This class sets no localized texts of its own,
    // so the digit is looked for and not the full label.
    EXPECT_NE(survivors->gameObject()->GetComponent<pf::ui::Label>()->Text().find('3'), std::string::npos);
}

} // namespace
