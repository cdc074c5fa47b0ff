// Item cards: a food, ammunition or a throwing weapon of the run's bag used
// in battle. Its effect comes from the item row and is posted to the battle
// controller; afterwards the passive scripts of USE_INVENTORY_ITEM run.
//
// Decided:
// - The item is taken from the bag before its recovery is posted: a take that
//   fails (the bag no longer holds it) posts nothing, so it never heals or
//   loads for free.
// - The field item travels by value (CHANGE_EQUIP too), so the request does
//   not depend on the hand card or the bag stack it came from.
#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/records/ZuPvEPassiveSimpleInfo.h"
#include "expedition/battle/skills/ZuPvESkillController.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::FieldItem;
using ItemCtlAbility = Duskwarden::Model::ItemBaseAbility;
using ItemCtlType = Duskwarden::Model::ItemType;
using ItemCtlWeapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

void ItemCtlPost(ZuE_EVENT_MESSAGE_ID id, std::vector<pf::Box> param) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::BATTLE_SKILL_CONTROLLER, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                            std::move(param));
}

// The item row's property of that ability; none.
const ItemBaseStat* ItemCtlProperty(const ItemData& row, ItemCtlAbility ability) {
    const auto it = std::find_if(row.properties.begin(), row.properties.end(),
                                 [ability](const ItemBaseStat& stat) { return stat.baseAbility == ability; });
    return it == row.properties.end() ? nullptr : &*it;
}

bool ItemCtlHasTarget(const ZuPvESkillController::UnitList& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const auto& unit) { return unit != nullptr; });
}

// Takes `count` of the item from the run's bag; false when there is no run
// or the bag holds fewer.
bool ItemCtlTake(const FieldItem& item, std::int32_t count) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run && run->p_Bag.UseItem(item.item, count);
}

// BATTLE_CONTROLLER_SET_ITEM_CARD with the bag's battle items, sent as the
// battle always sends it.
void ItemCtlRefreshItemCards() {
    std::vector<FieldItem*> items;
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) items = run->GetBattleItemListFromBag();
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_SET_ITEM_CARD, ZuE_OBJECT_ID::BATTLE_STATE_START,
                            ZuE_OBJECT_ID::BATTLE_CARD_CONTROLLER, {pf::Box(std::move(items)), pf::Box(true)});
}

// The food of either kind: one item taken, then each target's recovery.
template <class PostRecovery>
bool ItemCtlFood(const ZuPvESkillController::UnitList& targets, const ZuPvESkillController::Unit& user,
                 const FieldItem& item, ItemCtlAbility ability, PostRecovery postRecovery) {
    if (!user || !ItemCtlHasTarget(targets)) return false;
    const ItemData* row = item.GetItemData();
    const ItemBaseStat* property = row ? ItemCtlProperty(*row, ability) : nullptr;
    if (!property) return false;
    if (!ItemCtlTake(item, 1)) return false;
    for (const auto& target : targets) {
        if (!target) continue;
        const float amount = (1 + target->GetEffectValue(
                                      ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE::PLUS_FOOD_EFFECT_INCREASE)) *
                             property->value;
        postRecovery(target, amount, row->name, property->value);
    }
    ItemCtlRefreshItemCards();
    return true;
}

} // namespace

bool ZuPvESkillController::Execute_ItemCard(const UseCard& useCard, Callback finish) {
    const Card card = useCard ? useCard->p_cardSimpleData() : nullptr;
    const FieldItem* item = card ? card->p_fieldItem() : nullptr;
    if (!item || useCard->p_target().empty() || !item->GetItemData()) return false;
    if (!CanRunRoutines()) return false;
    StartOnHost(Run_ItemCard(*item, useCard->p_target(), useCard->p_user(), std::move(finish)), "Run_ItemCard");
    return true;
}

pf::Routine ZuPvESkillController::Run_ItemCard(FieldItem item, UnitList targets, Unit user, Callback finish) {
    // A copy: the item-use passives read the row after the pause.
    std::optional<ItemData> row;
    if (const ItemData* found = item.GetItemData()) row = *found;
    bool used = false;
    if (row) {
        switch (row->itemType()) {
        case ItemCtlType::HEALTH_FOOD: used = RecoveryHP(targets, user, item); break;
        case ItemCtlType::STAMINA_FOOD: used = RecoveryStamina(targets, user, item); break;
        case ItemCtlType::AMMO: used = RecoveryAMMO(targets, user, item); break;
        default:
            if (row->weaponType == ItemCtlWeapon::THROW) used = ChangeEquip(targets, item);
            break;
        }
    }
    for (const Unit& target : targets)
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_BATTLE_UI_UPDATE, ZuE_OBJECT_ID::BATTLE_SKILL_CONTROLLER,
                                ZuE_OBJECT_ID::BATTLE_BATTLE_UI, {pf::Box(target)});
    co_await pf::WaitForSeconds(used ? ITEM_USE_TIME : 0.f);
    if (finish) finish();
    Execute(std::make_shared<ZuPvEPassiveSimpleInfo>(ExpeditionSkillStep::USE_INVENTORY_ITEM, targets,
                                                     row ? &*row : nullptr, nullptr));
}

bool ZuPvESkillController::RecoveryHP(const UnitList& targets, const Unit& user, const FieldItem& item) {
    return ItemCtlFood(targets, user, item, ItemCtlAbility::ITEM_HPRCVRY,
                       [&user](const Unit& target, float amount, const std::string& name, float value) {
                           ItemCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_HP,
                                       {pf::Box(user), pf::Box(target), pf::Box(amount), pf::Box(false)});
                           ZuPvEBattleLog::ItemRecoveryHPLog(name, value, target->p_CurHP());
                       });
}

bool ZuPvESkillController::RecoveryStamina(const UnitList& targets, const Unit& user, const FieldItem& item) {
    return ItemCtlFood(targets, user, item, ItemCtlAbility::ITEM_SPRCVRY,
                       [&user](const Unit& target, float amount, const std::string& name, float value) {
                           ItemCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_STAMINA,
                                       {pf::Box(user), pf::Box(target), pf::Box(amount)});
                           ZuPvEBattleLog::ItemRecoveryStaminaLog(name, value, target->p_CurStamina());
                       });
}

bool ZuPvESkillController::RecoveryAMMO(const UnitList& targets, const Unit& user, const FieldItem& item) {
    if (!user || !ItemCtlHasTarget(targets)) return false;
    const ItemData* ammo = item.GetItemData();
    if (!ammo) return false;
    std::vector<std::pair<Unit, std::int32_t>> loads;
    std::int32_t used = 0;
    for (const Unit& target : targets) {
        if (!target) continue;
        const FieldItem* weapon = target->GetEquipItem(ItemCtlType::WEAPON);
        const ItemData* weaponRow = weapon ? weapon->GetItemData() : nullptr;
        if (!weaponRow || !weaponRow->IsPVEProjectileWeapon() || weaponRow->loadableType != ammo->loadableType)
            continue;
        const std::int32_t room = target->GetLoadableAMMOCount();
        const std::int32_t left = item.quantity - used;
        if (room < 1 || left < 1) continue;
        const std::int32_t n = std::min(left, room);
        loads.emplace_back(target, n);
        used += n;
    }
    if (!ItemCtlTake(item, used)) return false;
    for (const auto& [target, n] : loads)
        ItemCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_AMMO,
                    {pf::Box(user), pf::Box(target), pf::Box(n)});
    ItemCtlRefreshItemCards();
    return true;
}

bool ZuPvESkillController::ChangeEquip(const UnitList& targets, const FieldItem& item) {
    if (targets.empty() || !targets.front() || item.IsEmpty()) return false;
    const Unit& first = targets.front();
    if (const FieldItem* weapon = first->GetEquipItem(ItemCtlType::WEAPON); weapon && !weapon->IsEmpty()) {
        const ItemData* row = weapon->GetItemData();
        // A unit holding another weapon does not switch to a thrown one.
        if (!row || row->weaponType != ItemCtlWeapon::THROW) return false;
    }
    ItemCtlPost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_CHANGE_EQUIP,
                {pf::Box(first), pf::Box(FieldItem(item))});
    return true;
}

} // namespace Duskwarden::PvE
