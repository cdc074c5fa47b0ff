#pragma once
// One change an equipped item makes to an expedition unit: one per usable
// base stat of the item (the stat form) and one for the item's skill (the
// skill form). The unit keeps them in its item-effect list and sums them in
// its stats.
//
// Still to come: the item-skill scripts and their factory, with the skill
// form's steps, runs and values; until then a skill-form effect has no script,
// so it never runs and its value is 0.
#include <any>
#include <cstdint>
#include <optional>

#include "core/config/ModelEnums.h"
#include "data/model/ItemBaseStat.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {
struct FieldItem;
}

namespace Duskwarden::PvE {

class ZuPvECharacter;

// The points of the expedition battle at which item effects are asked.
PF_ENUM(ZuE_EQUIP_EFFECT_STEP, std::int32_t, (NONE, 0), (CONSUME_THROW, 1), (CONSUME_BULLET, 2), (CONSUME_ARROW, 3),
        (DAMAGED, 4), (DAMAGE_REDUCTION_RATE, 5), (ADD_DAMAGE, 6), (FINAL_ADD_DAMAGE_RATE, 7), (FINAL_ADD_DAMAGE, 8),
        (LAST_ATTACK_TO_KILL, 9), (CUMULATIVE_DAMAGE, 10), (END_USE_CARD, 11),
        (INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK, 12), (ABSOLUTE_CRITICAL_DAMAGE, 13), (CHANGE_TURN, 14),
        (ADD_WIDE_AREA_DAMAGE, 15), (UNLIMIT_COST_OF_FOOD, 16), (INCREASE_ENEMY_KILL_EXP, 17),
        (ADD_LIFE_STEAL_RATE, 18), (ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD, 19));

class ZuPvEEquipEffect {
public:
    using ItemBaseAbility = Duskwarden::Model::ItemBaseAbility;
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;

    // The stat form of one base stat of the item.
    ZuPvEEquipEffect(ZuPvECharacter& ch, const Duskwarden::Model::FieldItem& item, const ItemBaseStat& stat);
    // The skill form of the item's skill.
    ZuPvEEquipEffect(ZuPvECharacter& ch, const Duskwarden::Model::FieldItem& item);
    virtual ~ZuPvEEquipEffect() = default;

    ZuPvECharacter& p_ch() const { return *ch_; }
    const std::optional<ItemBaseStat>& p_itemStat() const { return stat_; }
    // The stat's ability; NONE for the skill form.
    ItemBaseAbility p_itemAbility() const { return stat_ ? stat_->baseAbility : ItemBaseAbility::NONE; }
    // The code of the item's row.
    std::int32_t p_itemCode() const { return itemCode_; }
    // The script's main and sub step; NONE without a script.
    virtual ZuE_EQUIP_EFFECT_STEP p_step() const { return ZuE_EQUIP_EFFECT_STEP::NONE; }
    virtual ZuE_EQUIP_EFFECT_STEP p_subStep() const { return ZuE_EQUIP_EFFECT_STEP::NONE; }

    // The stat value for the wearer's weapon kind in use, for that unit's, or
    // for a weapon kind: an ability bound to a kind of weapon counts only for
    // that kind (melee, ranged or one weapon kind), any other always.
    float GetEffectValue() const { return GetEffectValue(*ch_); }
    float GetEffectValue(const ZuPvECharacter& ch) const;
    float GetEffectValue(ZuE_WEAPON_TYPE weaponType) const;

    // Runs the script at a raised step; false without one.
    virtual bool Execute(ZuE_EQUIP_EFFECT_STEP /*step*/, bool /*isMainStep*/, const std::any& /*param*/) {
        return false;
    }
    // The script's value; 0 without one.
    virtual float GetSkillEffectValue() const { return 0; }

private:
    ZuPvECharacter* ch_; // the wearer, which owns this effect
    std::int32_t itemCode_ = 0;
    std::optional<ItemBaseStat> stat_;
};

} // namespace Duskwarden::PvE
