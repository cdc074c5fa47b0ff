// The step conditions of a skill row, each tested on units laid out by hand:
// the user on the blue side, two enemies on the red side, skill row 500 of
// group 23 (a stack effect of at most 3 stacks) in the skill table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/conditions/ZuPvEStepConditions.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/lib/Random.h"
#include "tests/expedition/RecordsTestUnits.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ExpeditionStepCondition;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleDamageHPLog;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESkillBase;
using Duskwarden::PvE::ZuPvEStepConditionBase;
using Duskwarden::PvE::ZuPvETeam;

// Checks skill step conditions one kind at a time, without playing a skill. The fixture puts one
// skill row in the game tables, sets one user against two enemies and ties a bare script to that
// user and battle. Check then creates the condition for a kind, hands it the script, the targets
// and one number, and asks whether it holds. Depending on the kind, the answer comes from the
// targets' HP, effects and logs or from the battle's hand and living enemies, so a test changes
// those first and calls Check afterwards.
class ConditionTestScript : public ZuPvESkillBase {
public:
    float p_playTime() const override { return 0; }
};

class ConditionTest : public RecordsTestUnits {
protected:
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;
    static constexpr ExpeditionSkillGroupId kGroup = 23;
    // Greater than 1, so that kTurn - 1 is still an ordinary earlier turn for the kill test.
    static constexpr std::int32_t kTurn = 4;

    void SetUp() override {
        RecordsTestUnits::SetUp();
        ExpeditionSkillDB::Model skills;
        skills.expeditionSkill.push_back(GroupRow());
        // Replaces the whole skill table with a single row, which is why id 501 can stand for a
        // skill without a row.
        GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(std::move(skills)));
        user = Unit();
        a = Unit();
        b = Unit();
        OneAgainstTwo(battle, user, a, b, kTurn);
        // The script's own row has id 900, apart from the 500 the tests name, so a condition that
        // read the script's row instead of its parameter would be noticed. The script's target
        // list stays empty because Check passes the targets.
        ExpeditionSkillData row;
        row.expeditionSkillId = 900;
        script.Initialize(row, user, std::make_shared<Units>(), nullptr, &battle);
    }

    // Used both for the table and for the effects put on units, so the group looked up from id 500
    // matches the group a unit holds.
    static ExpeditionSkillData GroupRow() {
        ExpeditionSkillData row;
        row.expeditionSkillId = 500;
        row.skillGroupId = kGroup;
        row.skillType = ZuPvEBattleData::kSkillTypeStack;
        row.maxStack = 3;
        return row;
    }

    // The effect carries no status values, so it leaves the unit's numbers alone and just its
    // group and stacks matter.
    static void AddGroupEffect(ZuPvECharacter& unit, std::int32_t stacks = 1) {
        auto effect = std::make_shared<RecordsTestEffect>(
            GroupRow(), std::initializer_list<std::pair<ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE, float>>{});
        effect->SetStacks(stacks);
        unit.AddEffect(effect);
    }

    bool Check(ExpeditionStepCondition kind, float param, const Units& targets) {
        auto condition = ZuPvEStepConditionBase::Create(kind);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the next line leaves before the null pointer is used.
        EXPECT_NE(condition, nullptr) << static_cast<int>(kind);
        if (!condition) return false;
        Duskwarden::Model::SkillConditionParam row;
        row.stepCondition = static_cast<std::int32_t>(kind);
        row.conditionParam = param;
        // SetData has to come before the question, since it supplies the script, targets and
        // parameter. The targets are often a temporary list, which lives until Check returns,
        // longer than the condition does.
        condition->SetData(&script, targets, row);
        return condition->IsSatisfiedConditions();
    }

    // A hit of the user on the target in the current turn, from before to after HP.
    void Hit(ZuPvECharacter& target, const std::shared_ptr<ZuPvECharacter>& targetPtr, float before, float after) {
        // Writes the hit into the target's log with the HP values the test chooses, instead of
        // dealing it. A hit from 40 to 30 is logged as 10 damage out of 100 HP.
        const ZuPvEDamageData data(ExpeditionSkillStep::USE_CARD_DAMAGE_1, user, targetPtr, before - after, kTurn,
                                   false, false);
        target.SetDamageLog(data, ZuPvESimpleDamageHPLog(100, before, after));
    }

    // The log belongs to the target and the card to the unit that played it; the new-turn test
    // relies on telling those owners apart.
    void PlayCard(ZuPvECharacter& target, const std::shared_ptr<ZuPvECharacter>& by) {
        auto card = std::make_shared<ZuPvESimpleCardInfo>(1, by, nullptr);
        target.SetTargetCardLog(kTurn, ZuPvESimpleUseCardInfo(card, a));
    }

    // Declared before the script, which is given its address: members are destroyed in reverse
    // order, so the battle outlives the script.
    ZuPvEBattleData battle;
    ConditionTestScript script;
    std::shared_ptr<ZuPvECharacter> user, a, b;
};

using K = ExpeditionStepCondition;

// Units have 100 HP, so 0.5 puts the line at 50, and 50 passes both the under and the upper test.
// a stays on the line throughout, so 51 or 49 on b alone is enough to fail the whole list.
TEST_F(ConditionTest, HealthLinesHoldAtTheirEdgeAndForEveryTarget) {
    a->SetHP(50);
    b->SetHP(50);
    const struct {
        K kind;
        float p;
        float hpB;
        bool holds;
    } cases[] = {{K::TARGET_HEALTH_UNDER, 0.5f, 50, true},  {K::TARGET_HEALTH_UPPER, 0.5f, 50, true},
                 {K::TARGET_HEALTH_UNDER, 0.5f, 51, false}, {K::TARGET_HEALTH_UPPER, 0.5f, 49, false},
                 {K::TARGET_HEALTH_UNDER, 1.f, 100, true}};
    for (const auto& c : cases) {
        b->SetHP(c.hpB);
        EXPECT_EQ(Check(c.kind, c.p, {a, b}), c.holds) << static_cast<int>(c.kind) << " hp " << c.hpB;
    }
    // An empty list fails even at 1.0, where a unit with full HP would pass.
    EXPECT_FALSE(Check(K::TARGET_HEALTH_UNDER, 1.f, {}));
}

TEST_F(ConditionTest, EffectGroupTestsOverTwoTargetsOfWhichOneHoldsTheGroup) {
    // a gets the full three stacks, so COMPLETE_EFFECT over both targets fails because of b alone.
    AddGroupEffect(*a, 3);
    const struct {
        K kind;
        float p;
        bool holds;
    } cases[] = {
        {K::TARGET_HAVE_EFFECT, 500.7f, false}, {K::TARGET_BEING_EFFECT, 500.7f, true},
        {K::TARGET_NOT_HAVE_EFFECT, 500, false}, {K::TARGET_BEING_NOT_EFFECT, 500, false},
        {K::COMPLETE_EFFECT, 500, false},
        // A skill id without a row fails every test that names a group.
        {K::TARGET_BEING_EFFECT, 501, false}, {K::TARGET_NOT_HAVE_EFFECT, 501, false},
        {K::COMPLETE_EFFECT, 501, false}, {K::ON_EFFECT_KILL_ENEMY, 501, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Check(c.kind, c.p, {a, b}), c.holds) << static_cast<int>(c.kind);
    EXPECT_TRUE(Check(K::TARGET_HAVE_EFFECT, 500, {a}));
    EXPECT_TRUE(Check(K::TARGET_NOT_HAVE_EFFECT, 500, {b}));
    EXPECT_TRUE(Check(K::TARGET_BEING_NOT_EFFECT, 500, {b}));
    EXPECT_FALSE(Check(K::TARGET_NOT_HAVE_EFFECT, 500, {}));
}

TEST_F(ConditionTest, CompleteEffectNeedsTheFullStack) {
    AddGroupEffect(*a, 2);
    AddGroupEffect(*b, 3);
    // Two stacks of three on a are not enough, and one incomplete target fails the list.
    EXPECT_FALSE(Check(K::COMPLETE_EFFECT, 500, {a, b}));
    EXPECT_TRUE(Check(K::COMPLETE_EFFECT, 500, {b}));
}

TEST_F(ConditionTest, HandHaveCardCountsTheBattleHand) {
    for (int count = 0; count <= 3; ++count) {
        // Checked before the next card is added, so count is the size of the hand. The parameter
        // keeps its fraction here, unlike a skill id: 2 cards fall short of 2.5 and 3 reach it.
        EXPECT_EQ(Check(K::HAND_HAVE_CARD, 2.5f, {}), count >= 3) << count;
        battle.AddCard(std::make_shared<ZuPvESimpleCardInfo>());
    }
}

// 0.3 of 100 HP puts the line at 30. Going from 40 to 30 crosses it, since ending on the line
// counts as under; from 30 to 20 the target was already there, and 31 stops short.
TEST_F(ConditionTest, DamageAfterHealthUnderNeedsTheLatestHitToCrossTheLine) {
    const struct {
        float before;
        float after;
        bool holds;
    } cases[] = {{40, 30, true}, {30, 20, false}, {40, 31, false}};
    for (const auto& c : cases) {
        // A new unit for each case, so that its log holds this one hit.
        auto target = Unit();
        Hit(*target, target, c.before, c.after);
        EXPECT_EQ(Check(K::DAMAGE_AFTER_TARGET_HEALTH_UNDER, 0.3f, {target}), c.holds) << c.before << "->" << c.after;
    }
    // No hit of the user this turn: fails.
    EXPECT_FALSE(Check(K::DAMAGE_AFTER_TARGET_HEALTH_UNDER, 0.3f, {b}));
}

TEST_F(ConditionTest, TargetNewTurnFailsOnceTwoCardsOfTheUserAreRecorded) {
    EXPECT_TRUE(Check(K::TARGET_NEW_TURN, 0, {a}));
    PlayCard(*a, user);
    PlayCard(*a, b); // another unit's card does not count
    // One card of the user is allowed; it takes the second to end the new turn.
    EXPECT_TRUE(Check(K::TARGET_NEW_TURN, 0, {a}));
    PlayCard(*a, user);
    EXPECT_FALSE(Check(K::TARGET_NEW_TURN, 0, {a}));
}

TEST_F(ConditionTest, KillsCountOnlyTheUsersHitsOfThisTurnOnAHolderOfTheGroup) {
    EXPECT_FALSE(Check(K::TARGET_DEADLY_HIT, 0, {a}));
    AddGroupEffect(*a);
    // Setting HP directly leaves no record of who killed the unit. The deadly-hit test asks just
    // whether the target is dead, while the effect-kill test also needs the user's hit.
    a->SetHP(0); // dead without a killer record
    EXPECT_TRUE(Check(K::TARGET_DEADLY_HIT, 0, {a}));
    EXPECT_FALSE(Check(K::ON_EFFECT_KILL_ENEMY, 500, {a}));

    AddGroupEffect(*b);
    // 500 damage is more than the unit's 100 HP, so this one hit both kills it and records the
    // user as the one who dealt it.
    b->DamagedHP(ZuPvEDamageData(ExpeditionSkillStep::USE_CARD_DAMAGE_1, user, b, 500, kTurn, false, false));
    EXPECT_TRUE(Check(K::ON_EFFECT_KILL_ENEMY, 500, {b}));

    auto earlier = Unit();
    AddGroupEffect(*earlier);
    // Same user, group and deadly damage as for b, but dated turn 3 while the battle is in turn 4,
    // so the turn alone makes the check fail.
    earlier->DamagedHP(
        ZuPvEDamageData(ExpeditionSkillStep::USE_CARD_DAMAGE_1, user, earlier, 500, kTurn - 1, false, false));
    EXPECT_FALSE(Check(K::ON_EFFECT_KILL_ENEMY, 500, {earlier}));
}

TEST_F(ConditionTest, UnitClassTestsAndTheEnemyCount) {
    const struct {
        std::int32_t unitClass;
        bool wild;
        // The values sit on both sides of the range edges: wild animals run from 10001 to 10007,
        // and enemy characters end at 10000 and begin again at 30001.
        bool enemyCharacter;
    } cases[] = {{1, false, true},         {10000, false, true},     {10001, true, false},
                 {10007, true, false},     {10008, false, false},    {20000, false, false},
                 {20001, false, false},    {30000, false, false},    {30001, false, true}};
    for (const auto& c : cases) {
        // A copy of the table's row, so that changing the class here does not reach the shared
        // table or the next case.
        ExpeditionUnitData row = *GameDB::expeditionUnit()->Find(1, 201);
        row.unitClass = c.unitClass;
        auto unit = std::make_shared<ZuPvECharacter>(row, 0.f);
        EXPECT_EQ(Check(K::TARGET_UNIT_CLASS_WILD_ANIMAL, 0, {unit}), c.wild) << c.unitClass;
        EXPECT_EQ(Check(K::TARGET_UNIT_CLASS_ENEMY_CHARACTER, 0, {unit, user}), c.enemyCharacter) << c.unitClass;
    }
    // The target list is the same before and after b dies, so the count comes from the living
    // enemies in the battle and not from the targets passed in.
    EXPECT_FALSE(Check(K::TARGET_COUNT_1, 0, {a}));
    b->SetHP(0);
    EXPECT_TRUE(Check(K::TARGET_COUNT_1, 0, {a}));
    // Holds without any target, where the health and effect tests fail on an empty list.
    EXPECT_TRUE(Check(K::ACTIVATE_TARGET_SKILL, 0, {}));
}

TEST_F(ConditionTest, ProbabilityEdgesNeedNoDrawAndWriteNoLog) {
    // A fixed seed makes the 200 draws below the same in each run.
    pf::EngineRandom::InitState(7);
    ZuPvEBattleLog::strDamageLog().clear();
    const std::size_t before = log.Texts().size();
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Check(K::PROBABILITY, 1.f, {}));
        EXPECT_FALSE(Check(K::PROBABILITY, 0.f, {}));
    }
    // A real draw writes to the log, as the last check shows, so an unchanged count means that 0
    // and 1 were decided without one.
    EXPECT_EQ(log.Texts().size(), before);
    int held = 0;
    // About 100 of 200 should hold at 0.5; the wide bounds catch a condition stuck on one answer,
    // not a slight bias.
    for (int i = 0; i < 200; ++i) held += Check(K::PROBABILITY, 0.5f, {}) ? 1 : 0;
    EXPECT_GT(held, 50);
    EXPECT_LT(held, 150);
    EXPECT_GT(log.Texts().size(), before);
}

// Create answers null for these kinds, so code that takes a kind from a skill row has to test the
// pointer before calling SetData.
TEST_F(ConditionTest, KindsWithoutATestMakeNoObject) {
    for (const K kind : {K::NONE, K::TARGET_HEALTH, K::TARGET_SKILL, K::USE_FOOD_ITEM})
        EXPECT_EQ(ZuPvEStepConditionBase::Create(kind), nullptr) << static_cast<int>(kind);
}

} // namespace
} // namespace dwtest
