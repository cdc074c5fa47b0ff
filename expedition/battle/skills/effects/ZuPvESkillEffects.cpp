/*
 * Supplies the stack counts, status values and yes-or-no answers of effects that compute their
 * own. The values are worked out on each call from the row, the holder's equipment, the effect's
 * parameter or the stored stacks, and nothing is cached here, so a change of equipment shows in
 * the next answer.
 */
#include "expedition/battle/skills/effects/ZuPvESkillEffects.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/tables/ItemData.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

namespace {

using EffectStatus = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;

std::int32_t EquipGradePoints(Duskwarden::Model::ItemGrade grade) {
    using G = Duskwarden::Model::ItemGrade;
    switch (grade) {
    case G::COMMON: return 1;
    case G::UNCOMMON: return 5;
    case G::RARE: return 10;
    case G::EPIC: return 20;
    case G::LEGEND: return 50;
    default: return 0;
    }
}

// The first unit of a parameter that is a list of units, boxed by value or
// shared; none for any other parameter or an empty list.
std::shared_ptr<ZuPvECharacter> FirstParamUnit(const pf::Box& param) {
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;
    const Units* units = param.TryValue<Units>();
    // Declared outside the condition so that a shared list stays alive while the raw pointer to it
    // is in use.
    std::shared_ptr<Units> shared;
    if (!units && (shared = param.TryObject<Units>())) units = shared.get();
    if (!units || units->empty()) return nullptr;
    return units->front();
}

} // namespace

// One EPIC and two RARE items make 20 + 10 + 10 = 40 points, cut to 30 when maxStack is 30. Empty
// slots and items without a row add nothing.
std::int32_t ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS::GetStackCount() const {
    std::int32_t points = 0;
    if (const std::shared_ptr<ZuPvECharacter> holder = p_target())
        for (const Duskwarden::Model::FieldItem* item : holder->GetEquipments().GetAllItems())
            if (const ItemData* row = item ? item->GetItemData() : nullptr) points += EquipGradePoints(row->itemGrade);
    return std::min(points, p_skillData().maxStack);
}

float ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS::GetEffectStatusValue(StatusType type) const {
    if (type != EffectStatus::PLUS_FINAL_DEFENCE && type != EffectStatus::PLUS_FINAL_OFFENCE) return 0;
    return p_skillData().effectValue * static_cast<float>(GetStackCount());
}

float ZuPvESkillEffect_EFFECT_ALMA_LADRON::GetEffectStatusValue(StatusType type) const {
    // The unit's stats are read at the time of the call, so the bonus follows their later changes.
    const std::shared_ptr<ZuPvECharacter> unit = FirstParamUnit(p_param());
    if (!unit) return 0;
    if (type == EffectStatus::PLUS_FINAL_DEFENCE) return unit->GetFinalDefence(false) * p_skillData().effectValue;
    if (type == EffectStatus::PLUS_FINAL_OFFENCE) return unit->GetFinalOffence(false) * p_skillData().effectValue;
    return 0;
}

// The key is ignored, so a caller gets the same amount whichever status it asks about: 3 stacks of
// 2 give 6.
float ZuPvESkillEffect_EFFECT_NEURASTHENIA::GetEffectStatusValue(StatusType /*type*/) const {
    return p_skillData().effectValue * static_cast<float>(_stackCount);
}

float ZuPvESkillEffect_EFFECT_TOUGH::GetEffectStatusValue(StatusType type) const {
    if (type != EffectStatus::PLUS_FINAL_DEFENCE_RATE) return 0;
    return p_skillData().effectValue * static_cast<float>(_stackCount);
}

bool ZuPvESkillEffect_EFFECT_CONCENRATION::GetBoolValue() const {
    const float p = p_skillData().effectValue;
    // Values at or beyond 0 and 1 are settled without a draw or a log entry.
    if (p <= 0) return false;
    if (p >= 1) return true;
    const bool success = ZuChoose::Choose(p);
    ZuPvEBattleLog::SkillChooseConditon(p_id(), p, success);
    return success;
}

} // namespace Duskwarden::PvE
