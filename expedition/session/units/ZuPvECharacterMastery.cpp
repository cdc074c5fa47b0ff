// The weapon mastery of an expedition unit: experience per kind, the kind
// and rank in use, the gain from battle and the maximum action cost.
#include <algorithm>
#include <string>

#include "core/log/ZuLogger.h"
#include "data/records/ZuEnum.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ZuE_WEAPON_TYPE;

// A weapon kind's mastery kind goes by name; BLADE_STAB and Random have none
// (the conversion logs and gives NONE).
ZuE_MASTERY_TYPE MasteryKindOf(ZuE_WEAPON_TYPE weapon) {
    return ZuEnum::Convert<ZuE_MASTERY_TYPE>(PfEnumTable(weapon).ToString(weapon));
}

const ExpeditionMasteryDB* Table() { return GameDB::expeditionMastery(); }

} // namespace

void ZuPvECharacter::SetMastery(ZuE_MASTERY_TYPE weapon, float exp) {
    // Only the seven kinds: a code of another kind must not add a key the
    // map walk (GetTopMasterys) would then report.
    if (float* stored = p_Mastery.Find(weapon)) *stored = exp;
}

float ZuPvECharacter::GetMasteryExp(ZuE_MASTERY_TYPE weapon) const {
    if (weapon == ZuE_MASTERY_TYPE::NONE) weapon = ZuE_MASTERY_TYPE::PUNCH;
    const float* stored = p_Mastery.Find(weapon);
    return stored ? *stored : 0.f;
}

void ZuPvECharacter::AddMasteryExp(ZuE_MASTERY_TYPE weapon, float addExp) {
    if (float* stored = p_Mastery.Find(weapon)) *stored += addExp;
    UpdateMaxActionCost();
}

bool ZuPvECharacter::AddMastery(ZuE_MASTERY_TYPE masteryType, float addValue, ZuE_MASTERY_TYPE& mastery,
                                float& curMastery) {
    const float plus = GetEffectValue(StatusType::PLUS_MASTERY_RATE);
    const float minus = GetEffectValue(StatusType::MINUS_MASTERY_RATE);
    const float old = GetMasteryExp(masteryType);
    const float gained = (plus + 1 + minus) * addValue;
    AddMasteryExp(masteryType, gained);
    mastery = masteryType;
    curMastery = GetMasteryExp(masteryType);
    const std::string text = "숙련도 획득 값 = 획득숙련도 * (1 + (캐릭터버프))\n" +
                             pf::Format("{0} = {1} * (1 + {2})", gained, addValue, plus) + "\n" +
                             std::string(117, '-') + "\n";
    ZuLogger::DebugGreen(
        pf::Format("[{0}][{1}] {2} {3} -> {4}\n{5}", p_teamID, p_characterID, p_className(), old, curMastery, text));
    return true;
}

std::vector<ZuE_MASTERY_TYPE> ZuPvECharacter::GetTopMasterys() const {
    std::vector<ZuE_MASTERY_TYPE> top;
    if (p_Mastery.empty()) return top;
    float best = p_Mastery.begin()->second;
    for (const auto& [kind, exp] : p_Mastery) best = std::max(best, exp);
    for (const auto& [kind, exp] : p_Mastery)
        if (exp == best) top.push_back(kind);
    return top;
}

ZuE_MASTERY_TYPE ZuPvECharacter::GetCurMasteryType() const {
    const ZuE_WEAPON_TYPE weapon = GetCurWeaponType();
    if (weapon == ZuE_WEAPON_TYPE::BLADE_STAB)
        return GetMasteryRank(ZuE_MASTERY_TYPE::BLADE) < GetMasteryRank(ZuE_MASTERY_TYPE::STAB)
                   ? ZuE_MASTERY_TYPE::STAB
                   : ZuE_MASTERY_TYPE::BLADE;
    // An empty projectile weapon already reads as BLUNT here.
    return MasteryKindOf(weapon);
}

ZuE_MASTERY_RANK_TYPE ZuPvECharacter::GetMasteryRank(ZuE_MASTERY_TYPE type) const {
    const float* exp = p_Mastery.Find(type);
    if (type == ZuE_MASTERY_TYPE::NONE || !exp) return ZuE_MASTERY_RANK_TYPE::F;
    const ExpeditionMasteryDB* table = Table();
    return table ? table->FindRankType(type, *exp) : ZuE_MASTERY_RANK_TYPE::NONE;
}

ZuE_MASTERY_RANK_TYPE ZuPvECharacter::GetMasteryRank(ZuE_WEAPON_TYPE type) const {
    if (type == ZuE_WEAPON_TYPE::BLADE_STAB)
        return std::max(GetMasteryRank(ZuE_MASTERY_TYPE::BLADE), GetMasteryRank(ZuE_MASTERY_TYPE::STAB));
    return GetMasteryRank(MasteryKindOf(type));
}

const ExpeditionMasteryData* ZuPvECharacter::GetCurMasteryData() const {
    const ExpeditionMasteryDB* table = Table();
    if (!table) return nullptr;
    const ZuE_MASTERY_TYPE kind = GetCurMasteryType();
    return table->Find(kind, GetMasteryExp(kind));
}

float ZuPvECharacter::GetMasteryValue() const {
    const ExpeditionMasteryDB* table = Table();
    const ExpeditionMasteryData* row = table ? table->Find(GetCurMasteryType(), GetMasteryRank(GetCurWeaponType()))
                                             : nullptr;
    return row ? row->attackRatio : 0.f;
}

void ZuPvECharacter::UpdateMaxActionCost() {
    const ExpeditionMasteryDB* table = Table();
    if (p_IsMonster()) {
        p_MaxActionCost = table ? table->GetMonstMaxActionCost() : 0;
        return;
    }
    const ExpeditionMasteryData* row = GetCurMasteryData();
    p_MaxActionCost = row ? row->cost : 0;
}

} // namespace Duskwarden::PvE
