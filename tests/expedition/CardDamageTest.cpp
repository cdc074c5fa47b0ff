// The card damage pipeline on the expedition scene's bus: the user and an
// ally on the blue side against three units on the red side, blue's turn.
// Critical hits are ruled out on the user and guards on every unit unless a
// case asks for them, so the damage of a hit is the formula chain's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/battle/ZuFormula.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/ZuPvEBattleParams.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/battle/skills/ZuPvECardDamage.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/ZuPvESkillSimpleInfo.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "tests/expedition/CardDamageTestBattle.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuFormula;
using Duskwarden::PvE::ZuPvECardDamage;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEDamageFormulaInfo;
using Duskwarden::PvE::ZuPvESkillBase;
using Duskwarden::PvE::ZuPvESkillSimpleInfo;
using Step = ExpeditionSkillStep;
using Target = ExpeditionSkillTargetType;

// Each case builds a card with Play, adds its rows, runs ZuPvECardDamage against the shared
// battle, then checks two things: the hits gathered in the caller's list and the messages queued
// on the bus since a mark. Expected rebuilds the damage from the ZuFormula steps, so a case
// compares the pipeline with the same chain fed by one summed rate.
class CardDamageTest : public CardDamageTestBattle {
protected:
    // The damage the chain gives without critical, guard or item skills.
    float Expected(const std::shared_ptr<ZuPvECharacter>& from, const std::shared_ptr<ZuPvECharacter>& on, float rate,
                   ZuE_CARD_TYPE type = ZuE_CARD_TYPE::SKILL_COMBAT) {
        // The rate goes in as one sum, so rows of 0.5 and 0.25 on one target are expected as a
        // single 0.75, not as two results added up.
        ZuPvEDamageFormulaInfo info(on);
        info.Add_SkillDamageRate(rate);
        float d = ZuFormula::GetSkillDamage(info, *from, *on);
        // Only this stage takes the card type. A case that plays anything but a combat skill has
        // to pass its type, or the default is used for the comparison.
        d = ZuFormula::GetDecrDamage(d, *from, *on, type);
        return ZuFormula::GetTrueDamage(d, *from, *on);
    }
};

// Five rows are weighed here but only two may count. The unwanted ones carry a rate of 4, so a
// single one slipping through would push the damage far from the expected 0.75.
TEST_F(CardDamageTest, TwoRowsOfAStepOnOneTargetGiveOneHitOfTheirSummedTerms) {
    auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e1});
    // Rows of the step, of ALL, of another step and of another skill type.
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f));
    // A row of step ALL joins whichever damage step is run, here 0.5 + 0.25 = 0.75.
    card.Add(DamageRow(Step::ALL, Target::ENEMY, 0.25f));
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_2, Target::ENEMY, 4.f));
    ExpeditionSkillData notDamage = DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 4.f);
    // Step and target still match the step being run, so nothing but the check on the skill type
    // can keep this row out.
    notDamage.skillType = 201;
    card.Add(notDamage);

    // Taken after the card is set up, so that only messages posted by the run itself are looked
    // at.
    const std::size_t mark = Queued().size();
    std::vector<ZuPvEDamageData> total;
    EXPECT_FLOAT_EQ(ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_1, *card.info, battle, total),
                    ZuPvECardDamage::ACTION_DAMAGE_TIME);

    // Fatal, because the reference below would read past the end of an empty list.
    ASSERT_EQ(total.size(), 1u);
    const ZuPvEDamageData& hit = total[0];
    EXPECT_EQ(hit.p_target(), e1);
    EXPECT_EQ(hit.p_attacker(), user);
    EXPECT_EQ(hit.p_step(), Step::USE_CARD_DAMAGE_1);
    EXPECT_EQ(hit.p_type(), ZuE_DAMAGE_TYPE::ATTACK);
    EXPECT_EQ(hit.p_turn(), kTurn);
    EXPECT_FLOAT_EQ(hit.damage, Expected(user, e1, 0.75f));
    // Shows that the rate matters at all. If the formula ignored it, the line above would also
    // hold with the second row dropped.
    EXPECT_GT(hit.damage, Expected(user, e1, 0.5f));

    // The hit, then the card's attack with every hit so far.
    const auto posted = QueuedSince(mark);
    // Ids leaves out messages for other receivers while posted keeps them, so indexing posted by
    // the same positions works only as long as the whole run talks to receiver 20000.
    ASSERT_EQ(Ids(posted), (std::vector<std::int32_t>{11101, 11100}));
    EXPECT_EQ(posted[0].senderId, 20001);
    EXPECT_EQ(posted[0].receiverId, 20000);
    const ZuPvEDamageData* sent = BattleParamsValue<ZuPvEDamageData>(posted[0], 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, hit);
    EXPECT_EQ(BattleParamsObject<ZuPvECharacter>(posted[1], 0), user);
    const auto* list = BattleParamsValue<std::vector<ZuPvEDamageData>>(posted[1], 1);
    ASSERT_NE(list, nullptr);
    // The list travels as the second parameter and has to equal the caller's list, not just hold
    // this step's share of it.
    EXPECT_EQ(*list, total);

    // The developer trace of the step was started afresh and names the rows.
    const std::string& trace = ZuPvEBattleLog::strDamageLog();
    EXPECT_NE(trace.find("<== 스킬ID[1]의 계산식 ==>"), std::string::npos);
    EXPECT_NE(trace.find("<== 스킬ID[2]의 계산식 ==>"), std::string::npos);
    EXPECT_EQ(trace.find("<== 스킬ID[3]의 계산식 ==>"), std::string::npos);
}

// Hits are grouped by unit, not by slot, and a group takes its place when its target is first met.
// Both halves would fail if the hits were sorted or keyed by slot number alone.
TEST_F(CardDamageTest, EachTargetGetsItsOwnHitInTheOrderFirstMetAndSidesNeverShareAGroup) {
    // Chosen in this order; the row reaches all three.
    auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e3, e1, e2});
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f));
    std::vector<ZuPvEDamageData> total;
    ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_1, *card.info, battle, total);
    ASSERT_EQ(total.size(), 3u);
    // Sorting by slot would give e1, e2, e3, so the unsorted choice tells the two orders apart.
    EXPECT_EQ(TargetsOf(total), (Units{e3, e1, e2}));

    // A row on every unit: the user and e1 share slot FIRST, the ally and e2
    // slot SECOND, and still each gets a hit of its own.
    auto everyone = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {});
    // Neither target kind needs chosen units, which is why the card is played on an empty list.
    // This row also reaches the user, who is struck by the own card.
    everyone.Add(DamageRow(Step::USE_CARD_DAMAGE_2, Target::ALL, 0.5f));
    everyone.Add(DamageRow(Step::USE_CARD_DAMAGE_2, Target::ENEMY_TEAM, 0.25f));
    std::vector<ZuPvEDamageData> all;
    ZuPvECardDamage::RunStep(everyone.skills, Step::USE_CARD_DAMAGE_2, *everyone.info, battle, all);
    // The second row meets nobody new: it adds 0.25 to the three enemies already listed, giving
    // them 0.75, while user and ally stay at 0.5. Keyed by slot alone, the five units would shrink
    // to three hits.
    ASSERT_EQ(TargetsOf(all), (Units{user, ally, e1, e2, e3}));
    EXPECT_FLOAT_EQ(all[0].damage, Expected(user, user, 0.5f));
    EXPECT_FLOAT_EQ(all[1].damage, Expected(user, ally, 0.5f));
    EXPECT_FLOAT_EQ(all[2].damage, Expected(user, e1, 0.75f));
    EXPECT_FLOAT_EQ(all[4].damage, Expected(user, e3, 0.75f));
}

TEST_F(CardDamageTest, OnlyANormalCardCanBeGuarded) {
    // The status stays on e1 for all three cards, so the card type is the only thing that changes
    // between the cases. Its rate of 2 is laid over the -1 from SetUp and has to outweigh it.
    GuardAlways(*e1);
    const struct {
        ZuE_CARD_TYPE type;
        bool guarded;
    } cases[] = {{ZuE_CARD_TYPE::NORMAL, true}, {ZuE_CARD_TYPE::SKILL_COMBAT, false}, {ZuE_CARD_TYPE::SKILL_FIELD, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto card = Play(c.type, user, {e1});
        card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f));
        std::vector<ZuPvEDamageData> total;
        ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_1, *card.info, battle, total);
        ASSERT_EQ(total.size(), 1u);
        EXPECT_EQ(total[0].p_isGuard(), c.guarded);
        // The type is handed on because the damage reduction depends on it; the guard factor is
        // then applied to the finished chain, not to one of its stages.
        const float plain = Expected(user, e1, 0.5f, c.type);
        EXPECT_FLOAT_EQ(total[0].damage, c.guarded ? plain * ZuFormula::kGuardDamageRate : plain);
    }
}

// The manager holds two records over the run. The order of strikes matters, since each check
// relies on what the earlier ones left behind.
TEST_F(CardDamageTest, TheRunKeepsTheStrongestHitDealtAndTheWeakestTakenBySide) {
    Duskwarden::PvE::ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    ASSERT_NE(manager, nullptr);
    // Drops whatever was recorded before, so the first strike meets empty records. A negative
    // minimum means that no hit has been taken yet.
    manager->ClearLog();
    ASSERT_LT(manager->minDamage(), 0.f);
    // One row of the given rate from one unit on another, each time on a fresh card and a fresh
    // hit list, so nothing but the manager's records carries over.
    const auto strike = [&](const std::shared_ptr<ZuPvECharacter>& by, const std::shared_ptr<ZuPvECharacter>& on,
                            float rate) {
        auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, by, {on});
        card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, rate));
        std::vector<ZuPvEDamageData> total;
        ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_1, *card.info, battle, total);
        // ASSERT macros cannot be used in a lambda that returns a value; at() throws on an empty
        // list instead, which fails the case if the strike made no hit.
        return total.at(0).p_damage();
    };

    // The player's turn: only a stronger hit replaces the record.
    const float strong = strike(user, e1, 2.f);
    EXPECT_FLOAT_EQ(manager->maxDamage(), strong);
    // Even a rate of 0 makes a hit, so this strike does reach the record and is turned down for
    // being weaker.
    strike(user, e1, 0.f);
    EXPECT_FLOAT_EQ(manager->maxDamage(), strong);
    EXPECT_LT(manager->minDamage(), 0.f) << "the player's hits are no hits taken";

    // The other side's turn: the first hit is taken as the weakest, then only
    // a weaker one replaces it.
    battle.ChangeTurn(ZuPvETeam::TeamID::RED);
    const float middle = strike(e1, user, 1.f);
    EXPECT_FLOAT_EQ(manager->minDamage(), middle);
    strike(e1, user, 3.f);
    EXPECT_FLOAT_EQ(manager->minDamage(), middle);
    const float weak = strike(e1, user, 0.f);
    // Without a truly weaker hit the next check could not tell a replaced record from a kept one.
    ASSERT_LT(weak, middle);
    EXPECT_FLOAT_EQ(manager->minDamage(), weak);
    // One red strike had a rate of 3 against the user's 2, yet hits taken leave the record of hits
    // dealt alone.
    EXPECT_FLOAT_EQ(manager->maxDamage(), strong);
}

// Three rows of the right step drop out for different reasons: the script refuses, a condition is
// unmet, or no target is found. None of them may leave an empty hit behind or stop the step from
// reporting.
TEST_F(CardDamageTest, ARowThatFailsOrFindsNoTargetAddsNothingButTheStepStillPosts) {
    auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e1, ally});
    // Add returns the script itself, which the card holds by shared pointer, so it can be changed
    // after it was added and before the run.
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f)).addCondition = false;
    ExpeditionSkillData unmet = DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f);
    unmet.skillConditionParamList = {ConditionOf(Duskwarden::PvE::ExpeditionStepCondition::TARGET_DEADLY_HIT)};
    card.Add(unmet);
    // A row whose target kind finds nobody: no enemy holds effect 4242.
    ExpeditionSkillData nobody = DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY_TEAM_HAVE_EFFECT, 0.5f);
    nobody.targetParam = 4242;
    card.Add(nobody);

    // Hits of an earlier step of the card stay in the list and go out again.
    std::vector<ZuPvEDamageData> total{ZuPvEDamageData(Step::USE_CARD_DAMAGE_1, user, e2, 5, kTurn, false, false)};
    const std::size_t mark = Queued().size();
    EXPECT_FLOAT_EQ(ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_1, *card.info, battle, total),
                    ZuPvECardDamage::ACTION_DAMAGE_TIME);
    EXPECT_EQ(total.size(), 1u);
    const auto posted = QueuedSince(mark);
    // No 11101 appears: the earlier hit is not announced a second time, it only goes along in the
    // list of 11100.
    ASSERT_EQ(Ids(posted), (std::vector<std::int32_t>{11100}));
    const auto* list = BattleParamsValue<std::vector<ZuPvEDamageData>>(posted[0], 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 1u);

    // A step the card has no damage row for does nothing at all.
    const std::size_t before = Queued().size();
    // Failing rows and absent rows differ. Rows of the step that all fail still take
    // ACTION_DAMAGE_TIME and post 11100, while a step without rows gives 0 and leaves the queue
    // untouched. No row here has step ALL, which would count for this step too.
    EXPECT_FLOAT_EQ(ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_3, *card.info, battle, total), 0.f);
    EXPECT_EQ(Queued().size(), before);
}

TEST_F(CardDamageTest, LifeStealHealsTheUserFromTheSkillBase) {
    StealLife(*user, 0.5f);
    auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e1});
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f));
    std::vector<ZuPvEDamageData> total;
    const std::size_t mark = Queued().size();
    ZuPvECardDamage::RunStep(card.skills, Step::USE_CARD_DAMAGE_1, *card.info, battle, total);
    const auto posted = QueuedSince(mark);
    // The heal is queued between the hit that caused it and the closing list, so the order of the
    // ids is part of the check.
    ASSERT_EQ(Ids(posted), (std::vector<std::int32_t>{11101, 11102, 11100}));
    // The heal carries another sender than the 20001 of a hit. Its parameters are two units, both
    // the user here, then the amount and a revive flag.
    EXPECT_EQ(posted[1].senderId, 20003);
    EXPECT_EQ(BattleParamsObject<ZuPvECharacter>(posted[1], 0), user);
    EXPECT_EQ(BattleParamsObject<ZuPvECharacter>(posted[1], 1), user);
    const float* amount = BattleParamsValue<float>(posted[1], 2);
    ASSERT_NE(amount, nullptr);
    EXPECT_FLOAT_EQ(*amount, ZuFormula::GetLifeSteal(total.at(0).damage, *user));
    // Needed beside the equality above, which would also hold if the worn item had no effect and
    // both sides were 0.
    EXPECT_GT(*amount, 0.f);
    const bool* revive = BattleParamsValue<bool>(posted[1], 3);
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(*revive);
}

// Preview takes its target as an argument and returns one number, without a hit list and without
// touching the bus.
TEST_F(CardDamageTest, ThePreviewIsAtLeastOneAndNeverRollsACritical) {
    // Laid over the -1 from SetUp, so that a critical would show up if the preview rolled for one.
    CriticalAlways(*user);
    auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e1});
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_1, Target::ENEMY, 0.5f));
    // Only rows of the first damage step count.
    card.Add(DamageRow(Step::USE_CARD_DAMAGE_2, Target::ENEMY, 4.f));
    // Unlike in RunStep, a row of step ALL is left out as well. Were it counted, the rate would be
    // 0.5 + 4 = 4.5 instead of 0.5.
    card.Add(DamageRow(Step::ALL, Target::ENEMY, 4.f));

    const std::size_t mark = Queued().size();
    const float first = ZuPvECardDamage::Preview(card.skills, *card.info, e1, battle);
    EXPECT_FLOAT_EQ(first, Expected(user, e1, 0.5f));
    // Repeated because a roll may come out the same once; twenty equal results, with the first
    // matching the chain without a critical, leave little room for chance.
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(ZuPvECardDamage::Preview(card.skills, *card.info, e1, battle), first);
    EXPECT_EQ(Queued().size(), mark) << "a preview posts nothing";

    // A target that takes no damage still previews 1; no scripts preview 0.
    ReduceDamageFully(*e2);
    // The card was played on e1, so this also shows that the target passed in decides, not the
    // chosen one. The floor of 1 applies even to a full reduction.
    EXPECT_FLOAT_EQ(ZuPvECardDamage::Preview(card.skills, *card.info, e2, battle), 1.f);
    // An empty script list is answered with 0 before the floor of 1 comes into play.
    EXPECT_FLOAT_EQ(ZuPvECardDamage::Preview({}, *card.info, e1, battle), 0.f);

    // A card without first-step rows previews the plain damage.
    auto other = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e1});
    other.Add(DamageRow(Step::USE_CARD_DAMAGE_2, Target::ENEMY, 4.f));
    // The card has scripts, only none of the first step, so the answer is the chain at rate 0 and
    // not the 0 of an empty list.
    EXPECT_FLOAT_EQ(ZuPvECardDamage::Preview(other.skills, *other.info, e1, battle), Expected(user, e1, 0.f));
}

// RunItemSkill gets no card rows at all: the hits come from the item the acting unit wears, and
// without one the step costs no time and posts nothing.
TEST_F(CardDamageTest, TheWideAreaItemDamageStrikesTheActingUnitsEnemies) {
    // Without the item: nothing.
    {
        auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, user, {e1});
        std::vector<ZuPvEDamageData> total;
        const std::size_t mark = Queued().size();
        EXPECT_FLOAT_EQ(ZuPvECardDamage::RunItemSkill(Step::EQUIP_ITEM_DAMAGE, *card.info, battle, total), 0.f);
        EXPECT_TRUE(total.empty());
        EXPECT_EQ(Queued().size(), mark);
    }
    // A unit without HP is not struck, so e3 is missing from the targets expected for the user.
    e3->SetHP(0);
    const struct {
        std::shared_ptr<ZuPvECharacter> by;
        Units struck;
    } cases[] = {{user, {e1, e2}}, {e1, {user, ally}}};
    // The turn stays with blue in both cases. That e1 strikes user and ally shows that the sides
    // are judged from the acting unit, not from the turn.
    for (const auto& c : cases) {
        // Has to come before the run: it puts the item on and begins the two turns its skill waits
        // for. The strength it answers is 0.5.
        const float strength = ReadyWideArea(*c.by);
        ASSERT_GT(strength, 0.f);
        auto card = Play(ZuE_CARD_TYPE::SKILL_COMBAT, c.by, {});
        std::vector<ZuPvEDamageData> total;
        const std::size_t mark = Queued().size();
        EXPECT_FLOAT_EQ(ZuPvECardDamage::RunItemSkill(Step::EQUIP_ITEM_DAMAGE, *card.info, battle, total),
                        ZuPvECardDamage::ACTION_DAMAGE_TIME);
        EXPECT_EQ(TargetsOf(total), c.struck);
        for (const ZuPvEDamageData& hit : total) {
            EXPECT_EQ(hit.p_step(), Step::EQUIP_ITEM_DAMAGE);
            const auto on = hit.p_target();
            // Expected does not fit here, since the item scales the normal damage instead of
            // adding a skill rate. The reduction and true damage stages that follow are the same.
            float plain = strength * ZuFormula::GetNormalDamage(*c.by, *on, 0, 0);
            plain = ZuFormula::GetTrueDamage(ZuFormula::GetDecrDamage(plain, *c.by, *on, card.info->p_cardType()),
                                             *c.by, *on);
            EXPECT_FLOAT_EQ(hit.damage, plain);
        }
        // One 11101 for each struck unit, then a single 11100, so two targets give 11101, 11101,
        // 11100.
        std::vector<std::int32_t> ids(c.struck.size(), 11101);
        ids.push_back(11100);
        EXPECT_EQ(Ids(QueuedSince(mark)), ids);
    }
}

// A script that deals its own hits when it acts.
class CardDamageOwnHitsScript : public ZuPvESkillBase {
public:
    float p_playTime() const override { return 0; }
    ZuE_DAMAGE_TYPE kind = ZuE_DAMAGE_TYPE::EFFECT_ATTACK;
    bool addCondition = true;

protected:
    // Passes itself as the source, so the row, user and targets of this very script decide whom it
    // hits.
    void _Action() override { Run_Damage(this, kind); }
    bool _AddCondition() override { return addCondition; }
};

TEST_F(CardDamageTest, AScriptsOwnHitsAreOfItsKindAndStepAndKeptInTheirOwnList) {
    // Builds a script, lets it deal its hits and returns the messages. The script is gone once
    // this returns, so the list read from a message afterwards must not depend on it.
    const auto run = [&](bool condition) {
        CardDamageOwnHitsScript script;
        script.addCondition = condition;
        ExpeditionSkillData row = DamageRow(Step::HIT_MYSELF, Target::ENEMY_TEAM, 0.5f);
        // There is no card use behind this script and its chosen list is empty; ENEMY_TEAM finds
        // its units through the battle.
        script.Initialize(row, user, std::make_shared<Units>(), nullptr, &battle);
        const std::size_t mark = Queued().size();
        script.Run_Damage(&script, script.kind);
        return QueuedSince(mark);
    };
    const auto posted = run(true);
    ASSERT_EQ(Ids(posted), (std::vector<std::int32_t>{11101, 11101, 11101, 11100}));
    const auto* list = BattleParamsValue<std::vector<ZuPvEDamageData>>(posted[3], 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(TargetsOf(*list), (Units{e1, e2, e3}));
    for (const ZuPvEDamageData& hit : *list) {
        EXPECT_EQ(hit.p_type(), ZuE_DAMAGE_TYPE::EFFECT_ATTACK);
        EXPECT_EQ(hit.p_step(), Step::HIT_MYSELF);
        // Without a card the reduction stage works with the type NONE, so the default of Expected
        // would be the wrong comparison.
        EXPECT_FLOAT_EQ(hit.damage, Expected(user, hit.p_target(), 0.5f, ZuE_CARD_TYPE::NONE));
    }
    // A script whose own condition fails posts nothing; so does no script.
    EXPECT_TRUE(run(false).empty());
    CardDamageOwnHitsScript script;
    const std::size_t mark = Queued().size();
    // A null script is accepted and treated like one that refuses: no hit and no closing list.
    script.Run_Damage(nullptr, ZuE_DAMAGE_TYPE::ATTACK);
    EXPECT_EQ(Queued().size(), mark);
}

} // namespace
} // namespace dwtest
