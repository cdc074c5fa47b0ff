// The equipment of an expedition unit and the two effect lists its stats
// read, in the least form the stats need.
#include <algorithm>
#include <utility>

#include "data/model/ItemBaseStat.h"
#include "data/tables/ItemData.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

using Duskwarden::Model::ItemType;

void ZuPvECharacter::AddEffect(std::shared_ptr<ZuPvESkillEffectBase> data) {
    if (data) listEffect_.push_back(std::move(data));
}

void ZuPvECharacter::AddEquipEffect(const FieldItem& data) {
    const ItemData* row = data.GetItemData();
    if (!row || row->properties.empty()) return;
    for (const ItemBaseStat& stat : row->properties)
        if (ItemBaseStat::CheckUseAbillity(stat.baseAbility))
            listEquipEffect_.push_back(std::make_shared<ZuPvEEquipEffect>(*this, data, stat));
    if (row->skillData()) listEquipEffect_.push_back(std::make_shared<ZuPvEEquipEffect>(*this, data));
}

void ZuPvECharacter::RemoveEquipEffect(const FieldItem& data) {
    const ItemData* row = data.GetItemData();
    if (!row) return;
    const std::int32_t code = row->code;
    std::erase_if(listEquipEffect_, [code](const auto& effect) { return effect->p_itemCode() == code; });
}

void ZuPvECharacter::SetEquipments(Equipments equipments) {
    p_Equipments = std::move(equipments);
    for (const FieldItem* item : p_Equipments.GetAllItems()) AddEquipEffect(*item);
    UpdateMaxActionCost();
    UpdateStatus();
}

void ZuPvECharacter::EquipFieldItem(const FieldItem& fieldItem) {
    const ItemData* row = fieldItem.GetItemData();
    // The effects of an item this one displaces leave with it: staying, they
    // would count an item the unit no longer wears (two template items of
    // one slot would add up).
    if (row)
        if (const FieldItem* replaced = p_Equipments.GetEquipItem(static_cast<ItemType>(row->itemTypeCode)))
            RemoveEquipEffect(*replaced);
    AddEquipEffect(fieldItem);
    p_Equipments.EquipFieldItem(fieldItem);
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

} // namespace Duskwarden::PvE
