/*
 * Turns unit stats, status effects and item skills into battle numbers. No state is kept here
 * between calls: traces go to the shared damage log, and the kill trace goes to the caller's map.
 * GetNormalDamage is the core that the skill and rate variants pass through. It asks the units for
 * offence and defence instead of calling GetFinalOffence and GetFinalDefence, which
 * RegisterBattleFormulas plugs in as hooks. The adjustment functions take the damage so far and
 * return the next value, so their order changes the outcome. Critical and guard checks also report
 * their verdict through a bool reference.
 */
#include "expedition/battle/ZuFormula.h"

#include <any>
#include <string>

#include "data/model/Inventory.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using StatusKind = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;
using EquipStep = ZuE_EQUIP_EFFECT_STEP;
using Duskwarden::Model::ItemBaseAbility;

// Writes the rule in words on one line and the same rule filled with numbers on the next, so the
// two can be matched term by term. The text is added to the end of the shared log and nothing here
// trims it.
void AppendFormulaTrace(const std::string& words, const std::string& numbers) {
    std::string& log = ZuPvEBattleLog::strDamageLog();
    log += words;
    log += '\n';
    log += numbers;
    log += '\n';
}

// The offence bonus the item skill of the worn weapon has gathered; 0
// without weapon or without skill state (which is not made by asking).
float WeaponItemSkillOffence(ZuPvECharacter& ch) {
    Duskwarden::Model::FieldItem* weapon = ch.GetEquipItem(Duskwarden::Model::ItemType::WEAPON);
    if (!weapon || !weapon->HasPvEItemSkillData()) return 0;
    return static_cast<float>(weapon->p_pveItemSkillData().offenceAdd);
}

} // namespace

// Three sums are built apart, each with its own rate, then share one overall rate. With 100 base,
// 20 normal offence and a normal rate of 0.5 the first part is 180; 50 from equipment at rate 0
// and a buff of 10 bring it to 240; an overall rate of 1.25 gives 300.
float ZuFormula::GetFinalOffence(ZuPvECharacter& ch, bool showLog) {
    const ExpeditionUnitData& row = ch.p_UnitData();
    // Growth starts above level 1: offence 100 with incrOffence 10 gives 100 at level 1 and 120 at
    // level 3.
    const float base = row.offence + row.incrOffence * static_cast<float>(ch.p_Level - 1);
    const float normalOffence = ch.GetNoramlOffence();
    const float normalOffenceRate = ch.GetNoramlOffenceRate();
    const float addedBase = (base + normalOffence) * (normalOffenceRate + 1);

    const float itemSkillOffence = WeaponItemSkillOffence(ch);
    const float equipOffence = ch.GetEquipments().GetPVEEquipOffence();
    const float weaponOffence = ch.GetWeaponOffence();
    const float weaponOffenceRate = ch.GetWeaponOffenceRate();
    const float equip = (equipOffence + weaponOffence + itemSkillOffence) * (weaponOffenceRate + 1);

    const float plusFinal = ch.GetEffectValue(StatusKind::PLUS_FINAL_OFFENCE);
    const float minusFinal = ch.GetEffectValue(StatusKind::MINUS_FINAL_OFFENCE);
    const float itemFinal = ch.GetEquipSkillEffectValue(EquipStep::FINAL_ADD_DAMAGE, true, std::any{});
    // The minus effect is added like the plus effect, so it lowers the offence when its value is
    // negative.
    const float buff = plusFinal + minusFinal + itemFinal;

    const float totalRate = ch.GetEquipEffectValue(ItemBaseAbility::TOTAL_AP_RATE);
    const float mastery = ch.GetMasteryValue();
    const float plusRate = ch.GetEffectValue(StatusKind::PLUS_FINAL_OFFENCE_RATE);
    const float minusRate = ch.GetEffectValue(StatusKind::MINUS_FINAL_OFFENCE_RATE);
    const float itemRate = ch.GetEquipSkillEffectValue(EquipStep::FINAL_ADD_DAMAGE_RATE, true, std::any{});
    // The rates add up before they multiply: two bonuses of 0.1 give 1.2, not 1.21.
    const float rate = totalRate + 1 + mastery + plusRate + minusRate + itemRate;

    const float result = (addedBase + equip + buff) * rate;
    if (showLog)
        AppendFormulaTrace(
            "최종 공격력 = ((기본 공격력 + 일반 공격력) x (일반 공격력 비율 + 1) + (장비 공격력 + 무기 공격력 + "
            "아이템 스킬 공격력) x (무기 공격력 비율 + 1) + 버프 공격력) x 공격력 비율",
            pf::Format("{0} = (({1} + {2}) x ({3} + 1) + ({4} + {5} + {6}) x ({7} + 1) + ({8} + {9} + {10})) x "
                       "({11} + 1 + {12} + {13} + {14} + {15})",
                       result, base, normalOffence, normalOffenceRate, equipOffence, weaponOffence, itemSkillOffence,
                       weaponOffenceRate, plusFinal, minusFinal, itemFinal, totalRate, mastery, plusRate, minusRate,
                       itemRate));
    return result;
}

// Same shape as the offence, but without item skill, final item or mastery terms. A base of 50
// with 10 normal defence at rate 0, 40 from equipment at rate 0.5 and no buff gives 60 + 60 = 120
// before the overall rate.
float ZuFormula::GetFinalDefence(ZuPvECharacter& ch, bool showLog) {
    const ExpeditionUnitData& row = ch.p_UnitData();
    const float base = row.defence + row.incrDefence * static_cast<float>(ch.p_Level - 1);
    const float normalDefence = ch.GetNoramlDefence();
    const float normalDefenceRate = ch.GetNoramlDefenceRate();
    const float addedBase = (base + normalDefence) * (normalDefenceRate + 1);

    const float equipDefence = ch.GetEquipments().GetEquipDefence();
    const float weaponDefence = ch.GetWeaponDefence();
    const float weaponDefenceRate = ch.GetWeaponDefenceRate();
    const float equip = (equipDefence + weaponDefence) * (weaponDefenceRate + 1);

    const float plusFinal = ch.GetEffectValue(StatusKind::PLUS_FINAL_DEFENCE);
    const float minusFinal = ch.GetEffectValue(StatusKind::MINUS_FINAL_DEFENCE);
    const float buff = plusFinal + minusFinal;

    const float totalRate = ch.GetEquipEffectValue(ItemBaseAbility::TOTAL_DP_RATE);
    const float plusRate = ch.GetEffectValue(StatusKind::PLUS_FINAL_DEFENCE_RATE);
    const float minusRate = ch.GetEffectValue(StatusKind::MINUS_FINAL_DEFENCE_RATE);
    const float rate = (totalRate + 1) + (plusRate + minusRate);

    const float result = (addedBase + equip + buff) * rate;
    if (showLog)
        AppendFormulaTrace(
            "최종 방어력 = ((기본 방어력 + 일반 방어력) x (일반 방어력 비율 + 1) + (장비 방어력 + 무기 방어력) x "
            "(무기 방어력 비율 + 1) + 버프 방어력) x 방어력 비율",
            pf::Format("{0} = (({1} + {2}) x ({3} + 1) + ({4} + {5}) x ({6} + 1) + ({7} + {8})) x (({9} + 1) + ({10} "
                       "+ {11}))",
                       result, base, normalDefence, normalDefenceRate, equipDefence, weaponDefence, weaponDefenceRate,
                       plusFinal, minusFinal, totalRate, plusRate, minusRate));
    return result;
}

float ZuFormula::GetNormalDamage(ZuPvECharacter& attacker, ZuPvECharacter& target, float skillDamageRate,
                                 float addSkillDamage) {
    // Passing true makes both units trace their totals, so those lines stand in the log ahead of
    // the damage line that uses them.
    const float offence = attacker.GetFinalOffence(true);
    const float defence = target.GetFinalDefence(true);
    const float added = attacker.GetAddSkillDamage(&target);
    // Defence 100 halves the hit, and the flat additions come after that, untouched by defence or
    // rate. Offence 200 against defence 100 gives 100; a skill rate of 0.5 makes it 150; 10 added
    // damage ends at 160.
    const float result = offence * 100 / (defence + 100) * (1 + skillDamageRate) + (added + addSkillDamage);
    AppendFormulaTrace("일반 데미지 = (공격력 x 100) / (방어력 + 100) x (1 + 스킬 데미지 비율) + (추가 데미지 + 스킬 추가 데미지)",
                       pf::Format("{0} = ({1} x 100) / ({2} + 100) x (1 + {3}) + ({4} + {5})", result, offence,
                                  defence, skillDamageRate, added, addSkillDamage));
    return result;
}

float ZuFormula::GetNormalDamage_AddDamageRate(float skillDamageRate, ZuPvECharacter& attacker,
                                               ZuPvECharacter& target) {
    // Here the rate is a bonus on top of the full hit: 0.5 means one and a half times the offence
    // part. Flat additions are not scaled.
    return GetNormalDamage(attacker, target, skillDamageRate, 0);
}

float ZuFormula::GetNormalDamage_Rate(float rate, ZuPvECharacter& attacker, ZuPvECharacter& target) {
    // Here the rate is a share of the finished hit: 0.5 means half of it, including the attacker's
    // added skill damage.
    return GetNormalDamage(attacker, target, 0, 0) * rate;
}

float ZuFormula::GetSkillDamage(const ZuPvEDamageFormulaInfo& info, ZuPvECharacter& attacker, ZuPvECharacter& target) {
    return GetNormalDamage(attacker, target, info.Get_SkillDamageRate(), info.Get_AddSkillDamage());
}

float ZuFormula::GetDecrDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target,
                               ZuE_CARD_TYPE cardType) {
    const float rateTaken = target.GetDecrDMGRate(attacker);
    // The incoming damage travels to the item skill as a float inside std::any, so a reader has to
    // cast it back to exactly float. It is the value before this function's own reductions.
    const float rateItems = target.GetEquipSkillEffectValue(EquipStep::DAMAGE_REDUCTION_RATE, true, std::any(damage));
    const float r1 = rateTaken + rateItems;
    const float f1 = target.GetDecrDMG(attacker);
    // The flat term f1 is added in both branches, where f2 below changes sign
    // with its rate. Kept as the battle's rule; flagged for review.
    const float d1 = r1 < 0 ? (1 - r1) * damage + f1 : (damage - r1 * damage) + f1;

    const float r2 = target.GetDecrSkillDMGRate(cardType);
    const float f2 = target.GetDecrSkillDMG(cardType);
    // The second stage works on d1, not on the original damage, and depends on the card type. With
    // d1 at 100, a rate of 0.2 and a flat value of 5 the result is 100 - 20 - 5 = 75.
    const float d2 = r2 < 0 ? f2 + d1 * (1 - r2) : (d1 - d1 * r2) - f2;
    // A hit reduced past zero counts as 0; the trace still shows the unclamped d2 beside the
    // result.
    const float result = d2 <= 0 ? 0.f : d2;
    AppendFormulaTrace("받는 데미지 = ((데미지 - 감소 비율 x 데미지) + 감소 수치) 에서 스킬 타입 감소 적용",
                       pf::Format("{0} = ({1}, {2}, {3}) -> {4} ({5}, {6}) -> {7}", result, damage, r1, f1, d1, r2, f2,
                                  d2));
    return result;
}

bool ZuFormula::IsCriticalHit(ZuPvECharacter& attacker) {
    const float absolute = attacker.GetEquipSkillEffectValue(EquipStep::ABSOLUTE_CRITICAL_DAMAGE, false, std::any{});
    // An item's absolute critical settles the matter without a roll, so no random number is drawn
    // for it.
    if (absolute > 0) return true;
    return ZuChoose::Choose(attacker.GetCriticalRate());
}

float ZuFormula::GetCriticalHitDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target,
                                      bool& isCriticalHit) {
    // The flag is written before the first return, so the caller can read it whatever the outcome.
    // A hit that is not critical passes through unchanged and leaves no trace.
    isCriticalHit = IsCriticalHit(attacker);
    if (!isCriticalHit) return damage;
    // Asked for again because IsCriticalHit hands back only its verdict, and the value decides
    // which formula applies.
    const float absolute = attacker.GetEquipSkillEffectValue(EquipStep::ABSOLUTE_CRITICAL_DAMAGE, false, std::any{});
    float critical = 0;
    if (absolute > 0) {
        // The absolute value replaces the usual critical bonuses: 1 turns 100 damage into 200, and
        // kCriticalDamageRate plays no part.
        critical = (absolute + 1) * damage;
    } else {
        const float flat = attacker.GetEquipCriticalAddDamage();
        const float rate = attacker.GetCriticalAddDamageRate();
        // With 100 damage, a flat bonus of 10 and a rate of 0.2 this is 10 + 1.6 x 100 = 170.
        critical = flat + (rate + kCriticalDamageRate) * damage;
    }
    const float takenFlat = target.GetDecrCriticalDMG();
    const float takenRate = target.GetDecrCriticalDMGRate();
    // The target's adjustments apply to both kinds of critical, and negative values reduce it: 170
    // with a rate of -0.5 and a flat value of -5 ends at 80.
    const float result = takenFlat + critical * (takenRate + 1);
    AppendFormulaTrace("치명타 데미지 = 치명타 피해 수치 + 치명타 데미지 x (치명타 피해 비율 + 1)",
                       pf::Format("{0} = {1} + {2} x ({3} + 1)", result, takenFlat, critical, takenRate));
    return result;
}

float ZuFormula::GetTrueDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& /*target*/) {
    const float flat = attacker.GetEquipTrueDamage();
    const float rate = attacker.GetEquipTrueDamageRate();
    // The flat part is not scaled by the rate: 100 damage with rate 0.1 and flat 15 gives 125.
    // Without either bonus the damage comes back unchanged.
    const float result = flat + (rate + 1) * damage;
    AppendFormulaTrace("고정 데미지 = 고정 데미지 수치 + (고정 데미지 비율 + 1) x 데미지",
                       pf::Format("{0} = {1} + ({2} + 1) x {3}", result, flat, rate, damage));
    return result;
}

bool ZuFormula::IsGuard(ZuPvECharacter& attacker, ZuPvECharacter& target) {
    const float guard = target.GetGuardRate();
    const float hit = attacker.GetHitRate();
    // A hit rate of 1 leaves the guard rate as the chance; a lower one raises it. Guard 0.25
    // against hit 1 gives 0.25, against hit 0.75 it gives 0.5.
    const float p = (guard - hit) + 1;
    AppendFormulaTrace("가드 확률 = (가드율 - 명중률) + 1", pf::Format("{0} = ({1} - {2}) + 1", p, guard, hit));
    // Chances at or beyond the ends are settled without a roll, so ZuChoose gets a value strictly
    // between 0 and 1 and no random number is used up.
    if (p <= 0) return false;
    if (p >= 1) return true;
    return ZuChoose::Choose(p);
}

float ZuFormula::GetGuardDamage(float damage, ZuPvECharacter& attacker, ZuPvECharacter& target,
                                ZuE_CARD_TYPE cardType, bool& isGuard) {
    // The card type is tested first; the short circuit keeps IsGuard from rolling and tracing for
    // other cards.
    isGuard = cardType == ZuE_CARD_TYPE::NORMAL && IsGuard(attacker, target);
    return isGuard ? damage * kGuardDamageRate : damage;
}

float ZuFormula::GetLifeSteal(float damage, ZuPvECharacter& attacker) {
    const float rate = attacker.GetLifeStealRate();
    const float flat = attacker.GetLifeSteal();
    const float part = rate > 0 ? rate * damage : 0.f;
    // With 200 damage, rate 0.1 and flat 5 this is 25; with flat -5 it is 20. The trace prints the
    // raw rate and flat, so a negative one shows there although it was ignored.
    const float result = flat > 0 ? flat + part : part;
    AppendFormulaTrace("흡혈 = 흡혈 수치 + 흡혈 비율 x 데미지",
                       pf::Format("{0} = {1} + {2} x {3}", result, flat, rate, damage));
    return result;
}

float ZuFormula::GetGradeFactor(ZuE_UNIT_GRADE grade) {
    switch (grade) {
        case ZuE_UNIT_GRADE::GRADE_UNCOMMON: return 1.15f;
        case ZuE_UNIT_GRADE::GRADE_RARE:
        case ZuE_UNIT_GRADE::GRADE_EPIC: return 1.3f;
        case ZuE_UNIT_GRADE::GRADE_LEGEND: return 2.0f;
        default: return 1.0f;
    }
}

float ZuFormula::GetWinExp(const Units& enemies) {
    float sum = 0;
    float count = 0;
    for (const auto& enemy : enemies) {
        // Empty slots count neither in the sum nor in the divisor, so they do not pull the mean
        // down. An UNCOMMON and a LEGEND enemy with 100 kill exp each give (115 + 200) / 2 =
        // 157.5.
        if (!enemy) continue;
        sum += GetGradeFactor(enemy->p_Grade) * static_cast<float>(enemy->p_UnitData().killExp);
        count += 1;
    }
    return count > 0 ? sum / count : 0.f;
}

float ZuFormula::GetKillExp(const std::shared_ptr<ZuPvECharacter>& enemy, std::shared_ptr<ZuPvECharacter>& earner,
                            KillExpTrace& trace) {
    // Cleared first, so an early return cannot leave the earner of a previous kill in the caller's
    // variable.
    earner.reset();
    if (!enemy || !enemy->p_murdererLog()) return 0;
    earner = enemy->p_murdererLog()->p_attacker();
    if (!earner) return 0;
    const float factor = GetGradeFactor(enemy->p_Grade);
    const float killExp = static_cast<float>(enemy->p_UnitData().killExp);
    float exp = factor * killExp;
    const float bonus = earner->GetEquipSkillEffectValue(EquipStep::INCREASE_ENEMY_KILL_EXP, true, std::any{});
    // The bonus is a whole multiplier, not an addition to 1: 1.5 turns 130 into 195. Zero means no
    // bonus and must not be multiplied in, or the experience would vanish.
    if (bonus > 0) exp *= bonus;
    // The map entry is created on the unit's first kill, and later kills add their lines to it.
    trace[earner->p_characterID] += pf::Format("처치 경험치 = 등급 보정 x 처치 경험치 (x 아이템 보너스)\n{0} = {1} x {2} ({3})\n",
                                               exp, factor, killExp, bonus);
    return exp;
}

} // namespace Duskwarden::PvE
