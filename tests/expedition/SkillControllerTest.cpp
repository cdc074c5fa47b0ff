// The skill engine's card use: the fixed order of the use-card steps and its
// pauses, the run list, steps waiting for their longest script, the
// end-of-damage routine, cards that cannot start, the basic attacks, the
// passive card's rows, the damage step's follow-up steps and mastery; and
// a card played through a running battle's gate and turn states.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "expedition/battle/skills/scripts/ZuPvESkillScripts.h"
#include "expedition/battle/skills/sets/ZuPvESkillCharacterBase.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"
#include "tests/expedition/BattleTurnFixture.h"
#include "tests/expedition/SkillControllerFixture.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::PvE::ZuE_EQUIP_EFFECT_STEP;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESkill_ATTACK_BASE;
using Duskwarden::PvE::ZuPvESkillBase;
using Duskwarden::PvE::ZuPvESkillCharacterBase;
using Duskwarden::PvE::ZuPvESkillController;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::NotingScript;
using dwtest::SkillControllerFixture;
using dwtest::SkillRunNote;
using dwtest::Step;
using dwtest::battle::Unit;

// Most tests give the card rows at chosen steps, play it and then compare the notes the scripts
// left with the expected order and times.
class SkillControllerTest : public SkillControllerFixture {
protected:
    // One row per step the card-use routine walks, each with its own id, put
    // into the card in reverse order; the two steps that may be listed but
    // are never walked come last.
    static std::vector<Step> WalkedSteps() {
        // The order here is the expected result of StepsRun(), so a step added to or moved in the
        // card-use routine has to change here as well.
        return {Step::INITIAL_USE_CARD,
                Step::AFTER_INITIAL_USE_CARD,
                Step::INITIAL_USE_COMBAT_CARD,
                Step::USE_CARD_START,
                Step::USE_CARD_EFFECT_1,
                Step::USE_CARD_EFFECT_2,
                Step::USE_CARD_EFFECT_3,
                Step::USE_CARD_EFFECT_4,
                Step::USE_CARD_EFFECT_5,
                Step::USE_CARD_DAMAGE_1,
                Step::USE_CARD_DAMAGE_2,
                Step::USE_CARD_DAMAGE_3,
                Step::USE_CARD_DAMAGE_4,
                Step::USE_CARD_DAMAGE_5,
                Step::EQUIP_ITEM_DAMAGE,
                Step::END_DAMAGE_STEP,
                Step::INITIAL_HIT_MYSELF,
                Step::HIT_MYSELF,
                Step::AFTER_HIT_MYSELF,
                Step::USE_CARD_AFTER_EFFECT_1,
                Step::USE_CARD_AFTER_EFFECT_2,
                Step::USE_CARD_AFTER_EFFECT_3,
                Step::USE_CARD_AFTER_EFFECT_4,
                Step::USE_CARD_AFTER_EFFECT_5,
                Step::USE_CARD,
                Step::USE_COMBAT_CARD,
                Step::USE_CARD_END};
    }
    void CardAtEveryStep(ZuE_CARD_TYPE type) {
        std::vector<ExpeditionSkillData> rows;
        std::vector<ExpeditionSkillId> ids;
        std::vector<Step> steps = WalkedSteps();
        // Reversed so that an engine running steps in the order of the rows would produce a
        // visibly different sequence.
        std::reverse(steps.begin(), steps.end());
        steps.push_back(Step::INITIAL_END_MY_TURN);
        steps.push_back(Step::AFTER_INITIAL_USE_COMBAT_CARD);
        for (const Step step : steps) {
            // The id is derived from the step so that TimeOf can find a step's note again: step
            // 1009 gets row 101009.
            const ExpeditionSkillId id = 100000 + static_cast<ExpeditionSkillId>(step);
            rows.push_back(SkillRow(id, step));
            ids.push_back(id);
        }
        SetSkills(rows);
        SetCard(type, ids);
    }
    double TimeOf(Step step) const {
        const SkillRunNote* note = NoteOf(100000 + static_cast<ExpeditionSkillId>(step));
        // A step that never ran gives -1. In the gap checks, a missing USE_CARD makes the gap
        // negative and a missing step before it makes the gap too large, so either way a bound
        // fails.
        return note ? note->time : -1;
    }
};

// Both turns open with the same 0.8 s, but only the player's turn adds 0.5 s before USE_CARD. The
// card and its rows are the same in both cases; turn, owner and target change together.
TEST_F(SkillControllerTest, ACombatCardWalksEveryStepInOrderWithTheTurnsPauses) {
    struct Case {
        const char* what;
        bool userTurn;
        double pauseBeforeUseCard; // besides the frames of the steps
    };
    for (const Case& c : {Case{"the player's turn", true, 0.5}, Case{"the enemy's turn", false, 0.0}}) {
        SCOPED_TRACE(c.what);
        notes.clear();
        finishes = 0;
        CardAtEveryStep(ZuE_CARD_TYPE::SKILL_COMBAT);
        // The turn is set before Play because the length of the pauses depends on whose turn it
        // is.
        controller->p_battleData()->ChangeTurn(c.userTurn ? Side::BLUE : Side::RED);
        const double start = pf::Time::TimeAsDouble();
        Play(c.userTurn ? UseOf(first, enemy) : UseOf(enemy, first));
        EXPECT_TRUE(notes.empty()) << "an action card opens with its pause";
        ASSERT_TRUE(UntilFinished());
        // The first script already sees the target's log entry, since the opening pause leaves
        // time for it to be written. On a normal card the first script still sees none.
        EXPECT_EQ(notes.front().targetCardLogs, 1u) << "logged at Execute";

        EXPECT_EQ(StepsRun(), WalkedSteps()) << "the routine's order, not the rows'; 1009 and 1017 never run";
        EXPECT_NEAR(TimeOf(Step::INITIAL_USE_CARD) - start, 0.8, 0.021);
        const double gap = TimeOf(Step::USE_CARD) - TimeOf(Step::USE_CARD_AFTER_EFFECT_5);
        EXPECT_GE(gap, c.pauseBeforeUseCard);
        // The steps take frames of their own; at 0.02 s a frame, 0.2 s leaves room for ten of them
        // on top of the pause.
        EXPECT_LT(gap, c.pauseBeforeUseCard + 0.2);
        EXPECT_EQ(finishes, 1);
        EXPECT_GE(finishTime, TimeOf(Step::USE_CARD_END));
        EXPECT_EQ(skills->p_cardSkillinfo(), nullptr) << "the card use is forgotten at its end";
        EXPECT_TRUE(skills->p_listCardSkill().empty());
        Dispatch();
    }
}

// Without an opening pause the first step runs before Play returns, so it comes ahead of the card
// logs that Execute writes afterwards.
TEST_F(SkillControllerTest, ANormalCardHasNoPausesAndRunsItsFirstStepInsideExecute) {
    CardAtEveryStep(ZuE_CARD_TYPE::NORMAL);
    const double start = pf::Time::TimeAsDouble();
    Play(UseOf(first, enemy));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().step, Step::INITIAL_USE_CARD);
    // Exact equality is intended: no frame passes between reading start and the first script.
    EXPECT_EQ(notes.front().time, start);
    EXPECT_EQ(notes.front().targetCardLogs, 0u) << "the card logs are written after the first step";
    EXPECT_EQ(enemy->p_dicTargetCardLog().size(), 1u);
    ASSERT_TRUE(UntilFinished());
    std::vector<Step> expected = WalkedSteps();
    // The two combat-only steps have rows on this card as well, so their absence from the run
    // comes from the card type and not from missing rows.
    std::erase(expected, Step::INITIAL_USE_COMBAT_CARD);
    std::erase(expected, Step::USE_COMBAT_CARD);
    EXPECT_EQ(StepsRun(), expected) << "the combat steps belong to combat cards";
    const double gap = TimeOf(Step::USE_CARD) - TimeOf(Step::USE_CARD_AFTER_EFFECT_5);
    EXPECT_LT(gap, 0.2) << "no pause before USE_CARD";
}

// Two scripts of one step take 0.3 s and 0.7 s. Waiting for the longer gives 0.7 s and waiting for
// both in turn would give 1.0 s, so the upper bound of 0.95 separates the two.
TEST_F(SkillControllerTest, AStepWaitsForItsLongestScriptNotTheSum) {
    playTimes = {{501, 0.3f}, {502, 0.7f}};
    SetSkills({SkillRow(501, Step::USE_CARD_EFFECT_1), SkillRow(502, Step::USE_CARD_EFFECT_1),
               SkillRow(503, Step::USE_CARD_EFFECT_2)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {501, 502, 503});
    Play(UseOf(first, enemy));
    ASSERT_TRUE(UntilFinished());
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].id, 501);
    EXPECT_EQ(notes[1].id, 502);
    EXPECT_EQ(notes[0].time, notes[1].time) << "rows of one step run in row order in one frame";
    const double waited = NoteOf(503)->time - NoteOf(501)->time;
    EXPECT_GE(waited, 0.7);
    EXPECT_LT(waited, 0.95);
}

// The list is gathered from the rows in their order, with END_DAMAGE_STEP added although no row
// names it. ALL and the turn step put nothing into it.
TEST_F(SkillControllerTest, TheRunListHoldsOnlyUseCardStepsAndAnAllRowRunsAtEachOfThem) {
    SetSkills({SkillRow(601, Step::ALL), SkillRow(602, Step::USE_CARD_START), SkillRow(603, Step::INITIAL_END_MY_TURN),
               SkillRow(604, Step::AFTER_INITIAL_USE_COMBAT_CARD), SkillRow(605, Step::START_MY_TURN)});
    SetCard(ZuE_CARD_TYPE::SKILL_COMBAT, {601, 602, 603, 604, 605});
    Play(UseOf(first, enemy));
    EXPECT_EQ(skills->p_listRunType(), (std::vector<Step>{Step::USE_CARD_START, Step::INITIAL_END_MY_TURN,
                                                          Step::AFTER_INITIAL_USE_COMBAT_CARD, Step::END_DAMAGE_STEP}));
    ASSERT_TRUE(UntilFinished());
    // Four steps are listed, but two of them are never walked, so the ALL row runs twice and not
    // four times.
    EXPECT_EQ(RunsOf(601), 2) << "at USE_CARD_START and END_DAMAGE_STEP";
    EXPECT_EQ(RunsOf(602), 1);
    EXPECT_EQ(RunsOf(603), 0);
    EXPECT_EQ(RunsOf(604), 0);
    EXPECT_EQ(RunsOf(605), 0) << "a turn step is no step of a card use";
}

// The card has no damage row, so the spending comes from the end-of-damage step that every run
// list gets, not from a hit.
TEST_F(SkillControllerTest, EveryCardUseEndsItsDamageWithTheWeaponsAmmunitionAndAUsedUpThrownWeapon) {
    struct Case {
        const char* what;
        FieldItem weapon;
        std::int32_t loadedAfter;
        std::int32_t quantityAfter;
        bool stillWorn;
    };
    const std::vector<Case> cases = {
        {"a bow spends one arrow", Item(kBow, 1, 3), 2, 1, true},
        {"the last thrown knife is gone", Item(kKnife, 1), 0, 0, false},
        {"a thrown knife of two stays", Item(kKnife, 2), 0, 1, true},
        {"a sword spends nothing", Item(kSword, 1), 0, 1, true},
    };
    // A card without damage rows.
    SetSkills({SkillRow(401, Step::USE_CARD_START)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {401});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finishes = 0;
        // Worn weapon and load would otherwise carry over; the knife of the second case, for one,
        // has already been used up.
        first->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
        first->EquipFieldItem(c.weapon);
        Play(UseOf(first, enemy));
        EXPECT_EQ(skills->p_listRunType(), (std::vector<Step>{Step::USE_CARD_START, Step::END_DAMAGE_STEP}));
        ASSERT_TRUE(UntilFinished());
        // Gives changes still queued at the finish time to arrive before the weapon is read.
        for (int i = 0; i < 3; ++i) Dispatch();
        const FieldItem* worn = first->GetEquipItem(ItemType::WEAPON);
        ASSERT_EQ(worn != nullptr, c.stillWorn);
        // A used-up thrown weapon leaves the slot empty, so there is no item left whose quantities
        // could be compared.
        if (!worn) continue;
        EXPECT_EQ(worn->item, c.weapon.item);
        EXPECT_EQ(worn->loadingQuantity, c.loadedAfter);
        EXPECT_EQ(worn->quantity, c.quantityAfter);
    }
}

// Clearing comes after Play, so the card is already under way when the battle data loses its
// units; the routine has to reach its end without them.
TEST_F(SkillControllerTest, TheEndOfDamageTouchesNoUnitOnceTheBattleIsCleared) {
    SetSkills({SkillRow(401, Step::USE_CARD_START)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {401});
    // Used up, so an end-of-damage run on this unit would take it away.
    first->EquipFieldItem(Item(kKnife, 0));
    Play(UseOf(first, enemy));
    // The battle ends (ClearController) while the card is being played.
    controller->p_battleData()->Clear();
    // An EXPECT and not an ASSERT, so the knife is still looked at when the finish does not come.
    EXPECT_TRUE(UntilFinished()) << "the card use still ends";
    for (int i = 0; i < 5; ++i) Dispatch();
    const FieldItem* worn = first->GetEquipItem(ItemType::WEAPON);
    EXPECT_NE(worn, nullptr) << "the cleared battle's unit keeps its knife";
}

// The card has a row for USE_CARD_START alone; USE_CARD_EFFECT_1 is run because an effect on the
// acting team asks for it.
TEST_F(SkillControllerTest, TheCurrentTeamsEffectsOfAStepActAndAreAnnounced) {
    ExpeditionSkillData timed = Row(101, 0.1f, "GUARD_RATE");
    timed.skillStep = Step::USE_CARD_EFFECT_1;
    const auto ours = Made(first, second, timed);
    second->AddEffect(ours);
    // The same kind of effect on the other side: if both teams were processed, two updates would
    // arrive instead of one.
    enemy->AddEffect(Made(enemy, enemy, timed));
    SetSkills({SkillRow(461, Step::USE_CARD_START)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {461});
    Play(UseOf(first, enemy));
    EXPECT_EQ(skills->p_listRunType(),
              (std::vector<Step>{Step::USE_CARD_START, Step::USE_CARD_EFFECT_1, Step::END_DAMAGE_STEP}));
    ASSERT_TRUE(UntilFinished());
    Dispatch();
    const std::vector<ZuEventMessage> updates = inbox.Of(11023);
    ASSERT_EQ(updates.size(), 1u) << "the enemy's effect is not of the current team";
    // The message names the unit by team and slot and carries the very effect object that was
    // added, compared by pointer.
    EXPECT_EQ(updates[0].param[0].Unbox<ZuPvETeam::TeamID>(), Side::BLUE);
    EXPECT_EQ(updates[0].param[1].Unbox<ZuPvETeam::CharacterID>(), SlotId::SECOND);
    EXPECT_EQ(updates[0].param[2].CastObject<ZuPvESkillEffectBase>(), ours);
}

// The two teams hold effects of different steps, so the run list itself shows whose effects were
// gathered.
TEST_F(SkillControllerTest, OnlyTheActingTeamsEffectsPutTheirStepsIntoTheRunList) {
    ExpeditionSkillData ours = Row(101, 0.1f, "GUARD_RATE");
    ours.skillStep = Step::USE_CARD_EFFECT_1;
    ExpeditionSkillData theirs = Row(101, 0.1f, "GUARD_RATE");
    theirs.skillStep = Step::USE_CARD_EFFECT_2;
    second->AddEffect(Made(first, second, ours));
    enemy->AddEffect(Made(enemy, enemy, theirs));
    SetSkills({SkillRow(462, Step::USE_CARD_START)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {462});
    struct Case {
        const char* what;
        UnitPtr owner;
        UnitPtr target;
        std::vector<Step> runList;
    };
    // The test changes no turn itself. The first two cases differ in the target alone and give the
    // same list; the third changes the owner and with it the effect step.
    const std::vector<Case> cases = {
        {"the user's card", first, enemy, {Step::USE_CARD_START, Step::USE_CARD_EFFECT_1, Step::END_DAMAGE_STEP}},
        {"the user's card on its own side",
         first,
         second,
         {Step::USE_CARD_START, Step::USE_CARD_EFFECT_1, Step::END_DAMAGE_STEP}},
        {"the computer's card", enemy, first, {Step::USE_CARD_START, Step::USE_CARD_EFFECT_2, Step::END_DAMAGE_STEP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finishes = 0;
        Play(UseOf(c.owner, c.target));
        EXPECT_EQ(skills->p_listRunType(), c.runList);
        ASSERT_TRUE(UntilFinished());
    }
}

// Item effects are a further source of steps besides the card's rows, the passives and the skill
// effects, and they are gathered for the acting team as well.
TEST_F(SkillControllerTest, AnItemEffectAtTheEndOfACardPutsUseCardEndIntoTheRunList) {
    // A weapon whose item skill acts when a card use ends.
    SkillDB::Model skillRows;
    SkillData skill;
    skill.id = skill.skillId = static_cast<std::int32_t>(Duskwarden::Model::Skill::STARLIGHT);
    skillRows.skillData.push_back(skill);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skillRows)));
    ItemDB::Model itemRows;
    // Starts from the rows already loaded, because set_item replaces the whole table and the other
    // items must still be found.
    itemRows.items = GameDB::item()->GetItems();
    ItemData weapon = GameDB::item()->Find(kSword);
    // A code of its own keeps the plain sword's row unchanged beside the new weapon.
    weapon.code = kSword + 100;
    weapon.skillId = skill.id;
    ItemBaseStat offence; // an item without a stat brings no effects at all
    offence.baseAbility = Duskwarden::Model::ItemBaseAbility::ITEM_AP;
    offence.value = 10;
    weapon.properties = {offence};
    itemRows.items.push_back(weapon);
    GameDB::set_item(std::make_shared<ItemDB>(std::move(itemRows)));
    first->EquipFieldItem(Item(weapon.code));
    // Makes sure the weapon really brought its effect. Without this, a missing USE_CARD_END below
    // could be blamed on the run list.
    ASSERT_TRUE(std::any_of(first->p_listEquipEffect().begin(), first->p_listEquipEffect().end(),
                            [](const auto& e) { return e->p_step() == ZuE_EQUIP_EFFECT_STEP::END_USE_CARD; }));

    SetSkills({SkillRow(451, Step::USE_CARD_START)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {451});
    Play(UseOf(enemy, first));
    EXPECT_EQ(skills->p_listRunType(), (std::vector<Step>{Step::USE_CARD_START, Step::END_DAMAGE_STEP}))
        << "only the current team's item effects count";
    ASSERT_TRUE(UntilFinished());
    finishes = 0;
    Play(UseOf(first, enemy));
    // The list keeps the order of gathering, so USE_CARD_END stands before END_DAMAGE_STEP here
    // although the routine walks it last.
    EXPECT_EQ(skills->p_listRunType(),
              (std::vector<Step>{Step::USE_CARD_START, Step::USE_CARD_END, Step::END_DAMAGE_STEP}));
    ASSERT_TRUE(UntilFinished());
}

// Each case breaks one precondition of a card use. All end the same way: finish is called once
// inside Play, the card use is forgotten and no script runs.
TEST_F(SkillControllerTest, ACardThatCannotStartCallsFinishAtOnceAndRunsNothing) {
    struct Case {
        const char* what;
        std::vector<ExpeditionSkillData> rows;
        std::vector<ExpeditionSkillId> ids;
        std::int32_t level;
        bool noTarget;
        // Row ids for which the skill set gives no script.
        std::set<ExpeditionSkillId> missing;
    };
    const std::vector<Case> cases = {
        {"no rows at the card's level", {SkillRow(701, Step::USE_CARD_START)}, {701}, 2, false, {}},
        {"a level the card does not have", {SkillRow(701, Step::USE_CARD_START)}, {701}, 3, false, {}},
        {"row ids without rows", {}, {701}, 1, false, {}},
        {"no targets", {SkillRow(701, Step::USE_CARD_START)}, {701}, 1, true, {}},
        {"no script for any row", {SkillRow(701, Step::USE_CARD_START)}, {701}, 1, false, {701}},
        {"only steps that are no use-card steps",
         {SkillRow(701, Step::ALL), SkillRow(702, Step::START_MY_TURN)},
         {701, 702},
         1,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes.clear();
        finishes = 0;
        // Set anew for each case, so the missing script of one case does not stop the cards of the
        // next.
        missing = c.missing;
        SetSkills(c.rows);
        SetCard(ZuE_CARD_TYPE::NORMAL, c.ids);
        auto use = UseOf(first, enemy, c.level);
        // Keeps the card of the valid use and swaps just the target list, so the empty list is the
        // single difference.
        if (c.noTarget) use = std::make_shared<ZuPvESimpleUseCardInfo>(use->p_cardSimpleData(), std::vector<UnitPtr>{});
        Play(use);
        EXPECT_EQ(finishes, 1) << "finish inside Execute";
        EXPECT_EQ(skills->p_cardSkillinfo(), nullptr);
        // Ten frames in which a routine started by mistake would leave a note or call finish a
        // second time.
        for (int i = 0; i < 10; ++i) Dispatch();
        EXPECT_TRUE(notes.empty());
        EXPECT_EQ(finishes, 1);
    }
}

// The ids are picked at the edges: 3 is still a basic attack and 4 is not, 10 is not and 11 is, 13
// is and 14 is not. The others come from the unit's skill set.
TEST_F(SkillControllerTest, TheBasicAttackIdsAlwaysRunTheAttackBase) {
    struct Case {
        ExpeditionSkillId id;
        bool attackBase;
    };
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{4, false}, Case{10, false}, Case{11, true}, Case{13, true},
                          Case{14, false}}) {
        SCOPED_TRACE(c.id);
        const std::shared_ptr<ZuPvESkillBase> script = skills->GetSkillScript(first, SkillRow(c.id, Step::ALL));
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(dynamic_cast<ZuPvESkill_ATTACK_BASE*>(script.get()) != nullptr, c.attackBase);
        // Anything that is not the attack base must be the set's own script, so the two casts
        // always give opposite results.
        EXPECT_EQ(dynamic_cast<NotingScript*>(script.get()) == nullptr, c.attackBase);
    }
    // With the set returning nothing for id 2, a script can only come from the engine itself.
    missing = {2};
    EXPECT_NE(dynamic_cast<ZuPvESkill_ATTACK_BASE*>(skills->GetSkillScript(first, SkillRow(2, Step::ALL)).get()),
              nullptr)
        << "also where the set has nothing";
    // Without a unit there is no script even for a basic attack id.
    EXPECT_EQ(skills->GetSkillScript(nullptr, SkillRow(1, Step::ALL)), nullptr);
}

// A class whose factory returns null is logged and skipped while the engine is built; the other
// classes keep their sets.
TEST_F(SkillControllerTest, AClassWithoutASkillSetGetsNoScriptAndNoEffect) {
    ZuPvESkillController::SkillSetCreate() =
        [this](std::int32_t unitClass, const ExpeditionUnitData& row) -> std::unique_ptr<ZuPvESkillCharacterBase> {
        if (unitClass == 7) return nullptr;
        return std::make_unique<NotingSet>(row, *this);
    };
    lines.clear();
    // The sets are created in the constructor, so the factory has to be replaced before this line,
    // and the log is cleared first so that it holds the new engine's lines alone.
    skills = std::make_shared<ZuPvESkillController>(controller->p_battleData());
    EXPECT_TRUE(Logged("[CreateCharacterSkill] Not Define Skill From JENNY - GRADE_COMMON"));
    EXPECT_TRUE(skills->HasCharacterSkill(1));
    EXPECT_FALSE(skills->HasCharacterSkill(7));
    const auto jenny = Unit(Side::BLUE, SlotId::THIRD, 7);
    // Id 5 is no basic attack, so it has to go through the missing set; an id such as 1 would
    // still get a script.
    EXPECT_EQ(skills->GetSkillScript(jenny, SkillRow(5, Step::ALL)), nullptr);
    EXPECT_TRUE(Logged("[BATTLE LOG] Not find character skill script. || Char: JENNY || Skill: 5"));
    EXPECT_EQ(skills->CreateEffectSkill(*jenny, 5), nullptr);
    EXPECT_NE(skills->CreateEffectSkill(*first, 5), nullptr);
}

// The card has no row at USE_CARD_EFFECT_2; the step is in the list because the passive card's
// level 1 row names it.
TEST_F(SkillControllerTest, PassivesAreThePassiveCardsRowsAtLevelOneAndEnterTheRunList) {
    SetSkills({SkillRow(801, Step::USE_CARD_START)}, Step::USE_CARD_EFFECT_2);
    SetCard(ZuE_CARD_TYPE::NORMAL, {801});
    Play(UseOf(first, enemy));
    EXPECT_EQ(skills->p_listRunType(),
              (std::vector<Step>{Step::USE_CARD_START, Step::USE_CARD_EFFECT_2, Step::END_DAMAGE_STEP}))
        << "the passive's step, not the level-2 row's";
    ASSERT_TRUE(UntilFinished());
    EXPECT_EQ(RunsOf(kPassiveLevel1), 2) << "once for each ZIVIDU";
    EXPECT_EQ(NoteOf(kPassiveLevel1)->step, Step::USE_CARD_EFFECT_2);
    EXPECT_EQ(RunsOf(kPassiveLevel2), 0);
}

// Three ways to end: after the longest play time, after one frame when units have passives but
// none for this step, and inside the call when no unit is gathered at all.
TEST_F(SkillControllerTest, APassiveRunEndsAfterItsPauseOrAtOnceWithNothingGathered) {
    playTimes = {{kPassiveLevel1, 0.3f}};
    SetSkills({}, Step::START_MY_TURN);
    int ends = 0;
    skills->ExecutePassive(Step::START_MY_TURN, {}, [&ends] { ++ends; });
    EXPECT_EQ(RunsOf(kPassiveLevel1), 2);
    EXPECT_EQ(ends, 0);
    // 14 frames of 0.02 s make 0.28 s; the next one reaches 0.30 s and ends the pause. The loop
    // stops early if the end comes too soon, and the check after it then fails.
    for (int i = 0; i < 14 && ends == 0; ++i) Dispatch();
    EXPECT_EQ(ends, 0) << "0.28 s into a 0.3 s pause";
    Dispatch();
    EXPECT_EQ(ends, 1);

    notes.clear();
    skills->ExecutePassive(Step::START_ENEMY_TURN, {}, [&ends] { ++ends; });
    EXPECT_TRUE(notes.empty()) << "gathered, but of another step";
    // Still 1 from the first run: the callback waits for the next frame even though no script ran.
    EXPECT_EQ(ends, 1);
    Dispatch();
    EXPECT_EQ(ends, 2) << "a pause of 0 still lasts a frame";

    // Units at 0 HP are left out of the run, which here leaves nobody with a passive card.
    first->SetHP(0);
    second->SetHP(0);
    skills->ExecutePassive(Step::START_MY_TURN, {}, [&ends] { ++ends; });
    EXPECT_EQ(ends, 3) << "no unit with a passive card is in the run";
    EXPECT_TRUE(notes.empty());
}

// Both enemies die in one damage step, yet the two death steps run once for the step and not once
// per kill.
TEST_F(SkillControllerTest, KillsOfADamageStepRunTheDeathStepsOnceAndPostTheMasteryOfConservedTargets) {
    // Two enemies at 1 HP, one of them a conservation object worth 2.9.
    const auto other = Unit(Side::RED, SlotId::SECOND, 10001);
    enemyTeam->AddCharacter(other);
    // 1 HP each, so a single hit of at least 1 kills.
    enemy->SetHP(1);
    other->SetHP(1);
    // The effect's group marks its bearer as a conservation object, and its value is the mastery
    // the kill is worth.
    ExpeditionSkillData conserved = Row(101, 2.9f);
    conserved.skillGroupId = ZuPvESkillController::kConservationObjectGroup;
    enemy->AddEffect(Made(first, enemy, conserved));

    // The row targets the enemy team, so a card aimed at one enemy hits both.
    SetSkills({SkillRow(901, Step::USE_CARD_DAMAGE_1, ZuPvESkillBase::kSkillTypeDamage,
                        ExpeditionSkillTargetType::ENEMY_TEAM),
               SkillRow(902, Step::INITIAL_TARGET_DEAD), SkillRow(903, Step::TARGET_DEAD),
               SkillRow(904, Step::ACTIVE_GUARD)});
    SetCard(ZuE_CARD_TYPE::SKILL_COMBAT, {901, 902, 903, 904});
    // Read before the card is played, to be compared with the kind that the messages carry.
    const ZuE_MASTERY_TYPE kind = first->GetCurMasteryType();
    Play(UseOf(first, enemy));
    ASSERT_TRUE(UntilFinished());
    Dispatch();

    EXPECT_EQ(inbox.Of(11101).size(), 2u) << "one hit on each enemy";
    EXPECT_EQ(RunsOf(902), 1);
    EXPECT_EQ(RunsOf(903), 1);
    EXPECT_EQ(RunsOf(904), 0) << "no guard on a combat card";
    const std::vector<ZuEventMessage> mastery = inbox.Of(11024);
    // One message for the card itself and one for the conserved target. The other dead enemy has
    // no such effect and adds none.
    ASSERT_EQ(mastery.size(), 2u);
    for (const ZuEventMessage& message : mastery) {
        ASSERT_EQ(message.senderId, ZuPvESkillController::kObjId);
        EXPECT_EQ(message.param[0].CastObject<ZuPvECharacter>(), first);
        EXPECT_EQ(message.param[2].Unbox<ZuE_MASTERY_TYPE>(), kind);
    }
    EXPECT_EQ(mastery[0].param[1].Unbox<std::int32_t>(), 1) << "the card level";
    EXPECT_EQ(mastery[1].param[1].Unbox<std::int32_t>(), 2) << "2.9 cut toward zero";
}

// A preview calculates without touching the battle: the same question gives the same number and
// the queue does not grow.
TEST_F(SkillControllerTest, ThePreviewIsNothingWithoutScriptsAndAtLeastOneWithThem) {
    SetSkills({SkillRow(951, Step::USE_CARD_DAMAGE_1, ZuPvESkillBase::kSkillTypeDamage)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {951});
    const auto card = std::make_shared<ZuPvESimpleCardInfo>(1, first, &cardRow, 1);
    const std::size_t mark = Queued().size();
    const float preview = skills->GetSkillDamage(card, enemy);
    EXPECT_GE(preview, 1.f);
    // Compared exactly, since a random part in the calculation would make two calls differ.
    EXPECT_EQ(skills->GetSkillDamage(card, enemy), preview) << "nothing rolled";
    EXPECT_EQ(Queued().size(), mark) << "nothing posted";
    EXPECT_EQ(skills->GetSkillDamage(std::make_shared<ZuPvESimpleCardInfo>(1, first, &cardRow, 2), enemy), 0.f)
        << "no rows at level 2";
    // The rows are still there, so the 0 below comes from the missing script and not from the
    // card.
    missing = {951};
    EXPECT_EQ(skills->GetSkillDamage(card, enemy), 0.f) << "no script";
    EXPECT_EQ(skills->GetSkillDamage(nullptr, enemy), 0.f);
}

// The first half looks at the engine a battle controller creates for itself, the second at the
// fixture's own engine after a scene load.
TEST_F(SkillControllerTest, TheRegisteredEngineLivesOnAnObjectOfTheSceneAndGoesWithIt) {
    auto battle = std::make_shared<ZuPvEBattleController>();
    battle->Initialize();
    ZuPvEScene::p_sGameManager()->p_battleController = battle;
    auto* engine = dynamic_cast<ZuPvESkillController*>(battle->p_skillController().get());
    ASSERT_NE(engine, nullptr);
    // The engine must share the controller's battle data; with a copy it would not see the
    // controller's turns and units.
    EXPECT_EQ(engine->p_battleData(), battle->p_battleData());
    ASSERT_NE(engine->p_host(), nullptr);
    EXPECT_EQ(engine->p_host()->gameObject()->Name(), "Skill Controller");
    EXPECT_NE(Duskwarden::PvE::ZuPvEBattleEngines{}.MakeEffectSkill(engine, *first, 5), nullptr)
        << "the effect classes of the battle's own skill engine";
    EXPECT_EQ(Duskwarden::PvE::ZuPvEBattleEngines{}.MakeEffectSkill(nullptr, *first, 5), nullptr) << "none without one";

    SetSkills({SkillRow(401, Step::USE_CARD_START)});
    SetCard(ZuE_CARD_TYPE::NORMAL, {401});
    // The raw engine pointer is not used past this point; the checks below go through skills.
    battle.reset();
    pf::SceneManager::LoadScene(0);
    Dispatch();
    // The host is an object of the scene and its routines go with it, so the engine has to notice
    // that it is gone.
    EXPECT_EQ(skills->p_host(), nullptr) << "not kept across the scene load";
    Play(UseOf(first, enemy));
    // Finish is still called, inside Play, so a caller waiting for the card does not hang.
    EXPECT_EQ(finishes, 1) << "no routines to run: the card does nothing";
    EXPECT_TRUE(notes.empty());
}

} // namespace

namespace skill_controller_battle {

using K = ExpeditionSkillTargetType;
using BattleState = Duskwarden::PvE::ZuE_PVE_BATTLE_STATE;
using Duskwarden::PvE::ZuPvEBattleData;

// The card number and its two row ids; the hand, the card table and the skill table must agree on
// them.
constexpr std::int32_t kBattleCard = 31;
constexpr ExpeditionSkillId kBattleEffectRow = 3101, kBattleDamageRow = 3102;

// Notes the time of each of its runs.
class BattleNotingScript : public ZuPvESkillBase {
public:
    // Keeps a reference, so the list must outlive the script. It belongs to the test fixture,
    // which drops its controller in TearDown before its members go.
    explicit BattleNotingScript(std::vector<double>& runs) : runs_(runs) {}
    // With no play time of its own, a script adds nothing to the waits, and what the test measures
    // is the engine's pauses.
    float p_playTime() const override { return 0.f; }

protected:
    void _Action() override { runs_.push_back(pf::Time::TimeAsDouble()); }

private:
    std::vector<double>& runs_;
};

// Gives the same noting script for every id, so the damage row notes a run too, while the hit
// itself is left to the engine.
class BattleNotingSet : public ZuPvESkillCharacterBase {
public:
    BattleNotingSet(const ExpeditionUnitData& row, std::vector<double>& runs)
        : ZuPvESkillCharacterBase(row), runs_(runs) {}
    std::shared_ptr<ZuPvESkillBase> CreateSkill(ExpeditionSkillId) const override {
        return std::make_shared<BattleNotingScript>(runs_);
    }
    std::shared_ptr<ZuPvESkillEffectBase> CreateEffectSkill(ExpeditionSkillId) const override { return nullptr; }

private:
    std::vector<double>& runs_;
};

// Runs the real skill engine inside a battle controller, in place of the engine the turn fixture
// would supply, so the gate, the turn states and the card use work together.
class SkillControllerBattleTest : public dwtest::battle::BattleTurnFixture {
protected:
    void SetUp() override {
        dwtest::battle::BattleTurnFixture::SetUp();
        // Must be in place before the controller is initialized, because the engine asks for the
        // skill sets while it is being built.
        ZuPvESkillController::SkillSetCreate() = [this](std::int32_t, const ExpeditionUnitData& row) {
            return std::make_unique<BattleNotingSet>(row, runs);
        };
        ExpeditionSkillDB::Model skillRows;
        ExpeditionSkillData effect;
        effect.expeditionSkillId = kBattleEffectRow;
        effect.skillStep = ExpeditionSkillStep::USE_CARD_START;
        ExpeditionSkillData damage;
        damage.expeditionSkillId = kBattleDamageRow;
        damage.skillStep = ExpeditionSkillStep::USE_CARD_DAMAGE_1;
        // The type makes this row deal a hit; the first row has no such type and just runs its
        // script.
        damage.skillType = ZuPvESkillBase::kSkillTypeDamage;
        damage.expeditionTargetType = K::ENEMY;
        skillRows.expeditionSkill = {effect, damage};
        GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(std::move(skillRows)));
        row = dwtest::battle::CardRow(kBattleCard, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT);
        // Level 1 is the level that gets rows.
        row.skillForCardLevel.Add(1, {kBattleEffectRow, kBattleDamageRow});
        ExpeditionCardDB::Model cardRows;
        cardRows.expeditionCard = {row};
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cardRows)));

        // Hands the controller's battle data to a real engine. It has to be set before the
        // controller is made from engines below.
        engines->skill = [](std::shared_ptr<ZuPvEBattleData> data) {
            return std::make_shared<ZuPvESkillController>(std::move(data));
        };
        controller = std::make_shared<ZuPvEBattleController>(engines);
        controller->Initialize();
        ZuPvEScene::p_sGameManager()->p_battleController = controller;
        // Only the user's side is dealt a card, number 1 of its first unit. The computer's hand is
        // empty, so the runs noted can come from no other card.
        cards->handFor = [this](ZuPvETeam::TeamID side) {
            return side == user->p_TeamID ? dwtest::battle::CardList{dwtest::battle::SkillCard(
                                                1, user->GetCharacter(ZuPvETeam::CharacterID::FIRST), row)}
                                          : dwtest::battle::CardList{};
        };
    }
    void TearDown() override {
        // The battle goes first, while the tables it was set up with still exist, and the base
        // fixture is taken down last.
        controller.reset();
        GameDB::set_expeditionCard(nullptr);
        GameDB::set_expeditionSkill(nullptr);
        dwtest::battle::BattleTurnFixture::TearDown();
    }

    // A member because the hand callback reads it whenever a hand is asked for, long after SetUp
    // has returned.
    ExpeditionCardData row;
    std::vector<double> runs;
};

// Follows one card from the player's choice through CardAction and back to choosing, which the
// battle reaches only when the engine reports the card as done.
TEST_F(SkillControllerBattleTest, APlayedCardRunsItsStepsAndTheTurnGoesOnOnceItIsDone) {
    Start();
    // The wait names the player's turn as well as the state, because the state alone does not tell
    // whose turn it is.
    ASSERT_TRUE(
        StepUntil([this] { return In(BattleState::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); }));
    const std::shared_ptr<ZuPvECharacter> target = enemy->GetCharacter(ZuPvETeam::CharacterID::FIRST);
    // Taken before the card is played, as the hit lands somewhere between the two state changes
    // below.
    const float hpBefore = target->p_CurHP();
    Play(1, target);
    ASSERT_TRUE(UntilIn(BattleState::CardAction, 20));
    // Read once CardAction is seen, which can be a frame after the card began. The check of the
    // opening pause therefore accepts 0.779 s and more.
    const double played = pf::Time::TimeAsDouble();
    ASSERT_TRUE(UntilIn(BattleState::UseCardOrItem));
    // One run at USE_CARD_START and one at USE_CARD_DAMAGE_1. Checked with ASSERT because runs[0]
    // is read next.
    ASSERT_EQ(runs.size(), 2u) << "the card's two rows";
    EXPECT_GE(runs[0] - played, 0.8 - 0.021) << "an action card's opening pause";
    // 0.8 s at the opening and 0.5 s before USE_CARD make at least 1.3 s until the next choice.
    EXPECT_GE(pf::Time::TimeAsDouble() - played, 0.8 + 0.5)
        << "both pauses of the player's turn before the turn goes on";
    EXPECT_LT(target->p_CurHP(), hpBefore) << "the hit reached the battle controller";
}

} // namespace skill_controller_battle
