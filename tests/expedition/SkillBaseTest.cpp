// The skill base run on a small battle: the user on the blue side, two
// enemies on the red side, the blue side's turn. A recording script and a
// recording skill type action show what ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/battle/records/ZuPvEPassiveSimpleInfo.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/conditions/ZuPvEStepConditions.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "tests/expedition/RecordsTestUnits.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ExpeditionStepCondition;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEDamageFormulaInfo;
using Duskwarden::PvE::ZuPvEPassiveSimpleInfo;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESkillBase;
using Duskwarden::PvE::ZuPvESkillTypeBase;
using Duskwarden::PvE::ZuPvETeam;

// Gathers what the doubles do during a run, so a test can check it afterwards: the script counts
// its own actions, the type action counts its runs and keeps the targets it saw, and the creator
// set in SetUp notes the types it was asked for. The doubles hold it by reference and nothing here
// resets it, so counts add up over scripts that share a record.
struct SkillBaseTestRecord {
    int actions = 0;
    std::vector<ExpeditionSkillType> typesMade;
    // Overwritten by each run of the type action, unlike the counters, so it shows the latest
    // targets.
    std::vector<std::shared_ptr<ZuPvECharacter>> typeTargets;
    int typeRuns = 0;
};

class SkillBaseTestType : public ZuPvESkillTypeBase {
public:
    explicit SkillBaseTestType(SkillBaseTestRecord& record) : record_(record) {}
    bool ExecuteSkill() override {
        ++record_.typeRuns;
        record_.typeTargets = p_listTarget();
        // With this action in place the tests expect false from the script's ExecuteSkill, and
        // true when the creator slot is empty, so the result tells the two apart.
        return false;
    }

private:
    SkillBaseTestRecord& record_;
};

class SkillBaseTestScript : public ZuPvESkillBase {
public:
    explicit SkillBaseTestScript(SkillBaseTestRecord& record) : record_(record) {}
    // Not zero on purpose of the checks: Run gives 1.5 for a row that ran and 0 for one that was
    // refused.
    float p_playTime() const override { return 1.5f; }
    bool addCondition = true;
    // Empty means the script makes no choice of its own and the row's target kind decides.
    std::vector<std::shared_ptr<ZuPvECharacter>> ownTargets;

protected:
    void _Action() override { ++record_.actions; }
    bool _AddCondition() override { return addCondition; }
    UnitList _GetSkillTypeTarget() override { return ownTargets; }

private:
    SkillBaseTestRecord& record_;
};

class SkillBaseTest : public RecordsTestUnits {
protected:
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;
    // Handed to the battle in SetUp and, by default, to the hits from HitOn, so both speak of the
    // same turn.
    static constexpr std::int32_t kTurn = 2;

    void SetUp() override {
        RecordsTestUnits::SetUp();
        user = Unit();
        a = Unit();
        b = Unit();
        OneAgainstTwo(battle, user, a, b, kTurn);
        // The slot is static and the lambda captures this fixture, so TearDown has to empty it;
        // otherwise a script run after this test would call into a destroyed object.
        ZuPvESkillBase::SkillTypeCreate() = [this](ExpeditionSkillType type) {
            record.typesMade.push_back(type);
            return std::make_unique<SkillBaseTestType>(record);
        };
        // The log text is shared by all battles in the process. Text left by an earlier test could
        // satisfy or break the searches for condition names.
        ZuPvEBattleLog::strDamageLog().clear();
    }
    void TearDown() override { ZuPvESkillBase::SkillTypeCreate() = nullptr; }

    // The id 700 turns up again in the error texts the tests look for, such as
    // "[NotDefineDamageType] 700 - ...", so the two have to change together.
    static ExpeditionSkillData Row(ExpeditionSkillType type, ExpeditionSkillTargetType target) {
        ExpeditionSkillData row;
        row.expeditionSkillId = 700;
        row.skillType = type;
        row.expeditionTargetType = target;
        return row;
    }
    // The condition is tested on the user, because its target is fixed to MYSELF. A test makes it
    // hold or fail by changing the user's state, for example by lowering HP.
    static Duskwarden::Model::SkillConditionParam Condition(ExpeditionStepCondition kind, float p) {
        Duskwarden::Model::SkillConditionParam c;
        c.stepCondition = static_cast<std::int32_t>(kind);
        c.conditionTargetType = static_cast<std::int32_t>(ExpeditionSkillTargetType::MYSELF);
        c.conditionParam = p;
        return c;
    }
    // With no targets given, the script starts on an empty shared list and has to find its targets
    // from its own choice or the row's target kind.
    void InitCard(SkillBaseTestScript& script, const ExpeditionSkillData& row, Units targets = {}) {
        script.Initialize(row, user, std::make_shared<Units>(std::move(targets)), nullptr, &battle);
    }
    ZuPvEDamageData HitOn(const std::shared_ptr<ZuPvECharacter>& from, const std::shared_ptr<ZuPvECharacter>& on,
                          ExpeditionSkillStep step, std::int32_t turn = kTurn) {
        return ZuPvEDamageData(step, from, on, 10, turn, false, false);
    }
    // Gives a number rather than yes or no, because error lines stay in the log between cases:
    // callers take the count before a step and compare the difference.
    std::size_t ErrorsWith(std::string_view text) const {
        const auto errors = log.Errors();
        return static_cast<std::size_t>(std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    ZuPvEBattleData battle;
    SkillBaseTestRecord record;
    std::shared_ptr<ZuPvECharacter> user, a, b;
};

using K = ExpeditionStepCondition;
// A type for which the base asks the creator slot; the table of types below also has some for
// which it does not.
constexpr ExpeditionSkillType kAddEffect = 201;

TEST_F(SkillBaseTest, AMetRowRunsItsTypeActionThenItsOwnActionAndWaitsItsPlayTime) {
    SkillBaseTestScript script(record);
    ExpeditionSkillData row = Row(kAddEffect, ExpeditionSkillTargetType::MYSELF);
    // Both conditions have to hold for the row to run, and they do for the user as SetUp leaves
    // it.
    row.skillConditionParamList = {Condition(K::TARGET_HEALTH_UPPER, 0.5f), Condition(K::TARGET_HEALTH, 0)};
    InitCard(script, row);
    EXPECT_FLOAT_EQ(script.Run(), 1.5f);
    EXPECT_EQ(record.typesMade, std::vector<ExpeditionSkillType>{kAddEffect});
    EXPECT_EQ(record.typeRuns, 1);
    EXPECT_EQ(record.typeTargets, Units{user});
    EXPECT_EQ(record.actions, 1);

    // The script's own choice of targets wins over the row's target kind.
    script.ownTargets = {a};
    // The script is not initialised again after ownTargets changed, so the targets have to be
    // chosen at execution and not kept from the first run. The type action then sees a instead of
    // the user.
    EXPECT_FALSE(script.ExecuteSkill());
    EXPECT_EQ(record.typeTargets, Units{a});
}

TEST_F(SkillBaseTest, AFailingConditionRunsNothingAndOnlyTheFirstIsLogged) {
    // Puts the user under the 0.5 bound of the first condition. The second cannot hold either, as
    // no hit was dealt, so its absence from the log shows that reporting ends at the first
    // failure.
    user->SetHP(10);
    SkillBaseTestScript script(record);
    ExpeditionSkillData row = Row(kAddEffect, ExpeditionSkillTargetType::MYSELF);
    row.skillConditionParamList = {Condition(K::TARGET_HEALTH_UPPER, 0.5f), Condition(K::TARGET_DEADLY_HIT, 0)};
    InitCard(script, row);
    EXPECT_FLOAT_EQ(script.Run(), 0.f);
    EXPECT_TRUE(record.typesMade.empty());
    EXPECT_EQ(record.actions, 0);
    const std::string& text = ZuPvEBattleLog::strDamageLog();
    EXPECT_NE(text.find("활성화 조건 : TARGET_HEALTH_UPPER"), std::string::npos) << text;
    EXPECT_EQ(text.find("TARGET_DEADLY_HIT"), std::string::npos) << text;

    // The script's own condition is asked first.
    SkillBaseTestScript refused(record);
    // This row has no conditions, so a refusal can come from the script's own hook alone. The
    // record is still untouched from the first script, which is why zero actions can be expected
    // of both together.
    refused.addCondition = false;
    InitCard(refused, Row(kAddEffect, ExpeditionSkillTargetType::MYSELF));
    EXPECT_FLOAT_EQ(refused.Run(), 0.f);
    EXPECT_EQ(record.actions, 0);
}

TEST_F(SkillBaseTest, SkillTypesWithoutAnActionAreSkipped) {
    // `made` says whether the creator is asked, `logged` whether an error line appears. 101 has no
    // type action and is still a known type, so it does neither; 601 and 0 are reported. In all
    // five cases the script's own action runs and the full play time comes back.
    const struct {
        ExpeditionSkillType type;
        bool made;
        bool logged;
    } cases[] = {{101, false, false}, {kAddEffect, true, false}, {1101, true, false}, {601, false, true},
                 {0, false, true}};
    for (const auto& c : cases) {
        // Every case expects exactly one action, so the counts of the case before have to go.
        record = {};
        SkillBaseTestScript script(record);
        InitCard(script, Row(c.type, ExpeditionSkillTargetType::MYSELF));
        // The line logged for 601 is still there when 0 is tried, so only the growth of the count
        // belongs to the case.
        const std::size_t before = ErrorsWith("[NotDefineSkillType]");
        EXPECT_FLOAT_EQ(script.Run(), 1.5f) << c.type;
        EXPECT_EQ(!record.typesMade.empty(), c.made) << c.type;
        EXPECT_EQ(ErrorsWith("[NotDefineSkillType]") - before, c.logged ? 1u : 0u) << c.type;
        EXPECT_EQ(record.actions, 1) << c.type;
    }
    // With the slot empty a known type runs no action and logs nothing.
    ZuPvESkillBase::SkillTypeCreate() = nullptr;
    SkillBaseTestScript script(record);
    InitCard(script, Row(kAddEffect, ExpeditionSkillTargetType::MYSELF));
    EXPECT_TRUE(script.ExecuteSkill());
    // The full text with 201 can be compared with zero outright, since the 201 case in the loop
    // logs nothing either.
    EXPECT_EQ(ErrorsWith("[NotDefineSkillType] 700 - 201"), 0u);
}

TEST_F(SkillBaseTest, APassiveRunWithoutTargetsTargetsTheUnitsHitEachOnce) {
    // The hits fall on b, a and b again. The target list keeps the order of first appearance and
    // drops the repeat, which gives b, a. The row's target kind is NONE, so it adds no targets of
    // its own.
    const ZuPvEPassiveSimpleInfo info(ExpeditionSkillStep::HIT_MYSELF,
                                      std::vector<ZuPvEDamageData>{HitOn(user, b, ExpeditionSkillStep::USE_CARD_DAMAGE_1),
                                                                   HitOn(user, a, ExpeditionSkillStep::USE_CARD_DAMAGE_1),
                                                                   HitOn(user, b, ExpeditionSkillStep::USE_CARD_DAMAGE_2)});
    SkillBaseTestScript script(record);
    script.Initialize(Row(kAddEffect, ExpeditionSkillTargetType::NONE), user, info, &battle);
    EXPECT_EQ(script.p_listTarget(), (Units{b, a}));
    ASSERT_NE(script.p_damageInfo(), nullptr);
    // The first hits stay.
    script.SetDamageData({});
    // Three and not two: the stored hits keep both hits on b, as repeats are dropped for the
    // target list alone. The empty list passed in does not replace hits that are already held.
    EXPECT_EQ(script.p_damageInfo()->size(), 3u);
}

TEST_F(SkillBaseTest, DamageKindsAddTheirTermsOrLogWhyNot) {
    // An empty name adds no term and is no error, the second name adds no term and is reported,
    // and the third adds one rate term.
    const struct {
        const char* subParam1;
        std::size_t terms;
        std::size_t logged;
    } cases[] = {{"", 0, 0}, {"ENEMY_MAX_HP_SKILL_DMG_S", 0, 1}, {"MYSELF_SKILL_DMG_P", 1, 0}};
    for (const auto& c : cases) {
        SkillBaseTestScript script(record);
        ExpeditionSkillData row = Row(101, ExpeditionSkillTargetType::ENEMY);
        row.subParam1 = c.subParam1;
        row.effectValue = 0.25f;
        InitCard(script, row);
        // A new info for each case, so the size of its list counts the terms of this script alone.
        ZuPvEDamageFormulaInfo info(a);
        const std::size_t before = ErrorsWith("[NotDefineDamageType] 700 - ENEMY_MAX_HP_SKILL_DMG_S");
        script.GetDamageFormula(a, info);
        EXPECT_EQ(info.p_listSkillDamageRate().size(), c.terms) << c.subParam1;
        EXPECT_EQ(ErrorsWith("[NotDefineDamageType] 700 - ENEMY_MAX_HP_SKILL_DMG_S") - before, c.logged)
            << c.subParam1;
    }
    // A failing condition keeps the terms out, unless the conditions are not asked.
    SkillBaseTestScript script(record);
    ExpeditionSkillData row = Row(101, ExpeditionSkillTargetType::ENEMY);
    row.subParam1 = "MYSELF_SKILL_DMG_P";
    row.skillConditionParamList = {Condition(K::TARGET_DEADLY_HIT, 0)};
    InitCard(script, row);
    ZuPvEDamageFormulaInfo info(a);
    script.GetDamageFormula(a, info);
    EXPECT_TRUE(info.p_listSkillDamageRate().empty());
    // GetDamageFormula asks the row's conditions first, and TARGET_DEADLY_HIT fails without a hit.
    // GetSkillDamageFormula does not ask them. Both write to the same info, so a size of 1 is the
    // term of the second call.
    script.GetSkillDamageFormula(a, info);
    EXPECT_EQ(info.p_listSkillDamageRate().size(), 1u);
}

TEST_F(SkillBaseTest, TheDamageKindsReadTheRunThroughTheScript) {
    battle.SetCardList({std::make_shared<ZuPvESimpleCardInfo>(), std::make_shared<ZuPvESimpleCardInfo>()});
    // Digits are read as the group id, so "23" gives 23, and known names stand for one: STIGMA for
    // 23, KEEP_PAIN for 4. The whole text has to match: "STIGMA_X" and "23a" give 0, the same as
    // an empty text.
    const struct {
        const char* subParam2;
        ExpeditionSkillGroupId group;
    } cases[] = {{"23", 23}, {"", 0}, {"STIGMA", 23}, {"KEEP_PAIN", 4}, {"STIGMA_X", 0}, {"23a", 0}};
    for (const auto& c : cases) {
        SkillBaseTestScript script(record);
        ExpeditionSkillData row = Row(101, ExpeditionSkillTargetType::ENEMY);
        row.subParam1 = "ENEMY_STACK_SKILL_DMG_P_MULTIPLY";
        row.subParam2 = c.subParam2;
        InitCard(script, row);
        auto kind = script.GetDamageType(a);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->p_subParam2GroupID(), c.group) << c.subParam2;
        EXPECT_EQ(kind->p_user(), user);
        EXPECT_EQ(script.p_damageSource().handCount(), 2);
        // The unit passed in is counted as well: a and b make up the 2.
        EXPECT_EQ(script.p_damageSource().enemyCount(a), 2);
    }
}

TEST_F(SkillBaseTest, TheTestsOfTheLastHits) {
    SkillBaseTestScript script(record);
    InitCard(script, Row(kAddEffect, ExpeditionSkillTargetType::NONE));
    EXPECT_TRUE(script.IsMyTurn());
    EXPECT_FALSE(script.IsGetDamage());
    EXPECT_TRUE(script.GetHitCharacter().empty());
    // An earlier step's hit on the user does not count; the last step's hits do.
    script.SetDamageData({HitOn(a, user, ExpeditionSkillStep::USE_CARD_DAMAGE_1),
                          HitOn(b, user, ExpeditionSkillStep::USE_CARD_DAMAGE_2),
                          HitOn(b, user, ExpeditionSkillStep::USE_CARD_DAMAGE_2),
                          HitOn(a, b, ExpeditionSkillStep::USE_CARD_DAMAGE_2)});
    EXPECT_TRUE(script.IsGetDamage());
    EXPECT_TRUE(script.IsOurTeamDamage());
    // b is listed once although two of those hits come from it. a hit the user in the earlier step
    // and is not listed.
    EXPECT_EQ(script.GetHitCharacter(), Units{b});
    // The hits above were only handed to the script and never applied to the unit, so the user has
    // lost no HP yet.
    EXPECT_FALSE(script.IsMyDead());

    // Killed this turn and alive again: still dead for the scripts.
    user->DamagedHP(HitOn(b, user, ExpeditionSkillStep::USE_CARD_DAMAGE_2));
    user->DamagedHP(ZuPvEDamageData(ExpeditionSkillStep::USE_CARD_DAMAGE_2, b, user, 500, kTurn, false, false));
    // The user has HP again here, so IsMyDead has to go by the damage taken in this turn and not
    // by the current HP.
    user->SetHP(50);
    EXPECT_TRUE(script.IsMyDead());

    battle.ChangeTurn(ZuPvETeam::TeamID::RED);
    EXPECT_TRUE(script.IsEnemyTurn());
    EXPECT_FALSE(script.IsEnemyUseCard());
    // The red side's turn alone was not enough for IsEnemyUseCard; it also needs a card in use.
    // This card belongs to a and is played on the user.
    script.SetCardInfo(std::make_shared<ZuPvESimpleUseCardInfo>(
        std::make_shared<ZuPvESimpleCardInfo>(1, a, nullptr), user));
    EXPECT_TRUE(script.IsEnemyUseCard());
    EXPECT_FALSE(script.IsUseCard());
    // The card in use stays a's while the turn goes back to blue. IsOurUseCard still becomes true,
    // so it follows the side whose turn it is, while IsUseCard follows the card's owner.
    battle.ChangeTurn(ZuPvETeam::TeamID::BLUE);
    EXPECT_TRUE(script.IsOurUseCard());
    EXPECT_FALSE(script.IsUseCard()); // the card is not the user's
}

TEST_F(SkillBaseTest, StackCountsOverUnits) {
    AddEffectOf(*a, 0, 23, 2);
    // b holds group 23 with zero stacks and the user does not hold it at all. The checks below
    // treat both as having no stacks.
    AddEffectOf(*b, 0, 23, 0);
    std::int32_t count = -1;
    EXPECT_TRUE(ZuPvESkillBase::GetEffectStackCount(*a, 23, count));
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(ZuPvESkillBase::GetEffectStackCount(*b, 23, count));
    // One unit with stacks is enough for true, whatever the others hold; without a the same call
    // gives false.
    EXPECT_TRUE(ZuPvESkillBase::GetEeffectStackCount({a, b, user}, 23, count));
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(ZuPvESkillBase::GetEeffectStackCount({b, user}, 23, count));
}

TEST_F(SkillBaseTest, FinishForgetsTheUserAndEmptiesTheSharedTargets) {
    // The test keeps its own pointer to the list, so it can see that Finish empties the vector
    // itself and does not just drop the script's pointer. Other holders of the list see it empty
    // too.
    auto shared = std::make_shared<Units>(Units{a, b});
    SkillBaseTestScript script(record);
    script.Initialize(Row(kAddEffect, ExpeditionSkillTargetType::NONE), user, shared, nullptr, &battle);
    script.Finish();
    EXPECT_EQ(script.p_user(), nullptr);
    EXPECT_EQ(script.p_battleData(), nullptr);
    EXPECT_TRUE(shared->empty());
    // The user is gone after Finish, so a late sound call has to log an error and return instead
    // of reaching through a null user.
    script.PlayDefaultAttackSound();
    EXPECT_EQ(ErrorsWith("_user is Null"), 1u);
}

} // namespace
} // namespace dwtest
