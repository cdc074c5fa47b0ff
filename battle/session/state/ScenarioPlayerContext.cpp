/*
 * Runs the tutorial player's bag, equipment and attack totals locally: it changes the held objects
 * in place, then passes the same objects to the inherited update calls so that the change is
 * announced. UseItem hands equipable items to EquipItem and spends food through SubItem, which
 * ends in RemoveItem for the last piece of a stack. Room in the bag is checked before anything
 * moves, so an exchange or unequip refused for space leaves bag and slots as they were. Attack and
 * defence are kept as base plus bonus and announced as sums.
 */
#include "battle/session/state/ScenarioPlayerContext.h"

#include "battle/facade/IngameFailureEffects.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"

using namespace Duskwarden::Model;

ScenarioPlayerContext::ScenarioPlayerContext(IngameEventManager& hub) : PlayerContext(hub) {
    ability->level = 1;
    myWeaponType = WeaponType::PUNCH;
}

ScenarioPlayerContext::~ScenarioPlayerContext() = default;

void ScenarioPlayerContext::SetFieldCharacter(std::shared_ptr<FieldCharacter> record) {
    // A null record leaves the old one in place, because fieldCharacter must never be null.
    if (!record) {
        ZuLogger::LogError("[ScenarioPlayerContext.SetFieldCharacter] FieldCharacter is null");
        return;
    }
    fieldCharacter = std::move(record);
    // The new totals are only stored here; the hub hears of them at the next
    // UpdateBattleAbility().
    currentOffence = fieldCharacter->CharacterOffence;
    currentDefence = fieldCharacter->CharacterDefence;
    addOffence = 0;
    addDefence = 0;
}

void ScenarioPlayerContext::UpdateFieldCharacter(std::shared_ptr<FieldCharacter> record) {
    // The record is passed as a copy of the pointer, not moved, because it is read again below.
    // The PUNCH override comes after the base update so that it has the last word on the weapon
    // kind.
    PlayerContext::UpdateFieldCharacter(record);
    if (record && record->myWeaponType == WeaponType::NONE && equipments->equips.empty())
        myWeaponType = WeaponType::PUNCH;
}

void ScenarioPlayerContext::UpdateBattleAbility() {
    eventManager.UpdateBattleAbility(currentOffence + addOffence, currentDefence + addDefence);
}

void ScenarioPlayerContext::UpdateBattleAbilityOffence(float value) {
    // The bonus replaces the previous one and does not add up: with an attack of 10, a bonus of 5
    // and then one of 3 announces 15 and then 13.
    addOffence = value;
    UpdateBattleAbility();
}

void ScenarioPlayerContext::UpdateBattleAbilityDefence(float value) {
    addDefence = value;
    UpdateBattleAbility();
}

// ---- the item actions ----

bool ScenarioPlayerContext::AddItem(const FieldItem& item) {
    if (inventory->FieldItems.size() >= kMaxBagItems) return false;
    // Stacks are not merged, so a second item of a code already held takes a place of its own.
    inventory->FieldItems.push_back(item);
    UpdateInventory(inventory);
    InventoryRotate* ring = InventoryRotate::Instance();
    Ingame_Basic* hud = Ingame_Panel<Ingame_Basic>::inst();
    // The position is looked up after the inventory update, once the item is in the bag. Without a
    // ring or HUD only the turning is skipped.
    if (ring && hud) ring->SetInventoryPosition(hud->GetSelectItemNumber(item.item));
    return true;
}

bool ScenarioPlayerContext::RemoveItem(const FieldItem& item) {
    if (!inventory->RemoveItem(inventory->Find(item.item))) return false;
    UpdateInventory(inventory);
    return true;
}

bool ScenarioPlayerContext::SubItem(std::int32_t itemCode) {
    FieldItem* held = inventory->Find(itemCode);
    if (!held) return false;
    // Removal gets a copy, since held points into the bag entry that is about to disappear.
    if (held->quantity < 2) return RemoveItem(FieldItem(*held));
    --held->quantity;
    UpdateInventory(inventory);
    return true;
}

bool ScenarioPlayerContext::EquipItem(const FieldItem& item) {
    const ::ItemData* row = item.GetItemData();
    if (!row) {
        ZuLogger::LogError("[ScenarioPlayerContext.EquipItem] no item row for " + std::to_string(item.item));
        return false;
    }
    const std::int32_t slot = row->itemTypeCode;
    std::optional<FieldItem> previous;
    if (const auto taken = equipments->equips.find(slot); taken != equipments->equips.end()) previous = taken->second;
    if (previous) {
        // The equipped item frees its own place if it comes from the bag. With 6 stacks including
        // it, 5 remain and the old item fits; with 6 stacks and an item from elsewhere, 6 remain
        // and the exchange is refused.
        const std::size_t leftInBag = inventory->FieldItems.size() - (inventory->Find(item.item) ? 1 : 0);
        if (leftInBag >= kMaxBagItems) return false;
    }
    const FieldItem equipping = item; // the argument may be a stack of the bag
    // Removal comes first, because with a full bag AddItem would refuse the old item.
    RemoveItem(equipping);
    if (previous) AddItem(*previous);
    equipments->equips[slot] = equipping;
    UpdateEquipments(equipments);
    if (row->itemType() == ItemType::WEAPON) {
        // The mastery value itself is unchanged; it is sent again because another weapon can make
        // a different kind count.
        const WeaponType counted = GetEquipFamiliarity();
        UpdateFamiliarity(counted, GetFamiliarity(counted));
    }
    return true;
}

bool ScenarioPlayerContext::UnEquipItem(ItemType itemType) {
    const auto held = equipments->equips.find(static_cast<std::int32_t>(itemType));
    if (held == equipments->equips.end() || inventory->FieldItems.size() >= kMaxBagItems) return false;
    // Copied before the erase, which invalidates the iterator.
    const FieldItem taken = held->second;
    equipments->equips.erase(held);
    AddItem(taken);
    UpdateEquipments(equipments);
    return true;
}

bool ScenarioPlayerContext::UseItem(const FieldItem& item) {
    const ::ItemData* row = item.GetItemData();
    // An item without a row gets NONE, so it skips both food branches, and these can use row
    // without a test of their own.
    const ItemType type = row ? row->itemType() : ItemType::NONE;
    if (row && row->IsEquipable()) return EquipItem(item);
    if (type == ItemType::STAMINA_FOOD) {
        if (ability->stamina >= ability->maxStamina) {
            Refuse("목마르지 않아");
            return false;
        }
        AddStamina(static_cast<float>(row->staminaContribution), 0);
        SubItem(item.item);
        return true;
    }
    if (type == ItemType::HEALTH_FOOD) {
        if (ability->maxHealth <= ability->health) {
            Refuse("배불러서 더 먹을수 없어");
            return false;
        }
        // Eating ends a running field cast; any other status is kept.
        if (game && game->gameStatus == GameContext::IngameStatus::FieldCasting)
            game->gameStatus = GameContext::IngameStatus::Idle;
        AddHealth(static_cast<float>(row->GetActivePoint()), 0);
        SubItem(item.item);
        if (CastingUI* casting = CastingUI::Instance()) casting->Close();
        return true;
    }
    ZuLogger::LogError("[PlayerContext] 소모 아이템이 아닙니다.");
    return true;
}

void ScenarioPlayerContext::Refuse(const std::string& key) const {
    DefaultEffects().Vibrate(IngameFailureEffects::Panel::ItemPopup, LocalizationDB::Dynamic(key));
}
