#include "expedition/session/units/ZuPvEEquipEffect.h"

#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ItemData.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// The first codes of the runs of nine weapon-bound abilities; each run's
// offsets are melee, ranged, then punch, blunt, blade, stab, throw, bow, gun.
constexpr std::int32_t kWeaponBoundRuns[] = {1103, 1203, 2103, 2203, 3102, 3202, 3302, 3402};
constexpr ZuE_WEAPON_TYPE kRunWeapons[] = {ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::BLUNT, ZuE_WEAPON_TYPE::BLADE,
                                           ZuE_WEAPON_TYPE::STAB,  ZuE_WEAPON_TYPE::THROW, ZuE_WEAPON_TYPE::BOW,
                                           ZuE_WEAPON_TYPE::GUN};

std::int32_t ItemCodeOf(const Duskwarden::Model::FieldItem& item) {
    const ItemData* row = item.GetItemData();
    return row ? row->code : item.item;
}

} // namespace

ZuPvEEquipEffect::ZuPvEEquipEffect(ZuPvECharacter& ch, const Duskwarden::Model::FieldItem& item,
                                   const ItemBaseStat& stat)
    : ch_(&ch), itemCode_(ItemCodeOf(item)), stat_(stat) {}

ZuPvEEquipEffect::ZuPvEEquipEffect(ZuPvECharacter& ch, const Duskwarden::Model::FieldItem& item)
    : ch_(&ch), itemCode_(ItemCodeOf(item)) {}

float ZuPvEEquipEffect::GetEffectValue(const ZuPvECharacter& ch) const {
    ZuE_WEAPON_TYPE weapon = ch.GetCurWeaponType();
    if (weapon == ZuE_WEAPON_TYPE::BLADE_STAB)
        weapon = ch.GetMasteryRank(ZuE_MASTERY_TYPE::BLADE) < ch.GetMasteryRank(ZuE_MASTERY_TYPE::STAB)
                     ? ZuE_WEAPON_TYPE::STAB
                     : ZuE_WEAPON_TYPE::BLADE;
    return GetEffectValue(weapon);
}

float ZuPvEEquipEffect::GetEffectValue(ZuE_WEAPON_TYPE weaponType) const {
    if (!stat_) return 0;
    const auto code = static_cast<std::int32_t>(stat_->baseAbility);
    for (const std::int32_t first : kWeaponBoundRuns) {
        const std::int32_t offset = code - first;
        if (offset < 0 || offset > 8) continue;
        bool counts = false;
        if (offset == 0)
            counts = WeaponTypeExtension::IsMeleeWeapon(weaponType);
        else if (offset == 1)
            counts = WeaponTypeExtension::IsRangedWeapon(weaponType);
        else
            counts = weaponType == kRunWeapons[offset - 2];
        return counts ? stat_->value : 0.f;
    }
    return stat_->value;
}

} // namespace Duskwarden::PvE
