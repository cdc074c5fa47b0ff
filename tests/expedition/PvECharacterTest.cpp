// The expedition unit: construction, vitals with their truncation, hits and
// the murderer log, the per-turn logs, experience with the level-up heal,
// the builders, the equipment template and the skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuGameConfig.h"
#include "data/tables/CharacterDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/SystemInfo.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZE_EFFECT_STATUS_ID;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuE_UNIT_CLASS;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::HasError;
using dwtest::ItemRow;
using dwtest::PvECharacterFixture;

using UnitTest = PvECharacterFixture;

// Each level adds 10 HP and 5 stamina at grade 201: level 3 gives 200 + 2 * 10 = 220 and 100 + 2 *
// 5 = 110. The current values must equal these maxima, so a unit built with experience starts full
// at its own level, not at level 1.
TEST_F(UnitTest, ANewUnitStartsFullAtItsLevelWithItsRowsMastery) {
    const struct {
        std::int32_t grade;
        float exp;
        std::int32_t level;
        float hp, stamina;
        float blade; // the other kinds stay at the F threshold
    } cases[] = {
        {201, 0, 1, 200, 100, 350},   // 305: BLADE at D
        {201, 250, 3, 220, 110, 350}, // two levels of growth
        {202, 99, 1, 100, 50, 0},     // 302 names no rank: no row, 0; 905 names no kind
    };
    for (const auto& c : cases) {
        const auto unit = Unit(1, c.grade, c.exp);
        EXPECT_EQ(unit->p_Level, c.level) << c.grade << "/" << c.exp;
        EXPECT_FLOAT_EQ(unit->p_MaxHP, c.hp);
        EXPECT_FLOAT_EQ(unit->p_CurHP(), c.hp);
        EXPECT_FLOAT_EQ(unit->p_MaxStamina, c.stamina);
        EXPECT_FLOAT_EQ(unit->p_CurStamina(), c.stamina);
        EXPECT_TRUE(unit->IsMaxHp() && unit->IsMaxStamina() && unit->p_isAlive());
        EXPECT_EQ(unit->p_ActionCost(), 0);
        EXPECT_EQ(unit->p_Class, ZuE_UNIT_CLASS::ZIVIDU);
        EXPECT_EQ(unit->p_Grade, static_cast<ZuE_UNIT_GRADE>(c.grade));
        std::vector<ZuE_MASTERY_TYPE> order;
        for (const auto& [kind, exp] : unit->p_Mastery) {
            order.push_back(kind);
            // Only BLADE changes with the case. In the third one it reads 0 and not 50: a mastery
            // id without a rank row overwrites the starting value instead of leaving it alone.
            EXPECT_FLOAT_EQ(exp, kind == ZuE_MASTERY_TYPE::BLADE ? c.blade : 50.f) << static_cast<int>(kind);
        }
        // The order of iteration is pinned as well as the values, so code that walks the masteries
        // meets BLADE first and THROW last.
        EXPECT_EQ(order, (std::vector<ZuE_MASTERY_TYPE>{ZuE_MASTERY_TYPE::BLADE, ZuE_MASTERY_TYPE::BOW,
                                                        ZuE_MASTERY_TYPE::BLUNT, ZuE_MASTERY_TYPE::GUN,
                                                        ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::STAB,
                                                        ZuE_MASTERY_TYPE::THROW}));
        EXPECT_EQ(unit->p_MaxActionCost, 30) << "bare hands: PUNCH at F";
        EXPECT_TRUE(unit->p_Equipments.equips.empty());
    }
}

// An id without a card leaves no empty entry behind: the list holds just 11 and 12. GetCardData
// searches that list by type and gives null for a type the unit lacks, so its result needs a check
// before use.
TEST_F(UnitTest, CardsFollowTheRowAndSkipIdsWithoutACard) {
    const auto unit = Unit();
    std::vector<std::int32_t> ids;
    for (const ExpeditionCardData& card : unit->p_CardData) ids.push_back(card.cardId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{11, 12}));
    ASSERT_NE(unit->GetCardData(ZuE_CARD_TYPE::SKILL_COMBAT), nullptr);
    EXPECT_EQ(unit->GetCardData(ZuE_CARD_TYPE::SKILL_COMBAT)->cardId, 12);
    EXPECT_EQ(unit->GetCardData(ZuE_CARD_TYPE::NORMAL)->cardId, 11);
    EXPECT_EQ(unit->GetCardData(ZuE_CARD_TYPE::SKILL_FIELD), nullptr);
}

// Monster and boss are separate answers: 10001 is a monster but no boss, 30001 is both. The
// monsters have an action cost of 7, while the two other classes have 30, the cost of bare hands
// at the lowest rank. Their name keys pad the class number to three digits, 7 to 007.
TEST_F(UnitTest, IdentityNamesAndMonsterCost) {
    const struct {
        std::int32_t unitClass;
        bool monster, boss;
        const char* name; // the key itself: the test has no texts loaded
        std::int32_t cost;
    } cases[] = {
        {1, false, false, "Character/Name/001", 30},
        {7, false, false, "Character/Name/007", 30},
        {10001, true, false, "Concept/Monster_Name/CROW", 7},
        {30001, true, true, "Concept/Monster_Name/BOSS_ZIVIDU", 7},
    };
    for (const auto& c : cases) {
        const auto unit = Unit(c.unitClass, 201);
        EXPECT_EQ(unit->p_IsMonster(), c.monster) << c.unitClass;
        EXPECT_EQ(unit->IsBoss(), c.boss) << c.unitClass;
        EXPECT_EQ(unit->p_className(), c.name);
        EXPECT_EQ(unit->p_MaxActionCost, c.cost) << c.unitClass;
    }
    // The static check works from the class value alone, without a unit. 30099 is refused although
    // it is above the boss class 30001, so comparing against a lower bound would not be enough.
    EXPECT_FALSE(ZuPvECharacter::IsBossClass(ZuE_UNIT_CLASS::DUMMY_DEALER));
    EXPECT_TRUE(ZuPvECharacter::IsBossClass(ZuE_UNIT_CLASS::BOSS_JENNY));
    EXPECT_FALSE(ZuPvECharacter::IsBossClass(static_cast<ZuE_UNIT_CLASS>(30099))) << "no such class";
}

TEST_F(UnitTest, RecoveryTruncatesAndCapsAndSparesTheFallen) {
    const struct {
        float hp;
        float heal;
        bool resurrection;
        float after; // p_CurHP
    } cases[] = {
        {40.5f, 12.9f, false, 52}, // 40.5 + 12 = 52.5, truncated
        {95, 12.9f, false, 100},   // capped at exactly the maximum
        {99.5f, 0.5f, false, 99},  // a heal below 1 adds nothing, the sum is still truncated
        {0.5f, 50, false, 0},      // fallen: only a resurrection heals
        {0.5f, 50, true, 50},      // resurrection counts from 0, not 0.5
        {-3, 150, true, 100},
    };
    // A fresh unit for each case keeps one heal from feeding the next. Fallen is judged by the HP
    // as read: a stored 0.5 counts as 0, so a plain heal of 50 changes nothing. With resurrection
    // the sum starts from 0, so -3 healed by 150 is capped at 100.
    for (const auto& c : cases) {
        const auto unit = Unit(1, 202); // 100 HP
        unit->SetHP(c.hp);
        unit->RecoveryHP(c.heal, c.resurrection);
        EXPECT_FLOAT_EQ(unit->p_CurHP(), c.after) << c.hp << " + " << c.heal;
    }
    const auto unit = Unit(1, 202); // 50 stamina
    unit->SetStamina(10.5f);
    // The heal loses its fraction first and the sum after that: 3.7 counts as 3, and 10.5 + 3 =
    // 13.5 is read as 13.
    unit->RecoveryStamina(3.7f);
    EXPECT_FLOAT_EQ(unit->p_CurStamina(), 13);
    // Worked from the 13 just read: 13 - 20 = -7. From 13.5 it would be -6.5, which truncation
    // toward zero turns into -6.
    unit->UseStamina(20);
    EXPECT_FLOAT_EQ(unit->p_CurStamina(), -7) << "no lower bound";
    // The recovery climbs out of the negative value, -7 + 60 = 53, and is then cut to the maximum
    // of 50.
    unit->RecoveryStamina(60);
    EXPECT_FLOAT_EQ(unit->p_CurStamina(), 50);
    EXPECT_TRUE(unit->IsMaxStamina());
}

// The fraction is dropped before the minimum applies: 0.2 becomes 0 and is then raised to 1, and
// even a DEBUFF of 0 deals 1. SEARCH_EXHAUSTION has no such minimum, so 0.7 deals 0. Immunity
// beats the minimum: 50 against an immune target deals 0, not 1.
TEST_F(UnitTest, TheDamageOfAHit) {
    const struct {
        ZuE_DAMAGE_TYPE type;
        float damage;
        bool immune;
        float expected;
    } cases[] = {
        {ZuE_DAMAGE_TYPE::ATTACK, 7.9f, false, 7},
        {ZuE_DAMAGE_TYPE::ATTACK, 1.0f, false, 1},
        {ZuE_DAMAGE_TYPE::ATTACK, 0.2f, false, 1},
        {ZuE_DAMAGE_TYPE::DEBUFF, 0, false, 1},
        {ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION, 0.7f, false, 0},
        {ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION, 3.9f, false, 3},
        {ZuE_DAMAGE_TYPE::ATTACK, 50, true, 0},
    };
    const auto immune = Unit();
    ExpeditionSkillData immuneRow;
    // Immunity is not a flag on the unit. It comes from an effect on the target whose row has this
    // sub type.
    immuneRow.skillSubType = ZuPvEDamageData::kImmuneSubType;
    immune->AddEffect(std::make_shared<Duskwarden::PvE::ZuPvESkillEffectBase>(immuneRow));
    for (const auto& c : cases) {
        ZuPvEDamageData hit;
        hit.type = c.type;
        hit.damage = c.damage;
        // The other cases leave the target unset, so p_damage has to give its result without one.
        if (c.immune) hit.target = immune;
        EXPECT_FLOAT_EQ(hit.p_damage(), c.expected) << static_cast<int>(c.type) << " " << c.damage;
    }
}

// DamagedHP does three things that are followed here over three hits: it lowers the HP, stores the
// hit as the murderer once the unit is down, and adds an entry to the log of the hit's turn, with
// the HP before and after.
TEST_F(UnitTest, AFellingHitIsTheMurdererAndIsLoggedWithTheHP) {
    const auto target = Unit(1, 202);
    const auto attacker = Unit(10001, 201);
    // FindDamageLog is asked for BLUE and SECOND further down, so the attacker has to carry that
    // side and slot when the hits land.
    attacker->SetTeamID(ZuPvETeam::TeamID::BLUE);
    attacker->SetCharacterID(ZuPvETeam::CharacterID::SECOND);
    target->SetHP(9);
    ZuPvEDamageData first;
    first.attacker = attacker;
    first.target = target;
    first.turn = 2;
    first.type = ZuE_DAMAGE_TYPE::ATTACK;
    first.damage = 4.5f;
    target->DamagedHP(first);
    // 4.5 counts as 4, so 9 - 4 = 5. The log entry keeps the 4 as well, not the raw 4.5.
    EXPECT_FLOAT_EQ(target->p_CurHP(), 5);
    EXPECT_FALSE(target->p_murdererLog().has_value());

    // The copy keeps turn 2 and the attacker, so both hits land in the same turn's log and come
    // back together in the order they were dealt.
    ZuPvEDamageData felling = first;
    felling.damage = 8;
    felling.isCritical = true;
    target->DamagedHP(felling); // 5 -> -3
    EXPECT_FLOAT_EQ(target->p_CurHP(), 0);
    EXPECT_FALSE(target->p_isAlive());
    ASSERT_TRUE(target->p_murdererLog().has_value());
    // The full 8 is kept, not the 5 HP that were left to take.
    EXPECT_FLOAT_EQ(target->p_murdererLog()->damage, 8);
    // The log refers to the attacker weakly, so it does not keep that unit alive; the pointer must
    // be locked and may come back null.
    EXPECT_EQ(target->p_murdererLog()->attacker.lock(), attacker);

    const auto hits = target->FindDamageLog(2, ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::SECOND);
    ASSERT_TRUE(hits.has_value());
    ASSERT_EQ(hits->size(), 2u);
    EXPECT_FLOAT_EQ((*hits)[0].damage, 4);
    EXPECT_FLOAT_EQ((*hits)[0].hpLog.beforeTargetCurHP, 9);
    EXPECT_FLOAT_EQ((*hits)[0].hpLog.afterTargetCurHP, 5);
    EXPECT_FLOAT_EQ((*hits)[1].damage, 8);
    EXPECT_TRUE((*hits)[1].isCritical);
    EXPECT_FLOAT_EQ((*hits)[1].hpLog.targetMaxHP, 100);
    EXPECT_FLOAT_EQ((*hits)[1].hpLog.beforeTargetCurHP, 5);
    EXPECT_FLOAT_EQ((*hits)[1].hpLog.afterTargetCurHP, 0) << "the HP as read, not the stored -3";
    EXPECT_EQ((*hits)[1].targetCharacterID, ZuPvETeam::CharacterID::FIRST);

    // A later hit on the fallen unit replaces the murderer.
    ZuPvEDamageData later = first;
    // A hit without an attacker is still a hit. The murderer log then exists but its attacker
    // locks to null, so having a log does not mean there is a unit to show.
    later.attacker.reset();
    later.damage = 2;
    later.turn = 3;
    target->DamagedHP(later);
    EXPECT_FALSE(target->p_murdererLog()->attacker.lock());
}

// The result has three forms: a list with hits, an empty list when the turn was hit only by
// others, and no value when the turn has no hits at all. Testing has_value alone does not tell
// whether this attacker struck.
TEST_F(UnitTest, FindDamageLogTellsATurnWithoutHitsFromOneWithoutThatAttacker) {
    const auto target = Unit();
    const auto a = Unit(10001, 201);
    const auto b = Unit(10001, 201);
    a->SetTeamID(ZuPvETeam::TeamID::BLUE);
    b->SetTeamID(ZuPvETeam::TeamID::BLUE);
    b->SetCharacterID(ZuPvETeam::CharacterID::THIRD);
    // The hits alternate between a and b, 3, 5, 6, so the search must pass over the middle one and
    // still keep a's two in order. a never gets a slot set, which leaves it at FIRST.
    for (const auto& [attacker, damage] :
         std::vector<std::pair<std::shared_ptr<ZuPvECharacter>, float>>{{a, 3}, {b, 5}, {a, 6}}) {
        ZuPvEDamageData hit;
        hit.attacker = attacker;
        hit.target = target;
        hit.turn = 4;
        hit.type = ZuE_DAMAGE_TYPE::ATTACK;
        hit.damage = damage;
        target->DamagedHP(hit);
    }
    const auto fromA = target->FindDamageLog(4, ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::FIRST);
    ASSERT_TRUE(fromA.has_value());
    ASSERT_EQ(fromA->size(), 2u);
    EXPECT_FLOAT_EQ((*fromA)[0].damage, 3);
    EXPECT_FLOAT_EQ((*fromA)[1].damage, 6);
    const auto fromRed = target->FindDamageLog(4, ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::FIRST);
    ASSERT_TRUE(fromRed.has_value()) << "the turn has hits";
    EXPECT_TRUE(fromRed->empty());
    EXPECT_FALSE(target->FindDamageLog(5, ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::FIRST).has_value());
    // The turn's log itself is not split by attacker: all three hits are stored together, and
    // FindDamageLog picks from them.
    EXPECT_EQ(target->p_dicDamageLog().at(4).size(), 3u);
}

TEST_F(UnitTest, CardAndEffectLogsByTurn) {
    const auto target = Unit();
    const auto user = Unit(7, 201);
    user->SetCharacterID(ZuPvETeam::CharacterID::THIRD);
    ExpeditionCardData row12;
    row12.cardId = 12;
    const ZuPvESimpleUseCardInfo play(std::make_shared<Duskwarden::PvE::ZuPvESimpleCardInfo>(12, user, &row12, 2),
                                      target);
    // Logging the same play twice gives two entries; nothing is merged. The entry's turn is the
    // number passed here.
    target->SetTargetCardLog(1, play);
    target->SetTargetCardLog(1, play);
    ASSERT_NE(target->FindTargetLog(1), nullptr);
    ASSERT_EQ(target->FindTargetLog(1)->size(), 2u);
    const auto& logged = target->FindTargetLog(1)->front();
    EXPECT_EQ(logged.cardId, 12);
    EXPECT_EQ(logged.turn, 1);
    EXPECT_EQ(logged.userCharacterID, ZuPvETeam::CharacterID::THIRD);
    // A turn without entries gives a null pointer here, unlike the damage log, which answers with
    // an empty optional.
    EXPECT_EQ(target->FindTargetLog(2), nullptr);

    ExpeditionSkillData row;
    row.expeditionSkillId = 100101;
    Duskwarden::PvE::ZuPvESkillEffectBase effect;
    effect.Initialize(Duskwarden::PvE::ZuPvESkillEffectSimpleData(user, target, row));
    // Turn and status come from this call, while the skill id, giver and receiver come from the
    // effect, which is why Initialize has to run first.
    target->SetEffectLog(3, ZE_EFFECT_STATUS_ID::ACTIVATE, effect);
    ASSERT_NE(target->FindEffectLog(3), nullptr);
    const auto& change = target->FindEffectLog(3)->front();
    EXPECT_EQ(change.skillId, 100101);
    EXPECT_EQ(change.turn, 3);
    EXPECT_EQ(change.statusId, ZE_EFFECT_STATUS_ID::ACTIVATE);
    EXPECT_EQ(change.giver.lock(), user);
    EXPECT_EQ(change.receiver.lock(), target);
    // Turn 1 has card entries but no effect entry: the two logs are kept apart although both are
    // looked up by turn.
    EXPECT_EQ(target->FindEffectLog(1), nullptr);
}

// An effect that counts its actions.
class CountingEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    explicit CountingEffect(ExpeditionSkillData row) : ZuPvESkillEffectBase(std::move(row)) {}
    int actions = 0;

protected:
    // Execute reaches this override only when the step matches, so the counter shows that a true
    // result and a performed action go together.
    void _Action() override { ++actions; }
};

TEST_F(UnitTest, AnEffectActsOnlyAtItsStepAndStacksUpToItsRowsMaximum) {
    ExpeditionSkillData row;
    row.skillStep = ExpeditionSkillStep::START_MY_TURN;
    row.maxStack = 3;
    row.duration = 1;
    CountingEffect effect(row);
    // ALL is not a wildcard for the caller: an effect bound to START_MY_TURN refuses it just as it
    // refuses END_MY_TURN, and neither attempt acts.
    EXPECT_FALSE(effect.Execute(ExpeditionSkillStep::ALL));
    EXPECT_FALSE(effect.Execute(ExpeditionSkillStep::END_MY_TURN));
    EXPECT_EQ(effect.actions, 0);
    EXPECT_TRUE(effect.Execute(ExpeditionSkillStep::START_MY_TURN));
    EXPECT_EQ(effect.actions, 1);
    // The count starts at 0, so this gives 2. The second call would reach 4 and is cut to the
    // maximum of 3 instead of being refused.
    effect.AddStack(2);
    EXPECT_EQ(effect.p_stackCount(), 2);
    effect.AddStack(2);
    EXPECT_EQ(effect.p_stackCount(), 3) << "held at maxStack";
    // CountingEffect does not override this, so the base class answers 0, which adds nothing to a
    // stat.
    EXPECT_FLOAT_EQ(
        effect.GetCharacterStatusValue(Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE::PLUS_HIT_RATE), 0);
}

TEST_F(UnitTest, ALevelUpHealsThirtyPercentOfTheNewMaximumOnce) {
    const auto unit = Unit(); // level 1: 200 HP, 100 stamina
    unit->SetHP(50);
    unit->SetStamina(10);
    // The heal is 30 percent of the final maximum, 0.3 * 220 = 66 and 0.3 * 110 = 33. Two levels
    // are gained in one call; a heal for each level would add 63 as well and end at 179 HP instead
    // of 116.
    unit->SetExp(250); // level 3: 220 HP, 110 stamina
    EXPECT_EQ(unit->p_Level, 3);
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 220);
    EXPECT_FLOAT_EQ(unit->p_CurHP(), 116) << "50 + 66, once";
    EXPECT_FLOAT_EQ(unit->p_CurStamina(), 43) << "10 + 33, once";

    unit->SetExp(260); // the same level
    EXPECT_FLOAT_EQ(unit->p_CurHP(), 116);
    // Experience and level follow the loss, but the maximum stays at the 220 of level 3. After a
    // loss p_MaxHP therefore cannot be worked out from p_Level.
    unit->AddExp(-260); // down to level 1: nothing recomputed
    EXPECT_EQ(unit->p_Level, 1);
    EXPECT_FLOAT_EQ(unit->p_Exp, 0);
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 220);

    const auto fallen = Unit();
    fallen->SetHP(0);
    // Level 2 has maxima of 210 HP and 105 stamina. Stamina was still at 100, so 100 + 31.5 =
    // 131.5 is cut to 105. The HP heal is left out because the unit is at 0.
    fallen->AddExp(100);
    EXPECT_EQ(fallen->p_Level, 2);
    EXPECT_FLOAT_EQ(fallen->p_MaxHP, 210);
    EXPECT_FLOAT_EQ(fallen->p_CurHP(), 0) << "a fallen unit gains the level, not HP";
    EXPECT_FLOAT_EQ(fallen->p_CurStamina(), 105) << "stamina heals, up to the new maximum";
}

TEST_F(UnitTest, BuildersFindTheRowAndChooseTheSkin) {
    const auto boss = ZuPvECharacter::BuildCharacter(0, 30001, 201, 0, false);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->p_SkinCode, 100102) << "the row's bossSkinType";
    const auto crow = ZuPvECharacter::BuildCharacter(0, 10001, 201, 0, true);
    ASSERT_TRUE(crow);
    EXPECT_EQ(crow->p_SkinCode, 10001);
    EXPECT_TRUE(crow->p_Equipments.equips.empty()) << "no expedition running: not equipped";
    // The streamed part is evaluated only when the assertion fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // A failed lookup gives null and an error that names the group, class and grade asked for. The
    // next call shows that class and grade must match together: class 1 exists at 201 but not at
    // 205.
    EXPECT_EQ(ZuPvECharacter::BuildCharacter(3, 99, 201, 0, false), nullptr);
    EXPECT_TRUE(HasError(log, "[ZuPvECharacter - BuildCharacter] ExpeditionUnitData is null. group[3], "
                              "unitCLass[99], unitGrade[201]"));
    EXPECT_EQ(ZuPvECharacter::BuildCharacter(3, 1, 205, 0, false), nullptr) << "class known, grade not";

    log.Clear();
    EXPECT_EQ(ZuPvECharacter::GetMonsterSkinCode(ZuE_UNIT_CLASS::CROW), 10001);
    // 0 stands for no skin and comes with an error. The lookup uses grade 201, so a class with
    // rows only at other grades is not found.
    EXPECT_EQ(ZuPvECharacter::GetMonsterSkinCode(ZuE_UNIT_CLASS::BOSS_JENNY), 0) << "no row at 201";
    EXPECT_TRUE(HasError(log, "Failed to find CharacterClassData. UnitClass[BOSS_JENNY]"));
}

TEST_F(UnitTest, SetEquipMakesANewItemOfEachTemplateId) {
    ItemData bow = ItemRow(17000, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 20)}, ZuE_WEAPON_TYPE::BOW);
    bow.loadableType = Duskwarden::Model::LoadableType::ARROW;
    bow.loadingCapacity = 5;
    bow.initialBundleQty = 2;
    SetItems(
        {bow, ItemRow(21000, ItemType::CHEST_PROTECTOR,
                      {ItemBaseStat(ItemBaseAbility::ITEM_DP, 7), ItemBaseStat(ItemBaseAbility::CHR_MAX_HP, 30)})});
    const auto unit = Unit();
    // The unknown id sits between two good ones to show that the loop goes on past it: the armour
    // after it is still equipped, one error is logged, and SetEquip still returns true.
    const std::vector<std::int32_t> ids{17000, 99999, 21000};
    EXPECT_TRUE(ZuPvECharacter::SetEquip(&ids, unit.get()));
    const auto* weapon = unit->GetEquipItem(ItemType::WEAPON);
    ASSERT_NE(weapon, nullptr);
    // A search from the back that may only match at position 0 is a test for the prefix. The code
    // is the item id, a dash and 12 generated characters, 6 + 12 = 18, so only the prefix and the
    // length can be pinned.
    EXPECT_EQ(weapon->fieldItemCode.rfind("17000-", 0), 0u);
    EXPECT_EQ(weapon->fieldItemCode.size(), 18u);
    // The quantity is the row's initialBundleQty, 2, and the loaded amount below is its
    // loadingCapacity, 5; the two are independent.
    EXPECT_EQ(weapon->quantity, 2);
    EXPECT_FLOAT_EQ(weapon->offence, 20);
    EXPECT_EQ(weapon->loadingQuantity, 5) << "a bow starts loaded";
    const auto* armour = unit->GetEquipItem(ItemType::CHEST_PROTECTOR);
    ASSERT_NE(armour, nullptr);
    EXPECT_FLOAT_EQ(armour->defence, 7);
    // 200 at level 1 plus the armour's CHR_MAX_HP of 30. The action cost below also changes with
    // the equipment, from 30 with bare hands to 40 with the bow.
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 230) << "equipping refreshed the stats";
    EXPECT_EQ(unit->p_MaxActionCost, 40) << "the bow's kind at F";
    EXPECT_TRUE(HasError(log, "[ZuPvECharacter.SetEquip] no item row for 99999; skipped"));

    log.Clear();
    // Each null argument gives false and exactly one error. The log is cleared between the calls
    // because the whole list is compared.
    EXPECT_FALSE(ZuPvECharacter::SetEquip(nullptr, unit.get()));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"EquipTemplate is null."});
    log.Clear();
    EXPECT_FALSE(ZuPvECharacter::SetEquip(&ids, nullptr));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ZuPvECharacter is null."});
}

// Both items belong to the chest slot, so equipping 21001 must take the effects of 21000 away with
// it. Left in place, they would give 200 + 30 + 10 = 240 HP instead of 210, and two entries in the
// effect list.
TEST_F(UnitTest, TwoTemplateItemsOfOneSlotLeaveOnlyTheSecondsEffects) {
    SetItems({ItemRow(21000, ItemType::CHEST_PROTECTOR, {ItemBaseStat(ItemBaseAbility::CHR_MAX_HP, 30)}),
              ItemRow(21001, ItemType::CHEST_PROTECTOR, {ItemBaseStat(ItemBaseAbility::CHR_MAX_HP, 10)})});
    const auto unit = Unit();
    const std::vector<std::int32_t> ids{21000, 21001};
    ASSERT_TRUE(ZuPvECharacter::SetEquip(&ids, unit.get()));
    EXPECT_EQ(unit->GetEquipItem(ItemType::CHEST_PROTECTOR)->item, 21001);
    ASSERT_EQ(unit->p_listEquipEffect().size(), 1u);
    EXPECT_EQ(unit->p_listEquipEffect()[0]->p_itemCode(), 21001);
    EXPECT_FLOAT_EQ(unit->p_MaxHP, 210);
}

// The skin catalogue of class ZIVIDU (1) from XML entries.
class UnitSkinTest : public PvECharacterFixture {
protected:
    // The loader has to be in place before the CharacterDB is made, so that the new table takes
    // its skins from this XML. The log is cleared last, so that errors from building on an empty
    // model are not counted against the test. GameDB is shared, so each skin test calls this
    // before it asks for a skin.
    void LoadSkins(const std::string& entries) {
        const std::string xml = "<CharacterSkinData>" + entries + "</CharacterSkinData>";
        dwtest::CoreRoles().Resources().loadTextAsset =
            [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "CharacterSkinData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        };
        GameDB::set_character(std::make_shared<CharacterDB>(CharacterDB::Model{}));
        log.Clear();
    }
    // Writes one entry for class Zividu. Only the code, the default mark, the start date and the
    // rig mark vary between tests; the other attributes have fixed values.
    static std::string Skin(int code, bool isDefault, const char* startDate = nullptr, bool live = false) {
        std::string xml = "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) +
                          "\" CharacterType=\"Zividu\" DefaultSkin=\"" + (isDefault ? "TRUE" : "FALSE") +
                          "\" IngamePivotX=\"0\" IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" "
                          "CharFullPivotY=\"0\" ParentSkinKey=\"0\" ExistLive2D=\"" +
                          (live ? "TRUE" : "FALSE") +
                          "\" Live2DX=\"0\" Live2DY=\"0\" "
                          "Live2DScale=\"1\" Grade=\"Common\" Grade_Live2D=\"Common\"";
        // Without a start date the attribute is left out altogether, and such a skin counts as
        // released.
        if (startDate) xml += std::string(" StartDate=\"") + startDate + "\"";
        return xml + "/>";
    }
    // Far enough ahead that a skin with this start date counts as unreleased on whatever day the
    // tests run.
    static constexpr const char* kLater = "2999-01-01T00:00:00+09:00";
};

TEST_F(UnitSkinTest, EveryCandidateCanComeUpButNeverTheBossSkinOrAnUnreleasedOne) {
    LoadSkins(Skin(100101, true) + Skin(100102, false) + Skin(100103, false) + Skin(100104, false, kLater));
    std::map<std::int32_t, int> seen;
    // The choice is random, so one draw proves little. With two equally likely candidates, 200
    // draws would miss one of them with a chance of 2 * 0.5^200, which makes a false failure
    // practically impossible.
    for (int i = 0; i < 200; ++i) ++seen[ZuPvECharacter::GetRandomSkinCode(ZuE_UNIT_CLASS::ZIVIDU)];
    // 100102 is the boss skin of BOSS_ZIVIDU, 100104 is not released yet.
    EXPECT_EQ(seen.size(), 2u);
    // Indexing the map adds a missing key with 0, which is why the size is checked before these
    // two lines and not after them.
    EXPECT_GT(seen[100101], 0);
    EXPECT_GT(seen[100103], 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(UnitSkinTest, WithTheRigsOnOnlySkinsWithARigAreCandidates) {
    // The default skin 100101 has no rig and 100103 has one. With memory 4000 the rigs are on and
    // only 100103 remains; with 1000 they are off and the rig no longer matters, so both can come
    // up. Being the default does not protect a skin from the filter.
    LoadSkins(Skin(100101, true) + Skin(100103, false, nullptr, true));
    // Without a stored choice the rigs follow the device memory (another run
    // in this folder may have stored one).
    ZuGameConfig::Delete("PVELive2D");
    const struct {
        int memory;
        std::set<std::int32_t> skins;
    } cases[] = {{4000, {100103}}, {1000, {100101, 100103}}};
    for (const auto& c : cases) {
        pf::SystemInfo::SetSystemMemorySize(c.memory);
        std::set<std::int32_t> seen;
        for (int i = 0; i < 200; ++i) seen.insert(ZuPvECharacter::GetRandomSkinCode(ZuE_UNIT_CLASS::ZIVIDU));
        EXPECT_EQ(seen, c.skins) << c.memory;
    }
    // The memory size is shared by the whole process; left at 1000 it would keep the rigs off for
    // tests that run later. The loop uses EXPECT, which does not return on a mismatch, so this
    // line is still reached.
    pf::SystemInfo::SetSystemMemorySize(4096);
}

TEST_F(UnitSkinTest, WithoutACandidateTheDefaultSkin) {
    // No entry qualifies: two are unreleased and 100102 is a boss skin. The fallback then takes
    // the default without looking at its start date, so 100101 comes back although it is
    // unreleased, and no error is logged.
    LoadSkins(Skin(100101, true, kLater) + Skin(100103, false, kLater) + Skin(100102, false));
    EXPECT_EQ(ZuPvECharacter::GetRandomSkinCode(ZuE_UNIT_CLASS::ZIVIDU), 100101);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // This class has no entry at all, so the fallback fails too; the result is 0 with an error
    // instead of a skin of another class.
    EXPECT_EQ(ZuPvECharacter::GetRandomSkinCode(ZuE_UNIT_CLASS::RURAD), 0) << "no skin, no default";
    EXPECT_TRUE(HasError(log, "Failed to find default skin data. UnitClass[RURAD]"));

    // The builder that takes a row goes through the same choice, so the unit ends up with the
    // default skin.
    const auto built = ZuPvECharacter::BuildCharacter(Row(1, 201), 0);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->p_SkinCode, 100101);

    // With no character table set, the call must still return 0, and it logs a different error:
    // the list is missing, not just the default. The log is cleared first to drop the error left
    // by RURAD.
    GameDB::set_character(nullptr);
    log.Clear();
    EXPECT_EQ(ZuPvECharacter::GetRandomSkinCode(ZuE_UNIT_CLASS::ZIVIDU), 0);
    EXPECT_TRUE(HasError(log, "Failed to find List<CharacterSkinData>. UnitClass[ZIVIDU]"));
}

} // namespace
