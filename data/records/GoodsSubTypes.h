#pragma once
// The enumerations whose value names are the sub types of goods entries
// ("8-GOLD" is a gold booster, "10-ICE_BOX" an ice box, "35-Zividu-A_GROWTH"
// a DNA of Zividu's A growth signature), and the currency a product is paid
// in. Values are the server's and the game data's, so none may change.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// How a product is paid. There is no 5.
PF_ENUM(PurchaseMethod, std::int32_t, (NONE, 0), (IAP, 1), (GOLD, 2), (GEM, 3), (VORNPOINT, 4), (CREDIT, 6),
        (MILEAGE, 7), (EXPERIMENT_MEMORY, 8), (TOURNAMENT_POINT, 9), (VOTE_TICKET, 10), (VOTE_STAMP, 11),
        (LABYRINTH_POINT, 12));

// Sub types of BOOSTER and BOOSTER_DURATION goods.
PF_ENUM(BoosterType, std::int32_t, (NONE, 0), (GOLD, 1), (VORNPOINT, 2), (RANKPOINT, 3), (CHARACTER_EXP, 4),
        (GOLD_10, 5), (VORNPOINT_10, 6), (CHARACTER_EXP_20, 7), (LABYRINTH, 8));

// Sub types of SUPPLY_BOX goods.
PF_ENUM(SupplyBoxType, std::int32_t, (NONE, 0), (LIGHT_LUNCH_BOX, 1), (OFFENSIVE_BOX, 2), (DEFENSIVE_BOX, 3),
        (ICE_BOX, 4), (PUNCH_WEAPON_BOX, 101), (BLADE_WEAPON_BOX, 102), (STAB_WEAPON_BOX, 103),
        (BLADE_STAB_WEAPON_BOX, 104), (BLUNT_WEAPON_BOX, 105), (GUN_WEAPON_BOX, 106), (BOW_WEAPON_BOX, 107),
        (THROW_WEAPON_BOX, 108), (PROTECTOR_BOX, 109), (UNCOMMON_HP_BOX, 110), (UNCOMMON_ST_BOX, 111),
        (RARE_HP_BOX, 112), (RARE_ST_BOX, 113), (EPIC_EQUIP_BOX, 114), (LEGEND_WEAPON_BOX, 115),
        (LEGEND_PROTECTOR_BOX, 116));

// Sub types of MEMBERSHIP goods.
PF_ENUM(MembershipType, std::int32_t, (NONE, 0), (REVIVE, 1), (RESEARCH_SUPPORT, 2), (EXPERT_RESEARCH_SUPPORT, 3),
        (TOURNAMENT_TICKET_SUPPORT, 4), (LABYRINTH_MEMBERSHIP, 5), (LABYRINTH_BOOSTER, 6));

} // namespace Duskwarden::Model

namespace ZuScript::GameDB {

// A character's signature kinds; the second part of a DNA goods sub type.
PF_ENUM(ZuE_SignatureType, std::int32_t, (NONE, 0), (A_GROWTH, 101), (B_GROWTH, 201), (C_GROWTH, 301), (D_GROWTH, 401),
        (A_FIXED, 102), (B_FIXED, 202), (C_FIXED, 302), (D_FIXED, 402));

} // namespace ZuScript::GameDB
