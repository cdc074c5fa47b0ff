// The stats of an expedition unit: the sums of its row, its status effects,
// its item abilities and its item skills, and the four cached results.
#include <string>

#include "core/log/ZuLogger.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuFormula.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemBaseAbility;
using T = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;

// The hit rate of a unit whose weapon kind and rank have no mastery row.
constexpr float kHitRateWithoutMastery = 0.7f;

ItemBaseAbility A(std::int32_t code) { return static_cast<ItemBaseAbility>(code); }

// The battle trace: developer lines, nothing reads them back.
void Trace(const std::string& text) { ZuLogger::DebugGreen(text); }

} // namespace

float ZuPvECharacter::GetEffectValue(StatusType type) const {
    float sum = 0;
    for (const auto& effect : listEffect_)
        if (effect && !effect->p_dicCharacterStatus.empty() && effect->p_dicCharacterStatus.ContainsKey(type))
            sum += effect->GetCharacterStatusValue(type);
    return sum;
}

float ZuPvECharacter::GetEquipEffectValue(ItemBaseAbility type) const {
    float sum = 0;
    for (const auto& effect : listEquipEffect_)
        if (effect->p_itemAbility() == type) sum += effect->GetEffectValue();
    return sum;
}

float ZuPvECharacter::GetEquipEffectValue(const ZuPvECharacter& x, ItemBaseAbility type) const {
    float sum = 0;
    for (const auto& effect : listEquipEffect_)
        if (effect->p_itemAbility() == type) sum += effect->GetEffectValue(x);
    return sum;
}

float ZuPvECharacter::GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep, const std::any& param) {
    float sum = 0;
    for (const auto& effect : ExecuteEquipEffectList(step, isMainStep, param)) sum += effect->GetSkillEffectValue();
    return sum;
}

float ZuPvECharacter::SumEquip(std::int32_t first, std::int32_t last) const {
    float sum = 0;
    for (std::int32_t code = first; code <= last; ++code) sum += GetEquipEffectValue(A(code));
    return sum;
}

float ZuPvECharacter::SumEquip(const ZuPvECharacter& x, std::int32_t first, std::int32_t last) const {
    float sum = 0;
    for (std::int32_t code = first; code <= last; ++code) sum += GetEquipEffectValue(x, A(code));
    return sum;
}

float ZuPvECharacter::GetMaxHp() const {
    const float h = unitData_.health + unitData_.incrHealth * static_cast<float>(p_Level - 1);
    return h + (GetEquipEffectValue(ItemBaseAbility::CHR_MAX_HP) +
                GetEquipEffectValue(ItemBaseAbility::CHR_MAX_HP_RATE) * h);
}

float ZuPvECharacter::GetMaxStamina() const {
    const float s = unitData_.stamina + unitData_.incrStamina * static_cast<float>(p_Level - 1);
    return s + (GetEquipEffectValue(ItemBaseAbility::CHR_MAX_SP) +
                GetEquipEffectValue(ItemBaseAbility::CHR_MAX_SP_RATE) * s);
}

float ZuPvECharacter::GetNoramlOffence() const {
    return GetEffectValue(T::PLUS_NORMAL_OFFENCE) + GetEffectValue(T::MINUS_NORMAL_OFFENCE) +
           GetEquipEffectValue(ItemBaseAbility::CHR_AP);
}

float ZuPvECharacter::GetNoramlOffenceRate() const {
    return GetEffectValue(T::PLUS_NORMAL_OFFENCE_RATE) + GetEffectValue(T::MINUS_NORMAL_OFFENCE_RATE) +
           GetEquipEffectValue(ItemBaseAbility::CHR_AP_RATE);
}

float ZuPvECharacter::GetWeaponOffence() const {
    return GetEffectValue(T::PLUS_WEAPON_OFFENCE) + GetEffectValue(T::MINUS_WEAPON_OFFENCE) +
           GetEquipEffectValue(ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV) * static_cast<float>(p_Level);
}

float ZuPvECharacter::GetWeaponOffenceRate() const {
    return GetEffectValue(T::PLUS_WEAPON_OFFENCE_RATE) + GetEffectValue(T::MINUS_WEAPON_OFFENCE_RATE) +
           GetEquipEffectValue(ItemBaseAbility::ITEM_AP_RATE);
}

float ZuPvECharacter::GetNoramlDefence() const {
    return GetEffectValue(T::PLUS_NORMAL_DEFENCE) + GetEffectValue(T::MINUS_NORMAL_DEFENCE) +
           GetEquipEffectValue(ItemBaseAbility::CHR_DP);
}

float ZuPvECharacter::GetNoramlDefenceRate() const {
    return GetEffectValue(T::PLUS_NORMAL_DEFENCE_RATE) + GetEffectValue(T::MINUS_NORMAL_DEFENCE_RATE) +
           GetEquipEffectValue(ItemBaseAbility::CHR_DP_RATE);
}

float ZuPvECharacter::GetWeaponDefence() const {
    return GetEffectValue(T::PLUS_WEAPON_DEFENCE) + GetEffectValue(T::MINUS_WEAPON_DEFENCE);
}

float ZuPvECharacter::GetWeaponDefenceRate() const {
    return GetEffectValue(T::PLUS_WEAPON_DEFENCE_RATE) + GetEffectValue(T::MINUS_WEAPON_DEFENCE_RATE) +
           GetEquipEffectValue(ItemBaseAbility::ITEM_DP_RATE);
}

float ZuPvECharacter::GetCriticalRate() {
    const float plus = GetEffectValue(T::PLUS_CRITICAL_RATE);
    const float minus = GetEffectValue(T::MINUS_CRITICAL_RATE);
    const float fromItems = GetEquipCriticalHitRate();
    const float result = plus + CRITICAL_RATE + minus + fromItems;
    Trace("치명타 확률 = %기본치명타확률 + %장비버프 + (%캐릭터버프)\n" +
          pf::Format("{0} = {1} + {2} + ({3} + {4})", result, CRITICAL_RATE, fromItems, plus, minus));
    return result;
}

float ZuPvECharacter::GetEquipCriticalHitRate() {
    const float fromStats = SumEquip(3301, 3310);
    const float fromSkills = GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK,
                                                      true, std::any{});
    return fromStats + fromSkills;
}

float ZuPvECharacter::GetGuardRate() const {
    const float plus = GetEffectValue(T::PLUS_GUARD_RATE);
    const float minus = GetEffectValue(T::MINUS_GUARD_RATE);
    const float result = plus + minus + GUARD_RATE;
    Trace("가드 확률 = %기본가드확률 + (캐릭터버프)\n" +
          pf::Format("{0} = {1} + ({2} + {3})", result, GUARD_RATE, plus, minus));
    return result;
}

float ZuPvECharacter::GetHitRate() const {
    const ZuE_MASTERY_TYPE kind = GetCurMasteryType();
    const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
    const ExpeditionMasteryData* row = table ? table->Find(kind, GetMasteryRank(kind)) : nullptr;
    if (!row) {
        Trace(" 명중률 = 장착무기가 없으면 0.7 고정");
        return kHitRateWithoutMastery;
    }
    const float plus = GetEffectValue(T::PLUS_HIT_RATE);
    const float minus = GetEffectValue(T::MINUS_HIT_RATE);
    const float fromItems = GetEquipHitRate();
    const float hitRate = (plus + minus) + (fromItems + row->hitRatio);
    Trace("명중률 = %숙련도명중률 + %장비버프 + (캐릭터버프)\n" +
          pf::Format("{0} = {1} + {2} + ({3} + {4})", hitRate, row->hitRatio, fromItems, plus, minus));
    return hitRate;
}

float ZuPvECharacter::GetEquipHitRate() const { return SumEquip(3401, 3410); }

float ZuPvECharacter::GetCriticalAddDamageRate() const {
    return GetEffectValue(T::PLUS_CRITICAL_DAMAGE_RATE) + GetEffectValue(T::MINUS_CRITICAL_DAMAGE_RATE) +
           GetEquipCriticalAddDamageRate();
}

float ZuPvECharacter::GetEquipCriticalAddDamageRate() const { return SumEquip(3201, 3210); }
float ZuPvECharacter::GetEquipCriticalAddDamage() const { return SumEquip(3101, 3110); }

float ZuPvECharacter::GetDecrDMGRate(const ZuPvECharacter& attacker) const {
    return GetEffectValue(T::PLUS_DECR_DMG_RATE) + GetEffectValue(T::MINUS_DECR_DMG_RATE) -
           GetEquipDamagedByRate(attacker);
}

float ZuPvECharacter::GetEquipDamagedByRate(const ZuPvECharacter& attacker) const {
    return SumEquip(attacker, 2202, 2211);
}

float ZuPvECharacter::GetEquipDamagedBy(const ZuPvECharacter& attacker) const { return SumEquip(attacker, 2102, 2111); }

float ZuPvECharacter::GetDecrCriticalDMG() const { return GetEquipEffectValue(ItemBaseAbility::DMGED_BY_CRIT); }
float ZuPvECharacter::GetDecrCriticalDMGRate() const {
    return GetEquipEffectValue(ItemBaseAbility::DMGED_RATE_BY_CRIT);
}

float ZuPvECharacter::GetDecrSkillDMG(ZuE_CARD_TYPE type) const {
    return type == ZuE_CARD_TYPE::NORMAL ? 0.f : GetEquipEffectValue(ItemBaseAbility::DMGED_BY_SKILLTYPE);
}

float ZuPvECharacter::GetDecrSkillDMGRate(ZuE_CARD_TYPE type) const {
    return type == ZuE_CARD_TYPE::NORMAL ? 0.f : GetEquipEffectValue(ItemBaseAbility::DMGED_RATE_BY_SKILLTYPE);
}

float ZuPvECharacter::GetEquipTrueDamage() const { return SumEquip(1102, 1111); }
float ZuPvECharacter::GetEquipTrueDamageRate() const { return SumEquip(1202, 1211); }
float ZuPvECharacter::GetLifeSteal() const { return GetEquipEffectValue(ItemBaseAbility::LIFE_STEAL_ONHIT); }

float ZuPvECharacter::GetLifeStealRate() {
    const float fromStats = GetEquipEffectValue(ItemBaseAbility::LIFE_STEAL_RATE_ONHIT);
    const float fromSkills = GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::ADD_LIFE_STEAL_RATE, true, std::any{});
    return fromStats + fromSkills;
}

float ZuPvECharacter::GetAddSkillDamage(ZuPvECharacter* target) {
    const float main = GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE, true, std::any(target));
    const float sub = GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE, false, std::any(target));
    return main + sub;
}

float ZuPvECharacter::GetFinalOffence(bool showLog) { return ZuFormula::GetFinalOffence(*this, showLog); }

float ZuPvECharacter::GetFinalDefence(bool showLog) { return ZuFormula::GetFinalDefence(*this, showLog); }

void ZuPvECharacter::UpdateStatus() {
    p_MaxHP = GetMaxHp();
    p_MaxStamina = GetMaxStamina();
    p_Offence = GetFinalOffence(false);
    p_Defence = GetFinalDefence(false);
}

} // namespace Duskwarden::PvE
