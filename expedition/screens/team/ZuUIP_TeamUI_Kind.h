#pragma once
// The screens a team panel serves, shared by the panel and its entries
// (ZuUIP_TeamUI::ZuE_UI_TYPE is this type).
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

PF_ENUM(ZuE_TEAM_UI_TYPE, std::int32_t, (Expedition, 0), (BattlePreparation, 1), (Battle, 2));

} // namespace Duskwarden::PvE
