#pragma once
// The shop's small enumerations and their helpers: the ticket kinds named by
// the sub types of TICKET goods, the sub types of INSTANT and DNA goods, the
// booster icons, and what the inventory and shop show of boosters, tickets
// and asset icons. Member names are the sub type texts the server sends
// ("LABYRINTH_TICKET"), so neither names nor values may change. The other
// sub-type kinds are in data/records/GoodsSubTypes.h, the amount kinds in
// data/records/GoodsTypeExtension.h.
#include <cstdint>
#include <string>

#include "data/records/AssetType.h"
#include "data/records/GoodsSubTypes.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(TicketType, std::int32_t, (CHARACTER_EXP_25, 0), (LABYRINTH_TICKET, 1), (LABYRINTH_MEMBERSHIP_TICKET, 2));

// Sub types of INSTANT goods.
PF_ENUM(InstantType, std::int32_t, (NONE, 0), (NICKNAME_CHANGE, 1), (CHARACTER_RECOVER, 2), (CHARACTER_EXP_25, 3));
// Sub types of DNA goods.
PF_ENUM(DnaType, std::int32_t, (NONE, 0), (CHARACTER_DNA, 1), (DNA_SAMPLE, 2));
// The mark a booster shows: a bought booster, an event bonus, or both.
PF_ENUM(BoosterIconType, std::int32_t, (NONE, 0), (BOOSTER, 1), (BONUS, 2), (BOOSTER_BONUS, 3));

struct BoosterTypeExtension {
    // The inventory lists every booster but the tenfold gold and point ones.
    static bool IsShowInven(BoosterType type) {
        return type != BoosterType::GOLD_10 && type != BoosterType::VORNPOINT_10;
    }
};

struct BoosterIconTypeExtension {
    // The mark's sprite; empty for NONE and numbers that name no mark.
    static std::string GetIconName(BoosterIconType type) {
        switch (type) {
            case BoosterIconType::BOOSTER: return "Common_Icon_Booster";
            case BoosterIconType::BONUS: return "Common_Icon_Event";
            case BoosterIconType::BOOSTER_BONUS: return "Common_Icon_BnE";
            case BoosterIconType::NONE: break;
        }
        return {};
    }
};

struct TicketTypeExtension {
    // The labyrinth tickets are shown by the labyrinth screens, not the inventory.
    static bool IsShowInven(TicketType type) {
        return type != TicketType::LABYRINTH_TICKET && type != TicketType::LABYRINTH_MEMBERSHIP_TICKET;
    }
};

struct AssetTypeExtension {
    // "AssetIcon_{type name}_{amount}"; a number that names no asset type
    // prints as its digits.
    static std::string GetAssetTexture(AssetType type, std::int32_t amount) {
        return "AssetIcon_" + PfEnumTable(type).ToString(type) + "_" + std::to_string(amount);
    }
};

} // namespace Duskwarden::Model
