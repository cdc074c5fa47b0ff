#include "expedition/session/units/ZuPvESkillEffectBase.h"

#include <algorithm>

namespace Duskwarden::PvE {

void ZuPvESkillEffectBase::AddStack(std::int32_t stackCount) {
    p_stackCount = std::min(p_stackCount + stackCount, p_skillData.maxStack);
    UpdateCharacterStatus();
}

bool ZuPvESkillEffectBase::Execute(ExpeditionSkillStep step) {
    if (step != p_step()) return false;
    return Action();
}

float ZuPvESkillEffectBase::GetCharacterStatusValue(ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE type) const {
    const float* stored = p_dicCharacterStatus.Find(type);
    if (!stored) return 0;
    const float computed = ComputedStatusValue(type);
    return computed != 0 ? computed : *stored;
}

} // namespace Duskwarden::PvE
