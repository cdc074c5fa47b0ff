// One hit: its dealt damage, blocking, survival and attribution; the formula
// info's sums; the thirteen skill damage kinds, an unknown kind and the zero
// divisors.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/records/ZuEnum.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/battle/records/ZuPvESkillDamage.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "tests/expedition/RecordsTestUnits.h"

namespace {

using Duskwarden::PvE::ExpeditionSkillDamageType;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEDamageFormulaInfo;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESkillDamageBase;
using Duskwarden::PvE::ZuPvESkillDamageSource;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::RecordsTestUnits;

using DamageRecordsTest = RecordsTestUnits;
// The step the hits here are built with. It is not ExpeditionSkillStep::NONE, which the exhaustion
// hit below reports, so a step that was not stored shows as a mismatch.
constexpr auto kStep = ExpeditionSkillStep::USE_CARD_DAMAGE_1;

TEST_F(DamageRecordsTest, TheDamageAHitDeals) {
    const auto attacker = Unit();
    const auto target = Unit();
    // The dealt damage drops the fraction, and an attack or counter deals at least 1: 12.9 gives
    // 12, while 0.4, 0 and -3 give 1. Search exhaustion has no such floor, so its 0.4 gives 0.
    const struct {
        ZuE_DAMAGE_TYPE type;
        float damage;
        float dealt;
    } cases[] = {
        {ZuE_DAMAGE_TYPE::ATTACK, 0.4f, 1},
        {ZuE_DAMAGE_TYPE::ATTACK, 1.0f, 1},
        {ZuE_DAMAGE_TYPE::ATTACK, 1.5f, 1},
        {ZuE_DAMAGE_TYPE::ATTACK, 12.9f, 12},
        {ZuE_DAMAGE_TYPE::ATTACK, -3.f, 1},
        {ZuE_DAMAGE_TYPE::COUNTER_ATTACK, 0, 1},
        {ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION, 0.4f, 0},
        {ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION, 12.9f, 12},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ZuPvEDamageData(attacker, target, c.damage, c.type).p_damage(), c.dealt)
            << static_cast<int>(c.type) << " " << c.damage;
}

TEST_F(DamageRecordsTest, AnImmuneTargetBlocksEveryHitButItsOwnConsumption) {
    const auto attacker = Unit();
    const auto immune = Unit();
    AddEffectOf(*immune, ZuPvEDamageData::kImmuneSubType);
    // Rolled as both critical and guarded for 30 damage, so each getter has something to hide: the
    // immune target turns the damage to 0 and both flags to false, while the field isCritical
    // keeps the roll.
    const ZuPvEDamageData attack(kStep, attacker, immune, 30, 2, true, true);
    EXPECT_TRUE(attack.IsImmuneTarget());
    EXPECT_FLOAT_EQ(attack.p_damage(), 0);
    EXPECT_FALSE(attack.p_isCriticalHit());
    EXPECT_FALSE(attack.p_isGuard());
    EXPECT_TRUE(attack.isCritical) << "the roll is kept as rolled";

    // Attacker and target are the same unit and the type is CONSUME, so the immunity does not
    // apply and the hit deals 30.5 cut to 30.
    const ZuPvEDamageData consume(immune, immune, 30.5f, ZuE_DAMAGE_TYPE::CONSUME);
    EXPECT_FALSE(consume.IsImmuneTarget());
    EXPECT_FLOAT_EQ(consume.p_damage(), 30);

    const auto open = Unit();
    const ZuPvEDamageData plain(kStep, attacker, open, 30, 2, true, false);
    EXPECT_TRUE(plain.p_isCriticalHit());
    EXPECT_FALSE(plain.p_isGuard());
}

TEST_F(DamageRecordsTest, ATargetLeftAtOneHPOrLessCountsAsFallen) {
    const auto attacker = Unit();
    const auto target = Unit(2, 201); // 10 HP
    // With 10 HP, 8.9 leaves more than 1 and the target stands; 9 leaves exactly 1 and it has
    // fallen. A damage of 0 leaves at least 9.
    const struct {
        float damage;
        bool alive;
    } cases[] = {{8.5f, true}, {8.9f, true}, {9, false}, {10, false}, {0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ZuPvEDamageData(kStep, attacker, target, c.damage, 1, false, false).p_targetAlive(), c.alive)
            << c.damage;

    // A hit built field by field is recomputed on request.
    ZuPvEDamageData counter;
    counter.target = target;
    counter.damage = 20;
    // Writing the fields does not update the survival flag, so DiedAfterFormula has to follow each
    // change: 20 against 10 HP is a fall, and 1 leaves 9 and turns the flag back to alive.
    counter.DiedAfterFormula();
    EXPECT_FALSE(counter.p_targetAlive());
    counter.damage = 1;
    counter.DiedAfterFormula();
    EXPECT_TRUE(counter.p_targetAlive());
}

TEST_F(DamageRecordsTest, TheFormsOfAHitAndWhoDealtIt) {
    const auto attacker = Unit();
    attacker->SetTeamID(ZuPvETeam::TeamID::BLUE);
    attacker->SetCharacterID(ZuPvETeam::CharacterID::SECOND);
    const auto target = Unit();

    const ZuPvEDamageData card(kStep, attacker, target, 5, 7, false, true);
    EXPECT_EQ(card.p_type(), ZuE_DAMAGE_TYPE::ATTACK);
    EXPECT_EQ(card.p_step(), kStep);
    EXPECT_EQ(card.p_turn(), 7);
    EXPECT_EQ(card.p_attacker(), attacker);
    EXPECT_EQ(card.p_target(), target);
    EXPECT_TRUE(card.IsAttacker(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::SECOND));
    EXPECT_FALSE(card.IsAttacker(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::SECOND));
    // The turn has to match as well as the attacker: the hit was made in turn 7, so the same unit
    // asked about turn 6 gets false.
    EXPECT_TRUE(card.IKillTarget(7, ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::SECOND));
    EXPECT_FALSE(card.IKillTarget(6, ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::SECOND));

    const ZuPvEDamageData debuff(kStep, attacker, target, 5, 7, true, false, ZuE_DAMAGE_TYPE::DEBUFF);
    EXPECT_EQ(debuff.p_type(), ZuE_DAMAGE_TYPE::DEBUFF);

    // This short form takes no attacker, turn, step or rolls and fills them in: the target itself,
    // 0, NONE and false.
    const ZuPvEDamageData exhaustion(target, 3, ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION);
    EXPECT_EQ(exhaustion.p_attacker(), target) << "the target hits itself";
    EXPECT_EQ(exhaustion.p_turn(), 0);
    EXPECT_EQ(exhaustion.p_step(), ExpeditionSkillStep::NONE);
    EXPECT_FALSE(exhaustion.p_isCriticalHit() || exhaustion.p_isGuard());

    // A hit whose attacker is gone names nobody.
    ZuPvEDamageData orphan = card;
    // The orphan is a copy, so letting go of its attacker leaves the card hit as it was. The unit
    // itself still lives in this test; it is the empty pointer that makes the answer false.
    orphan.attacker.reset();
    EXPECT_FALSE(orphan.IsAttacker(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::SECOND));
}

TEST_F(DamageRecordsTest, TheFormulaInfoSumsItsTermsInOrder) {
    ZuPvEDamageFormulaInfo info(Unit());
    EXPECT_FLOAT_EQ(info.Get_SkillDamageRate(), 0);
    EXPECT_FLOAT_EQ(info.Get_AddSkillDamage(), 0);
    EXPECT_FLOAT_EQ(info.Get_SkillDamage(), 0);
    // Single-precision sums in list order: 1e8 + 1 + 1 stays 1e8 while
    // 1 + 1 + 1e8 reaches 100000002.
    info.Add_SkillDamageRate(1e8f);
    info.Add_SkillDamageRate(1);
    info.Add_SkillDamageRate(1);
    info.Add_AddSkillDamage(1);
    info.Add_AddSkillDamage(1);
    info.Add_AddSkillDamage(1e8f);
    info.Add_SkillDamage(2);
    EXPECT_EQ(info.Get_SkillDamageRate(), 1e8f);
    EXPECT_EQ(info.Get_AddSkillDamage(), 100000002.f);
    EXPECT_FLOAT_EQ(info.Get_SkillDamage(), 2);
    EXPECT_NE(info.GetTarget(), nullptr);
    // An info can be built without a target. GetTarget then gives null, so a caller has to check
    // before using it; the in-battle test below builds its info this way.
    EXPECT_EQ(ZuPvEDamageFormulaInfo().GetTarget(), nullptr);
}

// One kind asked for its term with the user and target as given.
class DamageKindsTest : public RecordsTestUnits {
protected:
    // What one kind left in the info. `made` separates a kind that has no class from one that ran
    // and added no term, as both give empty lists.
    struct Terms {
        bool made = false;
        std::vector<float> rates, added;
    };
    // Runs one kind from its name to its terms: parse, create, set data, compute. The effect
    // values are written into the shared source on each call, while its group name, counts and
    // user stay as the test set them.
    Terms Ask(const char* kindName, float ev1, float ev2 = 0) {
        Terms terms;
        ExpeditionSkillDamageType type = ExpeditionSkillDamageType::NONE;
        if (!ZuEnum::TryGetValue(kindName, type)) return terms;
        auto kind = ZuPvESkillDamageBase::Create(type);
        if (!kind) return terms;
        terms.made = true;
        source.data.effectValue = ev1;
        source.data.effectValue2 = ev2;
        // The kind gets the address of the fixture's source, so the source has to live as long as
        // the kind is used; it is a member and outlives this call.
        kind->SetData(&source, target);
        ZuPvEDamageFormulaInfo info(target);
        kind->GetDamageFormula(info);
        terms.rates = info.p_listSkillDamageRate();
        terms.added = info.p_listAddSkillDamage();
        EXPECT_TRUE(info.p_listSkillDamage().empty()) << "no kind adds skill damage terms";
        return terms;
    }

    void SetUp() override {
        RecordsTestUnits::SetUp();
        user = Unit();   // 100 HP
        target = Unit(); // 100 HP
        source.user = user;
        // The counts are read through the fixture when a kind asks, so a test can change handCount
        // or enemyCount after SetUp and the next Ask sees it.
        source.handCount = [this] { return handCount; };
        source.enemyCount = [this](const std::shared_ptr<ZuPvECharacter>& chosen) {
            EXPECT_EQ(chosen, target);
            return enemyCount;
        };
        source.groupId = [](std::string_view name) -> ExpeditionSkillGroupId { return name == "STIGMA" ? 23 : 0; };
        source.data.subParam2 = "STIGMA";
    }

    std::shared_ptr<ZuPvECharacter> user, target;
    ZuPvESkillDamageSource source;
    std::int32_t handCount = 0;
    std::int32_t enemyCount = 0;
};

TEST_F(DamageKindsTest, EachKindAddsItsOneTerm) {
    user->SetHP(50);
    target->SetHP(30);
    handCount = 5;
    enemyCount = 3;
    AddEffectOf(*user, 0, 23, 2);   // STIGMA, 2 stacks on the user
    AddEffectOf(*target, 0, 23, 4); // and 4 on the target
    // Each kind fills one of the two lists. Rates from the state above: 0.4 * 50 / 100 = 0.2 for
    // the user's HP share, 0.1 * 2 and 0.1 * 4 for the stacks, 0.05 * 5 cards = 0.25, 0.1 * 3
    // enemies = 0.3. Added terms: 50 / 5 = 10, 0.5 * 50 * 2 = 50, 50 / 2 = 25, 0.5 * (100 - 30) =
    // 35 and 0.2 * 50 = 10.
    const struct {
        const char* kind;
        float ev1, ev2;
        std::vector<float> rates, added;
    } cases[] = {
        {"MYSELF_SKILL_DMG_P", 0.3f, 0, {0.3f}, {}},
        {"MYSELF_HP_DMG_P", 0.4f, 0, {0.2f}, {}},
        {"MYSELF_LOSS_HP_DMG_S_DIVISION", 5, 0, {}, {10}},
        {"MYSELF_STACK_SKILL_DMG_P_MULTIPLY", 0.1f, 0, {0.2f}, {}},
        {"ENEMY_MAX_HP_SKILL_DMG_P", 0.01f, 0, {1}, {}}, // the user's maximum, not the target's
        {"ENEMY_STACK_SKILL_DMG_P_MULTIPLY", 0.1f, 0, {0.4f}, {}},
        {"MYSELF_LOSS_HP_SKILL_DMG_P", 9, 0, {0.5f}, {}}, // the effect value is not read
        {"MYSELF_CARD_COUNT_DMG_P", 0.05f, 0, {0.25f}, {}},
        {"MYSELF_CURRENCY_HP_P_MULTIPLY_2", 0.5f, 2, {}, {50}},
        {"LOSE_MY_HP", 2, 0, {}, {25}},
        {"ENEMY_ADD_DMG_COUNT_MULTIPLY", 0.1f, 0, {0.3f}, {}},
        {"ENEMY_LOSS_HP_DMG_S", 0.5f, 0, {}, {35}},
        {"MYSELF_CURRENCY_HP_P", 0.2f, 0, {}, {10}},
    };
    for (const auto& c : cases) {
        const Terms terms = Ask(c.kind, c.ev1, c.ev2);
        ASSERT_TRUE(terms.made) << c.kind;
        ASSERT_EQ(terms.rates.size(), c.rates.size()) << c.kind;
        ASSERT_EQ(terms.added.size(), c.added.size()) << c.kind;
        for (std::size_t i = 0; i < c.rates.size(); ++i) EXPECT_FLOAT_EQ(terms.rates[i], c.rates[i]) << c.kind;
        for (std::size_t i = 0; i < c.added.size(); ++i) EXPECT_FLOAT_EQ(terms.added[i], c.added[i]) << c.kind;
    }
}

TEST_F(DamageKindsTest, KindsWithoutAClassAndMissingStacksAddNothing) {
    for (const char* none : {"NONE", "ENEMY_MAX_HP_SKILL_DMG_S"}) EXPECT_FALSE(Ask(none, 1).made) << none;
    EXPECT_EQ(ZuPvESkillDamageBase::Create(static_cast<ExpeditionSkillDamageType>(12)), nullptr);
    EXPECT_EQ(ZuPvESkillDamageBase::Create(static_cast<ExpeditionSkillDamageType>(99)), nullptr);

    // No effect of the group, or one below a single stack.
    for (const char* kind : {"MYSELF_STACK_SKILL_DMG_P_MULTIPLY", "ENEMY_STACK_SKILL_DMG_P_MULTIPLY"}) {
        const Terms terms = Ask(kind, 0.1f);
        EXPECT_TRUE(terms.made && terms.rates.empty() && terms.added.empty()) << kind;
    }
    AddEffectOf(*target, 0, 23, 0);
    const Terms zeroStacks = Ask("ENEMY_STACK_SKILL_DMG_P_MULTIPLY", 0.1f);
    EXPECT_TRUE(zeroStacks.rates.empty());
    source.data.subParam2.clear(); // no group named: group 0
    // Three stacks of group 23 would make 0.1 * 3 = 0.3 if the group were still STIGMA; the lookup
    // now gives 0, so they are passed over.
    AddEffectOf(*user, 0, 23, 3);
    EXPECT_TRUE(Ask("MYSELF_STACK_SKILL_DMG_P_MULTIPLY", 0.1f).rates.empty());
}

TEST_F(DamageKindsTest, AZeroDivisorAddsNoTerm) {
    // Half the HP is gone, so the empty lists below come from the divisor and not from a loss of
    // 0.
    user->SetHP(50);
    for (const char* kind : {"MYSELF_LOSS_HP_DMG_S_DIVISION", "LOSE_MY_HP"}) {
        // For these two kinds the effect value is the divisor; 0 gives no term instead of a
        // division by zero.
        const Terms terms = Ask(kind, 0);
        EXPECT_TRUE(terms.made && terms.added.empty()) << kind;
    }
    // Here the maximum HP is the divisor. The effect value stays at 0.4, so it is the maximum that
    // drops the term.
    user->p_MaxHP = 0;
    for (const char* kind : {"MYSELF_LOSS_HP_SKILL_DMG_P", "MYSELF_HP_DMG_P"}) {
        const Terms terms = Ask(kind, 0.4f);
        EXPECT_TRUE(terms.made && terms.rates.empty()) << kind;
    }
    // A full-HP user loses nothing: a term of 0, not a missing one.
    user->p_MaxHP = 100;
    user->SetHP(100);
    const Terms full = Ask("MYSELF_LOSS_HP_SKILL_DMG_P", 0);
    ASSERT_EQ(full.rates.size(), 1u);
    EXPECT_EQ(full.rates[0], 0.f);
}

TEST_F(DamageRecordsTest, InABattleTheHandAndTheStandingEnemiesAreCounted) {
    // The user's side has one unit; the other side three, one of them fallen.
    const auto user = Unit();
    auto mine = std::make_shared<ZuPvETeam>();
    mine->SetTeam(true);
    mine->AddCharacter(user);
    auto theirs = std::make_shared<ZuPvETeam>();
    theirs->SetTeam(false);
    const auto fallen = Unit();
    for (const auto& unit : {Unit(), Unit(), fallen}) theirs->AddCharacter(unit);
    // A unit at 0 HP stays in the team but is not counted, so the enemy count is 2 and the rate
    // 0.1 * 2 = 0.2; counting all three would give 0.3.
    fallen->SetHP(0);
    ZuPvEBattleData battle;
    battle.SetUserTeam(ZuPvETeam::TeamID::BLUE);
    battle.AddTeam(mine);
    battle.AddTeam(theirs);
    battle.ChangeTurn(ZuPvETeam::TeamID::BLUE);
    battle.SetCardList({std::make_shared<ZuPvESimpleCardInfo>(), std::make_shared<ZuPvESimpleCardInfo>()});

    ExpeditionSkillData row;
    row.effectValue = 0.1f;
    // The source takes its counts from the battle here, where DamageKindsTest supplies them
    // through its own callbacks. The two cards in hand give 0.1 * 2 = 0.2.
    const ZuPvESkillDamageSource source = ZuPvESkillDamageSource::InBattle(user, row, battle);
    const struct {
        ExpeditionSkillDamageType type;
        float rate;
    } cases[] = {{ExpeditionSkillDamageType::MYSELF_CARD_COUNT_DMG_P, 0.2f},
                 {ExpeditionSkillDamageType::ENEMY_ADD_DMG_COUNT_MULTIPLY, 0.2f}};
    for (const auto& c : cases) {
        auto kind = ZuPvESkillDamageBase::Create(c.type);
        ASSERT_NE(kind, nullptr);
        kind->SetData(&source, theirs->GetCharacter(ZuPvETeam::CharacterID::FIRST));
        ZuPvEDamageFormulaInfo info;
        kind->GetDamageFormula(info);
        EXPECT_FLOAT_EQ(info.Get_SkillDamageRate(), c.rate) << static_cast<int>(c.type);
    }
}

} // namespace
