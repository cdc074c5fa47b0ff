#pragma once
// One change an equipped item makes to an expedition unit: one per usable
// base stat of the item (the stat form) and one for the item's skill (the
// skill form, which runs the item-skill script chosen by the skill's id).
// The unit keeps them in its item-effect list, sums the stat forms in its
// stats and raises the skill forms at the equipment effect steps.
//
// Decided:
// - An effect names its item by the item's code and finds it among the
//   wearer's equipment each time: a pointer into the equipment would dangle
//   when the slot is refilled or the equipment replaced. An effect whose item
//   is not worn changes no item (its counters and quantities stay put).
// - Each step's parameter travels in a std::any of a fixed type, listed with
//   the steps below; a parameter of another type fails the script's check.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/config/ModelEnums.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/EnumTable.h"

class ItemData;
struct SkillData;
namespace Duskwarden::Model {
struct FieldItem;
}

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvEEquipEffectSkillBase;

// The points of the expedition battle at which item effects are asked, with
// the parameter each is raised with: CONSUME_THROW bool (a guard throw),
// DAMAGE_REDUCTION_RATE float (the incoming damage), ADD_DAMAGE
// ZuPvECharacter* (the target), LAST_ATTACK_TO_KILL and CUMULATIVE_DAMAGE
// const std::vector<ZuPvEDamageData>* (the card's hits),
// ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD const ZuPvESimpleUseCardInfo* (the
// card played); the others none.
PF_ENUM(ZuE_EQUIP_EFFECT_STEP, std::int32_t, (NONE, 0), (CONSUME_THROW, 1), (CONSUME_BULLET, 2), (CONSUME_ARROW, 3),
        (DAMAGED, 4), (DAMAGE_REDUCTION_RATE, 5), (ADD_DAMAGE, 6), (FINAL_ADD_DAMAGE_RATE, 7), (FINAL_ADD_DAMAGE, 8),
        (LAST_ATTACK_TO_KILL, 9), (CUMULATIVE_DAMAGE, 10), (END_USE_CARD, 11),
        (INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK, 12), (ABSOLUTE_CRITICAL_DAMAGE, 13), (CHANGE_TURN, 14),
        (ADD_WIDE_AREA_DAMAGE, 15), (UNLIMIT_COST_OF_FOOD, 16), (INCREASE_ENEMY_KILL_EXP, 17),
        (ADD_LIFE_STEAL_RATE, 18), (ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD, 19));

struct ZuE_EquipEffectStepExtension {
    // The expedition skill step a card's run needs for an equipment step:
    // USE_CARD_END (400) for END_USE_CARD, NONE (0) for every other.
    static std::int32_t GetExpeditionSkillStep(ZuE_EQUIP_EFFECT_STEP step);
};

class ZuPvEEquipEffect {
public:
    using ItemBaseAbility = Duskwarden::Model::ItemBaseAbility;
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using FieldItem = Duskwarden::Model::FieldItem;
    using Skill = Duskwarden::Model::Skill;

    // BATTLE_EFFECT_BASE of ZuE_OBJECT_ID.
    static constexpr std::int32_t kObjId = 20004;

    // The stat form of one base stat of the item.
    ZuPvEEquipEffect(ZuPvECharacter& ch, const FieldItem& item, const ItemBaseStat& stat);
    // The skill form of the item's skill; its script comes from the item
    // skill registry (none for a skill without one).
    ZuPvEEquipEffect(ZuPvECharacter& ch, const FieldItem& item);
    ZuPvEEquipEffect(const ZuPvEEquipEffect&) = delete;
    ZuPvEEquipEffect& operator=(const ZuPvEEquipEffect&) = delete;
    virtual ~ZuPvEEquipEffect();

    virtual std::int32_t objId() const { return kObjId; }

    ZuPvECharacter& p_ch() const { return *ch_; }
    // The worn item of this effect's code; none when the wearer does not wear it.
    FieldItem* p_fieldItemData() const;
    ZuPvEEquipEffectSkillBase* p_effectSkill() const { return effectSkill_.get(); }
    const std::optional<ItemBaseStat>& p_itemStat() const { return stat_; }
    // The stat's ability; NONE for the skill form.
    ItemBaseAbility p_itemAbility() const { return stat_ ? stat_->baseAbility : ItemBaseAbility::NONE; }
    // The item's row and its skill row; none without.
    const ::ItemData* p_itemData() const;
    const ::SkillData* p_skillData() const;
    // The skill row's id as a Skill; NONE without a skill.
    Skill p_skillType() const;
    // The code of the item's row.
    std::int32_t p_itemCode() const { return itemCode_; }
    // The script's main and sub step; NONE without a script.
    ZuE_EQUIP_EFFECT_STEP p_step() const;
    ZuE_EQUIP_EFFECT_STEP p_subStep() const;

    // The stat value for the wearer's weapon kind in use, for that unit's, or
    // for a weapon kind: an ability bound to a kind of weapon counts only for
    // that kind (melee, ranged or one weapon kind), any other always.
    float GetEffectValue() const { return GetEffectValue(*ch_); }
    float GetEffectValue(const ZuPvECharacter& ch) const;
    float GetEffectValue(ZuE_WEAPON_TYPE weaponType) const;

    // Runs the script at a raised step: when the script's main (or sub) step
    // is that step and its check passes, its change, its action (main steps)
    // and its battle-UI refresh; true when it ran.
    bool Execute(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep, const std::any& param);
    // The script's check or change without the step test; false or nothing
    // without a script.
    bool CanExecute(bool isMainStep, const std::any& param);
    void Execute(bool isMainStep, const std::any& param);
    // The script's value; 0 without one.
    float GetSkillEffectValue() const;
    // The item skill's icon sprite, name and description in the expedition's
    // texts; empty without a script.
    std::string GetSkillIconName() const;
    std::string GetSkillName() const;
    std::string GetSkillDesc() const;
    // Resets the worn item's skill counters unless its skill is permanent.
    void ClearData();

protected:
    virtual void _Action(bool isMainStep);
    virtual void _UpdateUI(bool isMainStep);

private:
    ZuPvECharacter* ch_; // the wearer, which owns this effect
    std::int32_t itemCode_ = 0;
    std::optional<ItemBaseStat> stat_;
    std::unique_ptr<ZuPvEEquipEffectSkillBase> effectSkill_;
};

} // namespace Duskwarden::PvE
