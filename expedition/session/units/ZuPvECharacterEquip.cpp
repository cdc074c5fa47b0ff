// The equipment of an expedition unit, its item effects, its status effects
// and the ammunition of its projectile weapon.
//
// Decided:
// - The effects of an item another displaces leave with it: staying, they
//   would count an item the unit no longer wears (two template items of one
//   slot would add up).
// - An item goes into its slot before its effects are made, so that the
//   skill form finds the worn item (where its counters live) from the start.
#include <algorithm>
#include <optional>
#include <utility>

#include "data/model/ItemBaseStat.h"
#include "data/tables/ItemData.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;

namespace {

// The worn quiver (a trinket loading arrows); none without one.
Duskwarden::Model::FieldItem* WornQuiver(Duskwarden::Model::Equipments& equipments) {
    Duskwarden::Model::FieldItem* trinket = equipments.GetEquipItem(ItemType::TRINKET);
    const ItemData* row = trinket ? trinket->GetItemData() : nullptr;
    return row && row->IsQuiverItem() ? trinket : nullptr;
}

} // namespace

// ---- equipment ----

void ZuPvECharacter::SetEquipments(Equipments equipments) {
    p_Equipments = std::move(equipments);
    for (const FieldItem* item : p_Equipments.GetAllItems()) AddEquipEffect(*item);
    UpdateMaxActionCost();
    UpdateStatus();
}

void ZuPvECharacter::EquipItem(FieldItem* newEquip, Duskwarden::Model::Inventory* inven) {
    if (!newEquip || !inven) return;
    const ItemData* row = newEquip->GetItemData();
    if (!row) return;
    FieldItem* worn = p_Equipments.GetEquipItem(static_cast<ItemType>(row->itemTypeCode));
    if (!worn) {
        EquipFieldItem(*newEquip);
        inven->RemoveItem(newEquip);
        return;
    }
    const ItemData* wornRow = worn->GetItemData();
    const bool sameThrown = wornRow && wornRow->weaponType == ZuE_WEAPON_TYPE::THROW && worn->item == newEquip->item;
    if (!sameThrown) {
        FieldItem old = *worn;
        RemoveEquipItem(wornRow ? wornRow->itemTypeCode : row->itemTypeCode);
        EquipFieldItem(*newEquip);
        inven->RemoveItem(newEquip);
        inven->AddItem(std::move(old), false, false);
        return;
    }
    const std::int32_t room = wornRow->maxInventorOverlapQty - worn->quantity;
    if (room < 1) return;
    const std::int32_t moved = std::max(0, std::min(newEquip->quantity, room));
    worn->quantity += moved;
    newEquip->quantity -= moved;
    if (newEquip->quantity <= 0) inven->RemoveItem(newEquip);
}

void ZuPvECharacter::EquipFieldItem(const FieldItem& fieldItem) {
    const ItemData* row = fieldItem.GetItemData();
    if (row)
        if (const FieldItem* replaced = p_Equipments.GetEquipItem(static_cast<ItemType>(row->itemTypeCode)))
            RemoveEquipEffect(*replaced);
    p_Equipments.EquipFieldItem(fieldItem);
    AddEquipEffect(fieldItem);
    if (row && row->itemTypeCode == static_cast<std::int32_t>(ItemType::WEAPON)) UpdateMaxActionCost();
    UpdateStatus();
}

void ZuPvECharacter::RemoveEquipItem(std::int32_t itemType) {
    const FieldItem* item = p_Equipments.GetEquipItem(static_cast<ItemType>(itemType));
    if (!item) return;
    RemoveEquipEffect(*item);
    p_Equipments.RemoveEquipItem(itemType);
    if (itemType == static_cast<std::int32_t>(ItemType::WEAPON)) UpdateMaxActionCost();
    UpdateStatus();
}

// ---- item effects ----

void ZuPvECharacter::AddEquipEffect(const FieldItem& data) {
    const ItemData* row = data.GetItemData();
    if (!row || row->properties.empty()) return;
    for (const ItemBaseStat& stat : row->properties)
        if (ItemBaseStat::CheckUseAbillity(stat.baseAbility))
            listEquipEffect_.push_back(std::make_shared<ZuPvEEquipEffect>(*this, data, stat));
    if (row->skillData()) listEquipEffect_.push_back(std::make_shared<ZuPvEEquipEffect>(*this, data));
}

void ZuPvECharacter::AddEquipEffect(std::shared_ptr<ZuPvEEquipEffect> data) {
    if (data) listEquipEffect_.push_back(std::move(data));
}

void ZuPvECharacter::RemoveEquipEffect(const FieldItem& data) {
    const ItemData* row = data.GetItemData();
    if (!row) return;
    const std::int32_t code = row->code;
    std::erase_if(listEquipEffect_, [code](const auto& effect) { return effect->p_itemCode() == code; });
}

ZuPvECharacter::EquipEffectList ZuPvECharacter::GetEquipEffectList(const FieldItem& data) const {
    EquipEffectList found;
    const ItemData* row = data.GetItemData();
    if (!row) return found;
    for (const auto& effect : listEquipEffect_)
        if (effect->p_itemCode() == row->code) found.push_back(effect);
    return found;
}

ZuPvECharacter::EquipEffectList ZuPvECharacter::GetEquipEffectList(ItemBaseAbility type) const {
    EquipEffectList found;
    for (const auto& effect : listEquipEffect_)
        if (effect->p_itemAbility() == type) found.push_back(effect);
    return found;
}

ZuPvECharacter::EquipEffectList ZuPvECharacter::GetEquipEffectList(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep) const {
    EquipEffectList found;
    // No effect runs at step NONE, which is also what a script-less effect
    // answers for its steps.
    if (step == ZuE_EQUIP_EFFECT_STEP::NONE) return found;
    for (const auto& effect : listEquipEffect_)
        if ((isMainStep ? effect->p_step() : effect->p_subStep()) == step) found.push_back(effect);
    return found;
}

ZuPvECharacter::EquipEffectList ZuPvECharacter::ExecuteEquipEffectList(ZuE_EQUIP_EFFECT_STEP step, bool isMainStep,
                                                                       const std::any& param) {
    EquipEffectList fired;
    for (const auto& effect : GetEquipEffectList(step, isMainStep))
        if (effect->Execute(step, isMainStep, param)) fired.push_back(effect);
    return fired;
}

// ---- status effects ----

namespace {

template <class Pred>
ZuPvECharacter::EffectList EffectsWhere(const ZuPvECharacter::EffectList& list, Pred pred) {
    ZuPvECharacter::EffectList found;
    for (const auto& effect : list)
        if (pred(*effect)) found.push_back(effect);
    return found;
}

template <class Pred>
std::shared_ptr<ZuPvESkillEffectBase> FirstEffectWhere(const ZuPvECharacter::EffectList& list, Pred pred) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& effect) { return pred(*effect); });
    return found == list.end() ? nullptr : *found;
}

} // namespace

void ZuPvECharacter::AddEffect(std::shared_ptr<ZuPvESkillEffectBase> data) {
    if (data) listEffect_.push_back(std::move(data));
}

void ZuPvECharacter::UpdateEffect(std::shared_ptr<ZuPvESkillEffectBase> data) {
    if (!data) return;
    RemoveEffect(data->p_groupID());
    AddEffect(std::move(data));
}

void ZuPvECharacter::RemoveEffect(ExpeditionSkillGroupId id) {
    if (id == 0) return;
    const auto found =
        std::find_if(listEffect_.begin(), listEffect_.end(), [id](const auto& effect) { return effect->p_groupID() == id; });
    if (found != listEffect_.end()) listEffect_.erase(found);
}

void ZuPvECharacter::RemoveAllEffect(ExpeditionSkillId id) {
    if (id == 0) return;
    std::erase_if(listEffect_, [id](const auto& effect) { return effect->p_id() == id; });
}

void ZuPvECharacter::RemoveAllEffectByTurnCount(std::int32_t turnCount) {
    std::erase_if(listEffect_, [turnCount](const auto& effect) { return effect->p_turnCount() == turnCount; });
}

ZuPvECharacter::EffectList ZuPvECharacter::GetEffectListById(ExpeditionSkillId id) const {
    return EffectsWhere(listEffect_, [id](const ZuPvESkillEffectBase& effect) { return effect.p_id() == id; });
}

ZuPvECharacter::EffectList ZuPvECharacter::GetEffectListBySubType(ExpeditionSkillSubType type) const {
    return EffectsWhere(listEffect_,
                        [type](const ZuPvESkillEffectBase& effect) { return effect.p_skillSubType() == type; });
}

ZuPvECharacter::EffectList ZuPvECharacter::GetEffectListByType(ExpeditionSkillType type) const {
    return EffectsWhere(listEffect_, [type](const ZuPvESkillEffectBase& effect) { return effect.p_skillType() == type; });
}

ZuPvECharacter::EffectList ZuPvECharacter::GetEffectList(ExpeditionSkillStep step) const {
    return EffectsWhere(listEffect_, [step](const ZuPvESkillEffectBase& effect) {
        return effect.p_step() == step || effect.p_step() == ExpeditionSkillStep::ALL;
    });
}

ZuPvECharacter::EffectList ZuPvECharacter::GetEffectList(StatusType type) const {
    return EffectsWhere(listEffect_, [type](const ZuPvESkillEffectBase& effect) {
        return effect.p_dicCharacterStatus.Find(type) != nullptr;
    });
}

ZuPvECharacter::EffectList ZuPvECharacter::GetEffectListByTurnCount(std::int32_t turnCount) const {
    return EffectsWhere(listEffect_,
                        [turnCount](const ZuPvESkillEffectBase& effect) { return effect.p_turnCount() == turnCount; });
}

std::shared_ptr<ZuPvESkillEffectBase> ZuPvECharacter::GetEffect(ExpeditionSkillGroupId id) const {
    return FirstEffectWhere(listEffect_, [id](const ZuPvESkillEffectBase& effect) { return effect.p_groupID() == id; });
}

std::shared_ptr<ZuPvESkillEffectBase> ZuPvECharacter::GetEffectBySubType(ExpeditionSkillSubType type) const {
    return FirstEffectWhere(listEffect_,
                            [type](const ZuPvESkillEffectBase& effect) { return effect.p_skillSubType() == type; });
}

std::shared_ptr<ZuPvESkillEffectBase> ZuPvECharacter::GetEffectByType(ExpeditionSkillType type) const {
    return FirstEffectWhere(listEffect_,
                            [type](const ZuPvESkillEffectBase& effect) { return effect.p_skillType() == type; });
}

std::shared_ptr<ZuPvESkillEffectBase> ZuPvECharacter::GetEffectBySkillId(double skillID) const {
    return FirstEffectWhere(listEffect_, [skillID](const ZuPvESkillEffectBase& effect) {
        return static_cast<double>(effect.p_id()) == skillID;
    });
}

bool ZuPvECharacter::AddStack(ExpeditionSkillGroupId id, std::int32_t stackCount) {
    const std::shared_ptr<ZuPvESkillEffectBase> effect = GetEffect(id);
    if (!effect || effect->p_skillType() != kStackSkillType) return false;
    if (effect->p_stackCount() >= effect->p_skillData().maxStack) return false;
    effect->AddStack(stackCount);
    return true;
}

ZuPvECharacter::EffectList ZuPvECharacter::ExecuteEffect(ExpeditionSkillStep step) {
    EffectList acted;
    for (const auto& effect : GetEffectList(step))
        if (effect->Execute(step)) acted.push_back(effect);
    return acted;
}

std::vector<std::string> ZuPvECharacter::GetAddStartDrawCard() const {
    const std::shared_ptr<ZuPvESkillEffectBase> cheerUp = GetEffect(kCheerUpGroup);
    if (!cheerUp) return {};
    return {cheerUp->p_skillData().subParam2};
}

// ---- ammunition ----

bool ZuPvECharacter::ConsumeAMMO(std::int32_t count, bool isGuard) {
    FieldItem* weapon = p_Equipments.GetEquipItem(ItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    if (!row || !row->IsPVEProjectileWeapon()) return false;
    if (row->weaponType == ZuE_WEAPON_TYPE::THROW) {
        if (weapon->quantity < count) return false;
        weapon->quantity -= count;
        ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::CONSUME_THROW, true, std::any(isGuard));
        return true;
    }
    if (row->loadableType == LoadableType::BULLET) {
        if (ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::CONSUME_BULLET, true, std::any{})) count = 0;
    } else if (row->loadableType == LoadableType::ARROW) {
        if (ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::CONSUME_ARROW, true, std::any{})) {
            count = 0;
        } else if (FieldItem* quiver = WornQuiver(p_Equipments)) {
            if (weapon->loadingQuantity + quiver->loadingQuantity < count) return false;
            if (quiver->loadingQuantity >= count) {
                quiver->loadingQuantity -= count;
                return true;
            }
            count -= quiver->loadingQuantity;
            quiver->loadingQuantity = 0;
        }
    }
    if (weapon->loadingQuantity < count) return false;
    weapon->loadingQuantity -= count;
    return true;
}

std::int32_t ZuPvECharacter::RecoveryAMMO(std::int32_t count) {
    FieldItem* weapon = p_Equipments.GetEquipItem(ItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    if (!row || !row->IsPVEProjectileWeapon()) return 0;
    const std::int32_t first = weapon->GetLoadableCount(count);
    if (first > 0) {
        weapon->loadingQuantity += first;
        count -= first;
    }
    if (count > 0 && row->weaponType == ZuE_WEAPON_TYPE::BOW)
        if (FieldItem* quiver = WornQuiver(p_Equipments)) {
            const std::int32_t second = quiver->GetLoadableCount(count);
            if (second > 0) quiver->loadingQuantity += second;
            return first + std::max(0, second);
        }
    return first;
}

std::int32_t ZuPvECharacter::GetLoadableAMMOCount() const {
    const FieldItem* weapon = p_Equipments.GetEquipItem(ItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    if (!row || !row->IsPVEProjectileWeapon()) return 0;
    std::int32_t free = weapon->GetLoadableCount();
    if (row->weaponType == ZuE_WEAPON_TYPE::BOW) {
        const FieldItem* trinket = p_Equipments.GetEquipItem(ItemType::TRINKET);
        const ItemData* trinketRow = trinket ? trinket->GetItemData() : nullptr;
        if (trinketRow && trinketRow->IsQuiverItem()) free += trinket->GetLoadableCount();
    }
    return free;
}

} // namespace Duskwarden::PvE
