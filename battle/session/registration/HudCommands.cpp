// The HUD's inventory slots and command panels: their component types, and
// the slots of the facade that lead to them.
#include <optional>
#include <string>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/SkillButton.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/TypeRegistry.h"

void RegisterHudCommands() {
    pf::TypeRegistry::Register<SkillButton>("SkillButton");
    pf::TypeRegistry::Register<ButtonCoolDownControl>("ButtonCoolDownControl");
    pf::TypeRegistry::Register<InventoryRotate>("InventoryRotate");

    // --- Ingame_Basic ---
    auto& actions = dw::IngameActionHooks::Get();
    actions.hudLockChangeInventoryTypeForSetItem = [] {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->LockChangeInventoryTypeForSetItem();
    };
    actions.hudGetSelectItemNumber = [](int itemCode) {
        Ingame_Basic* hud = Ingame_Basic::inst();
        return hud ? hud->GetSelectItemNumber(itemCode) : -1;
    };
    actions.hudGetSelectItem = [](int itemCode) -> std::optional<Duskwarden::Model::FieldItem> {
        Ingame_Basic* hud = Ingame_Basic::inst();
        const Duskwarden::Model::FieldItem* item = hud ? hud->GetSelectItem(itemCode) : nullptr;
        if (!item) return std::nullopt;
        return *item;
    };
    actions.hudRemoveInventoryItem = [](const std::string& fieldItemCode) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->RemoveInventoryItem(fieldItemCode);
    };
    actions.hudUpdateInventory = [] {
        Ingame_Basic* hud = Ingame_Basic::inst();
        Ingame* session = Ingame::inst();
        if (hud && session && session->player) hud->UpdateInventory(*session->player->inventory);
    };
    auto& socket = dw::IngameSocketHooks::Get();
    socket.activeSearchCollider = [](bool active) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(active);
    };
    socket.hudStartItemChangeButton = [](bool active) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetActiveStartItemChangeButton(active);
    };

    // --- InventoryRotate ---
    actions.inventoryRotateSetInventoryPosition = [](int slot) {
        if (InventoryRotate* ring = InventoryRotate::Instance()) ring->SetInventoryPosition(slot);
    };
    actions.inventoryRotateIsNormalType = [] {
        InventoryRotate* ring = InventoryRotate::Instance();
        return !ring || ring->EqualInventoryType(InventoryRotate::InventoryType::Normal);
    };
    actions.inventoryRotateVibrate = [](const std::string& text) {
        if (InventoryRotate* ring = InventoryRotate::Instance()) ring->Vibrate(text);
    };
}
