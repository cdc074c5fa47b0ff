// The battle formulas: final offence and defence, normal damage, the
// damage-taken rules, critical, true damage, guard, life steal and the
// experience of a win and of a kill. Results are single precision, compared
// exactly where the order of the arithmetic shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/SkillDB.h"
#include "expedition/battle/ZuFormula.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/lib/Random.h"
#include "tests/expedition/RecordsTestUnits.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
using Duskwarden::PvE::ZuFormula;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEDamageFormulaInfo;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::RecordsTestUnits;
using S = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;

// Dresses the units that the battle formulas are tried on. Wear and WearItemSkill both append to
// rows_ and publish an item table built from all of it, so several units in one test can wear
// different gear. WearItemSkill also feeds its own text to the item skill table through a replaced
// asset loader, which TearDown takes away again. Formulas that answer with a flag or an earner
// write it through a reference argument, so the tests reuse those variables from call to call.
class FormulaTest : public RecordsTestUnits {
protected:
    // Equips a protector (one a unit) whose row carries those base stats.
    void Wear(ZuPvECharacter& unit, std::vector<ItemBaseStat> stats) {
        ItemData row;
        // The code grows with the rows already made, so each piece in a test has its own: the
        // first is 20000, the next 20001. Blades count from 30000 over the same vector.
        row.code = 20000 + static_cast<std::int32_t>(rows_.size());
        row.itemTypeCode = static_cast<std::int32_t>(ItemType::CHEST_PROTECTOR);
        row.initialBundleQty = 1;
        row.properties = std::move(stats);
        rows_.push_back(row);
        // The published table is built from all of rows_, not just the new row, because it takes
        // the place of the table set before. With only the new row in it, codes worn earlier in
        // the test would have no row there.
        ItemDB::Model items;
        items.items = rows_;
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        Duskwarden::Model::FieldItem item;
        item.item = row.code;
        item.quantity = 1;
        unit.EquipFieldItem(item);
    }

    // Equips a blade with that item skill, whose numbers are the element of
    // the item skill table; the worn item.
    Duskwarden::Model::FieldItem& WearItemSkill(ZuPvECharacter& unit, Duskwarden::Model::Skill skillKey,
                                                std::string element) {
        // The text is kept in a member because the loader below reads it when it is called, not
        // when it is set.
        itemSkillTable_ = "<PvEItemSkillData>" + element + "</PvEItemSkillData>";
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // Only the item skill table is served. Any other asset name gets no text while this
            // loader is in place.
            if (name != "PvEItemSkillData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(itemSkillTable_.begin(), itemSkillTable_.end());
        };
        // Loading comes after the loader is set, so that the table is read from this test's
        // element.
        ZuPvEItemSkillDB::Instance().Load();
        SkillDB::Model skills;
        SkillData skill;
        // Both id fields get the skill's enum number, and the blade's skillId below is taken from
        // it, so the blade's row and the skill's row agree.
        skill.id = skill.skillId = static_cast<std::int32_t>(skillKey);
        skills.skillData.push_back(skill);
        // The skill table is replaced by one holding this single skill, so a second call with
        // another skill leaves only the later one in it.
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        ItemData blade;
        blade.code = 30000 + static_cast<std::int32_t>(rows_.size());
        blade.itemTypeCode = static_cast<std::int32_t>(ItemType::WEAPON);
        blade.initialBundleQty = 1;
        blade.skillId = skill.id;
        blade.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE;
        blade.properties = {ItemBaseStat(ItemBaseAbility::ITEM_AP, 1)}; // an item without stats gets no effects
        rows_.push_back(blade);
        ItemDB::Model items;
        items.items = rows_;
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        Duskwarden::Model::FieldItem item;
        item.item = blade.code;
        item.quantity = 1;
        unit.EquipFieldItem(item);
        // The result is the item the unit wears, not the local one handed in above. A test can
        // therefore change its card count and the formulas see the change.
        return *unit.FindFieldItem(blade.code);
    }
    // The loader captured this fixture, so it must not outlive it. A later test calling it would
    // reach a destroyed object.
    void TearDown() override { dwtest::CoreRoles().Resources().loadTextAsset = nullptr; }

    // Every row made in this test, in order. Its size also gives the next item code.
    std::vector<ItemData> rows_;
    std::string itemSkillTable_;
};

TEST_F(FormulaTest, FinalOffenceAndDefenceByLevelAndStatus) {
    const auto level1 = Unit();
    const auto level3 = Unit(1, 201, 200);
    // Checked first, because the 120 and the 10 expected below hold only at level 3.
    ASSERT_EQ(level3->p_Level, 3);
    EXPECT_EQ(ZuFormula::GetFinalOffence(*level1, false), 100.f) << "level 1 ignores the growth";
    EXPECT_EQ(ZuFormula::GetFinalOffence(*level3, false), 120.f) << "level 3 adds it twice";
    EXPECT_EQ(ZuFormula::GetFinalDefence(*level1, false), 0.f);
    // Two steps of growth, as for the offence: 5 each make 10 here, where 10 each turn 100 into
    // 120.
    EXPECT_EQ(ZuFormula::GetFinalDefence(*level3, false), 10.f);
    EXPECT_EQ(level3->p_Offence, 120.f) << "the unit's status reads the same formula";

    // The offence and defence traces are written only when asked for.
    std::string& trace = ZuPvEBattleLog::strDamageLog();
    // The log is one shared string reached by reference, so text left by earlier calls has to go
    // before emptiness can mean anything.
    trace.clear();
    ZuFormula::GetFinalOffence(*level3, false);
    ZuFormula::GetFinalDefence(*level3, false);
    EXPECT_TRUE(trace.empty());
    ZuFormula::GetFinalOffence(*level3, true);
    // The trace puts the result ahead of its terms, hence the search for the number with the
    // equals sign.
    EXPECT_NE(trace.find("120 = "), std::string::npos) << trace;

    // (100 + 20 - 5) x (1 + 0.5 - 0.25)
    AddStatus(*level1, {{S::PLUS_FINAL_OFFENCE, 20}, {S::PLUS_FINAL_OFFENCE_RATE, 0.5f}});
    // The MINUS effects carry values that are already negative, and the formula adds them. 100 +
    // 20 + (-5) = 115 and 1 + 0.5 + (-0.25) = 1.25, which give 143.75. That is exact in single
    // precision, so EXPECT_EQ holds.
    AddStatus(*level1, {{S::MINUS_FINAL_OFFENCE, -5}, {S::MINUS_FINAL_OFFENCE_RATE, -0.25f}});
    EXPECT_EQ(ZuFormula::GetFinalOffence(*level1, false), 143.75f);
    // (0 + 50 - 10) x ((0 + 1) + (0.5 - 0.25))
    AddStatus(*level1, {{S::PLUS_FINAL_DEFENCE, 50}, {S::PLUS_FINAL_DEFENCE_RATE, 0.5f}});
    // The same shape for the defence: 40 x 1.25 = 50. The flat effects join before the rate, so a
    // unit with defence 0 still gains from the rate.
    AddStatus(*level1, {{S::MINUS_FINAL_DEFENCE, -10}, {S::MINUS_FINAL_DEFENCE_RATE, -0.25f}});
    EXPECT_EQ(ZuFormula::GetFinalDefence(*level1, false), 50.f);

    // Total rates of equipment: (100) x (0.5 + 1), (0) ... x (0.2 + 1).
    const auto geared = Unit();
    Wear(*geared, {ItemBaseStat(ItemBaseAbility::TOTAL_AP_RATE, 0.5f)});
    EXPECT_EQ(ZuFormula::GetFinalOffence(*geared, false), 150.f);
}

TEST_F(FormulaTest, NormalDamageAgainstDefence) {
    const auto attacker = Unit();       // offence 100
    const auto bare = Unit();           // defence 0
    const auto armoured = Unit(2, 201); // defence 100
    // The rate multiplies the damage left after defence, and the added damage comes last,
    // unscaled. "both" is 100 x (1 + 1) + 3 = 203; adding first would give 206. "a skill rate" is
    // 50 x 1.5 = 75.
    const struct {
        const char* what;
        std::shared_ptr<ZuPvECharacter> target;
        float rate, added, expected;
    } cases[] = {
        {"defence 0", bare, 0, 0, 100},
        {"defence 100", armoured, 0, 0, 50},
        {"a skill rate", armoured, 0.5f, 0, 75},
        {"added damage", bare, 0, 7, 107},
        {"both", bare, 1, 3, 203},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZuFormula::GetNormalDamage(*attacker, *c.target, c.rate, c.added), c.expected) << c.what;
    // A unit's own final stats are the same rules.
    EXPECT_EQ(attacker->GetFinalOffence(false), 100.f);
    EXPECT_EQ(armoured->GetFinalDefence(false), 100.f);
    EXPECT_EQ(ZuFormula::GetNormalDamage_AddDamageRate(0.5f, *attacker, *armoured), 75.f);
    // The two helpers differ by the 1 that is added to the rate. AddDamageRate gives 50 x (1 +
    // 0.5) = 75, while Rate gives only the share, 50 x 0.5 = 25.
    EXPECT_EQ(ZuFormula::GetNormalDamage_Rate(0.5f, *attacker, *armoured), 25.f);

    ZuPvEDamageFormulaInfo info(armoured);
    // Rates added one after another sum up and do not compound: 0.25 + 0.25 = 0.5, so 50 x 1.5 + 4
    // = 79. Compounding would end at 82.125.
    info.Add_SkillDamageRate(0.25f);
    info.Add_SkillDamageRate(0.25f);
    info.Add_AddSkillDamage(4);
    EXPECT_EQ(ZuFormula::GetSkillDamage(info, *attacker, *armoured), 79.f);
}

TEST_F(FormulaTest, DamageTakenRules) {
    const auto attacker = Unit();
    // A positive rate lowers the damage and a negative one raises it. The flat skill term follows
    // the direction of the skill rate: the same 5 is taken off in 100 x 0.9 - 5 = 85 and put on in
    // 100 x 1.1 + 5 = 115. The last row would be 100 x (1 - 1.5) = -50 and is cut to 0.
    const struct {
        const char* what;
        float r1;                   // the target's damage-taken rate (status)
        std::vector<ItemBaseStat> skillTaken; // DMGED_(RATE_)BY_SKILLTYPE items
        ZuE_CARD_TYPE card;
        float expected;
    } cases[] = {
        {"a lowering rate", 0.2f, {}, ZuE_CARD_TYPE::NORMAL, 80},
        // (1 - -0.2) x 100 in single precision is not 120.
        {"a raising rate", -0.2f, {}, ZuE_CARD_TYPE::NORMAL, 120.00000762939453f},
        {"skill taken: lowered and less", 0,
         {ItemBaseStat(ItemBaseAbility::DMGED_RATE_BY_SKILLTYPE, 0.1f), ItemBaseStat(ItemBaseAbility::DMGED_BY_SKILLTYPE, 5)},
         ZuE_CARD_TYPE::SKILL_COMBAT, 85},
        {"skill taken: raised and more", 0,
         {ItemBaseStat(ItemBaseAbility::DMGED_RATE_BY_SKILLTYPE, -0.1f), ItemBaseStat(ItemBaseAbility::DMGED_BY_SKILLTYPE, 5)},
         ZuE_CARD_TYPE::SKILL_COMBAT, 115},
        {"a NORMAL card ignores the skill terms", 0,
         {ItemBaseStat(ItemBaseAbility::DMGED_RATE_BY_SKILLTYPE, 0.1f), ItemBaseStat(ItemBaseAbility::DMGED_BY_SKILLTYPE, 5)},
         ZuE_CARD_TYPE::NORMAL, 100},
        {"below 0 is 0", 1.5f, {}, ZuE_CARD_TYPE::NORMAL, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh target, since statuses and gear would otherwise pile up from row
        // to row.
        const auto target = Unit();
        // A rate of 0 or an empty list in the row means that the target goes without that status
        // or gear.
        if (c.r1 != 0) AddStatus(*target, {{S::PLUS_DECR_DMG_RATE, c.r1}});
        if (!c.skillTaken.empty()) Wear(*target, c.skillTaken);
        EXPECT_EQ(ZuFormula::GetDecrDamage(100, *attacker, *target, c.card), c.expected) << c.what;
    }
}

TEST_F(FormulaTest, CriticalHits) {
    const auto sure = Unit();
    AddStatus(*sure, {{S::PLUS_CRITICAL_RATE, 1}}); // a rate of at least 1 always hits
    const auto never = Unit();
    // Minus 1 does the opposite of the line for the sure hitter: it takes the rate so low that no
    // roll succeeds, which keeps both halves of the test free of chance.
    AddStatus(*never, {{S::MINUS_CRITICAL_RATE, -1}});
    const auto target = Unit();

    bool critical = false;
    EXPECT_EQ(ZuFormula::GetCriticalHitDamage(100, *sure, *target, critical), 140.f) << "1.4 times without bonuses";
    EXPECT_TRUE(critical);
    EXPECT_EQ(ZuFormula::GetCriticalHitDamage(100, *never, *target, critical), 100.f);
    // The flag was true from the call before, so this shows that it is also written when there is
    // no critical.
    EXPECT_FALSE(critical);

    // The attacker's critical damage rate, then the target's critical taken.
    AddStatus(*sure, {{S::PLUS_CRITICAL_DAMAGE_RATE, 0.1f}});
    // The bonus adds to the multiplier, 1.4 + 0.1 = 1.5, and is not a factor on top, which would
    // give 154. Neither term is exact in single precision, hence the looser comparison.
    EXPECT_FLOAT_EQ(ZuFormula::GetCriticalHitDamage(100, *sure, *target, critical), 150);
    const auto tough = Unit();
    // The sign here works the other way round from the damage-taken rate: a negative value
    // protects the target and a positive one hurts it.
    Wear(*tough, {ItemBaseStat(ItemBaseAbility::DMGED_BY_CRIT, -10), ItemBaseStat(ItemBaseAbility::DMGED_RATE_BY_CRIT, -0.5f)});
    // A new attacker, because the first one now carries the extra critical damage and would start
    // from 150 instead of 140.
    const auto plain = Unit();
    AddStatus(*plain, {{S::PLUS_CRITICAL_RATE, 1}});
    EXPECT_EQ(ZuFormula::GetCriticalHitDamage(100, *plain, *tough, critical), 60.f) << "-10 + 140 x 0.5";
    const auto frail = Unit();
    Wear(*frail, {ItemBaseStat(ItemBaseAbility::DMGED_BY_CRIT, 10), ItemBaseStat(ItemBaseAbility::DMGED_RATE_BY_CRIT, 0.5f)});
    EXPECT_EQ(ZuFormula::GetCriticalHitDamage(100, *plain, *frail, critical), 220.f) << "10 + 140 x 1.5";
}

TEST_F(FormulaTest, AnAbsoluteCriticalItemEffectAlwaysHitsAndSetsTheRate) {
    // DEVILS_SHOT's value 0.5 answers when the card count is a multiple of 3.
    const auto attacker = Unit();
    AddStatus(*attacker, {{S::MINUS_CRITICAL_RATE, -1}}); // no roll could hit
    Duskwarden::Model::FieldItem& blade =
        WearItemSkill(*attacker, Duskwarden::Model::Skill::DEVILS_SHOT, R"(<DEVILS_SHOT ConditionValue="3" Value="0.5"/>)");
    const auto target = Unit();

    bool critical = true;
    // 2 is no multiple of the ConditionValue 3, so the effect stays silent, and with the rate
    // pushed down nothing else can make the hit critical.
    blade.p_pveItemSkillData().useCardCount = 2;
    EXPECT_EQ(ZuFormula::GetCriticalHitDamage(100, *attacker, *target, critical), 100.f);
    EXPECT_FALSE(critical) << "not the third card";
    blade.p_pveItemSkillData().useCardCount = 3;
    // The effect's value takes the place of the usual bonus: 1 + 0.5, not 1.4 + 0.5. The hit comes
    // although the attacker's own rate rules out any roll.
    EXPECT_EQ(ZuFormula::GetCriticalHitDamage(100, *attacker, *target, critical), 150.f) << "(0.5 + 1) x 100";
    EXPECT_TRUE(critical);
}

TEST_F(FormulaTest, TrueDamageIsTheAttackersAlone) {
    const auto attacker = Unit();
    const auto target = Unit();
    EXPECT_EQ(ZuFormula::GetTrueDamage(80, *attacker, *target), 80.f);
    // Only the incoming damage is scaled; the flat 7 joins afterwards. Scaling the sum would give
    // 87 x 1.25 = 108.75 instead of 107.
    Wear(*attacker, {ItemBaseStat(ItemBaseAbility::TRUE_DMG_ONHIT, 7), ItemBaseStat(ItemBaseAbility::TRUE_DMG_RATE_ONHIT, 0.25f)});
    EXPECT_EQ(ZuFormula::GetTrueDamage(80, *attacker, *target), 107.f) << "7 + 1.25 x 80";
}

TEST_F(FormulaTest, GuardOnlyForNormalCards) {
    const auto attacker = Unit(); // hit rate 0.7 without a mastery row
    const auto sure = Unit();
    // The chance is the guard bonus minus the hit rate plus 1: 0.7 - 0.7 + 1 = 1 here, and -0.3 -
    // 0.7 + 1 = 0 for the other unit. Both ends make the outcome certain.
    AddStatus(*sure, {{S::PLUS_GUARD_RATE, 0.7f}}); // p = 1
    const auto never = Unit();
    AddStatus(*never, {{S::MINUS_GUARD_RATE, -0.3f}}); // p = 0
    bool guard = true;
    // A guarded hit does half its damage, 60 to 30.
    EXPECT_EQ(ZuFormula::GetGuardDamage(60, *attacker, *sure, ZuE_CARD_TYPE::NORMAL, guard), 30.f);
    EXPECT_TRUE(guard);
    // The same pair, whose guard is certain, so only the card type can explain the full damage.
    // The flag is reset as well.
    EXPECT_EQ(ZuFormula::GetGuardDamage(60, *attacker, *sure, ZuE_CARD_TYPE::SKILL_COMBAT, guard), 60.f);
    EXPECT_FALSE(guard) << "a skill card is never guarded";
    // Repeated because a small chance left by mistake would slip through a single roll.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(ZuFormula::IsGuard(*attacker, *never));

    // With no guard bonus p is (0 - 0.7) + 1 = 0.3.
    pf::EngineRandom::InitState(31);
    const auto target = Unit();
    int guarded = 0;
    // With 4000 rolls at 0.3 the share strays by about 0.007 (one standard deviation), so the
    // margin of 0.04 is wide, yet still tells 0.3 from 0 or from 1. The fixed seed makes each run
    // the same.
    const int rolls = 4000;
    for (int i = 0; i < rolls; ++i) guarded += ZuFormula::IsGuard(*attacker, *target) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(guarded) / rolls, 0.3, 0.04);
}

TEST_F(FormulaTest, LifeSteal) {
    // Rate and flat are each cut at 0 before they are added. In the last row 0.1 x 50 = 5 stays 5,
    // where cutting only the sum would give 5 - 3 = 2.
    const struct {
        const char* what;
        float rate, flat, expected;
    } cases[] = {
        {"a rate", 0.1f, 0, 5}, {"a flat", 0, 3, 3}, {"both", 0.1f, 3, 8}, {"negatives count as 0", -0.1f, -3, 0},
        {"a negative flat keeps the rate's part", 0.1f, -3, 5},
    };
    for (const auto& c : cases) {
        const auto attacker = Unit();
        std::vector<ItemBaseStat> stats;
        // A term of 0 is left off the gear altogether, so the single-term rows also cover an
        // attacker who lacks the other stat.
        if (c.rate != 0) stats.emplace_back(ItemBaseAbility::LIFE_STEAL_RATE_ONHIT, c.rate);
        if (c.flat != 0) stats.emplace_back(ItemBaseAbility::LIFE_STEAL_ONHIT, c.flat);
        if (!stats.empty()) Wear(*attacker, stats);
        EXPECT_FLOAT_EQ(ZuFormula::GetLifeSteal(50, *attacker), c.expected) << c.what;
    }
}

TEST_F(FormulaTest, WinAndKillExperience) {
    EXPECT_EQ(ZuFormula::GetWinExp({}), 0.f) << "no enemies: 0, not a division by zero";
    EXPECT_EQ(ZuFormula::GetWinExp({Unit(1, 205), Unit(1, 201)}), 15.f) << "(2 x 10 + 10) / 2";
    EXPECT_EQ(ZuFormula::GetWinExp({Unit(1, 202)}), 23.f) << "1.15 x 20";
    EXPECT_EQ(ZuFormula::GetWinExp({Unit(1, 203)}), 13.f) << "1.3 x 10";

    const auto attacker = Unit();
    // The trace is keyed by character ID, so the attacker gets one that the lookup below can name.
    attacker->SetCharacterID(ZuPvETeam::CharacterID::SECOND);
    const auto enemy = Unit(1, 205);
    std::shared_ptr<ZuPvECharacter> earner;
    ZuFormula::KillExpTrace trace;
    EXPECT_EQ(ZuFormula::GetKillExp(enemy, earner, trace), 0.f) << "no killing hit";
    EXPECT_EQ(earner, nullptr);
    EXPECT_EQ(ZuFormula::GetKillExp(nullptr, earner, trace), 0.f);
    EXPECT_TRUE(trace.empty());

    // This hit takes the enemy down and leaves the attacker on record as the one who did it.
    // GetKillExp finds its earner from that record.
    enemy->DamagedHP(ZuPvEDamageData(ExpeditionSkillStep::USE_CARD_DAMAGE_1, attacker, enemy, 500, 2, false, false));
    EXPECT_EQ(ZuFormula::GetKillExp(enemy, earner, trace), 20.f);
    EXPECT_EQ(earner, attacker);
    // Asserted before at(), which throws when the key is missing.
    ASSERT_EQ(trace.count(ZuPvETeam::CharacterID::SECOND), 1u);
    EXPECT_FALSE(trace.at(ZuPvETeam::CharacterID::SECOND).empty());

    // The earner's kill-exp item effect multiplies it.
    WearItemSkill(*attacker, Duskwarden::Model::Skill::HALDRINS_BOX, R"(<HALDRINS_BOX Value="1.5"/>)");
    // The enemy is not hit again: the earner's gear is read when the experience is asked for, so a
    // blade put on after the kill still counts.
    EXPECT_EQ(ZuFormula::GetKillExp(enemy, earner, trace), 30.f) << "2 x 10 x 1.5";
}

} // namespace
