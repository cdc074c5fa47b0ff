#include "data/tables/SkillDB.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"

void RegisterExpeditionItemSkills() {
    dw::SkillHooks::Get().pveItemSkillExists = [](int skillId) { return ZuPvEItemSkillDB::Instance().Exist(skillId); };
}
