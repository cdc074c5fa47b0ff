#pragma once
// The alerts of team play, with their names (the team alert's debug line
// prints the name).
#include <cstdint>

#include "data/model/SurvivorEnums.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(TeamAlertType, std::int32_t, (None, 0), (Enemy, 1), (Monster, 2), (RunAway, 3), (Help, 4), (Attack, 5),
        (Disperse, 7), (PressOn, 8), (FallowMe, 9), (OK, 10), (MadeItem, 11), (KIll_Monster, 12), (Kill_Player, 13),
        (Installed_Trap, 14), (Damaged, 15), (CorpseItem, 16), (RequestItem, 17), (Assist, 18), (GetBuff, 19),
        (UsePotentialSkill, 20), (DeadTeamPlayer, 21), (ReviveStart, 30), (SkillUse, 40));

} // namespace Duskwarden::Model
