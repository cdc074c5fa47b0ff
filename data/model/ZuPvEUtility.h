#pragma once
// The expedition's per-item skill state and its item-instance keys, in the
// least form the inventory records use; the expedition fills in the rest.
#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/ExpeditionUnitEnums.h"

namespace Duskwarden::Model {

// One item's expedition skill state; empty when made.
struct ZuPvEItemSkillData {
    bool isPermanentEffect = false;
    std::int32_t offenceAdd = 0;
    float cumulativeDamage = 0;
    std::int32_t useCardCount = 0;
    std::int32_t elapsedTurnCount = 0;
};

class ZuPvEUtility {
public:
    ZuPvEUtility() = delete;
    // A new instance key: the item code in decimal, a hyphen and twelve
    // random letters and digits ("301101-Ab3...").
    static std::string GenerateFieldItemCode(std::int32_t itemCode);
    // --- default weapons ---
    // The item code of a mastery kind's default weapon: 11000 (fists) for
    // PUNCH and for any value outside BLUNT..GUN.
    static std::int32_t GetDefaultWeaponItemCode(Duskwarden::PvE::ZuE_MASTERY_TYPE type);
    // A new field item of that weapon (a fresh key, the row's bundle size,
    // offence and defence, and a full load for an expedition projectile
    // weapon); none when the item table lacks the row.
    static std::optional<struct FieldItem> GetDefaultWeaponCode(Duskwarden::PvE::ZuE_MASTERY_TYPE type);
};

} // namespace Duskwarden::Model
