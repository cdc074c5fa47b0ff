/*
 * Assigns the skill base's factory slot a capture-free lambda that passes the requested type
 * straight on to CreateSkillType.
 */
#include "expedition/battle/skills/types/SkillTypesRegistration.h"

#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/types/ZuPvESkillTypes.h"

void RegisterExpeditionSkillTypes() {
    Duskwarden::PvE::ZuPvESkillBase::SkillTypeCreate() = [](ExpeditionSkillType type) {
        return Duskwarden::PvE::CreateSkillType(type);
    };
}
