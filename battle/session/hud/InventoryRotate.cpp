#include "battle/session/hud/InventoryRotate.h"

#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/Time.h"

void InventoryRotate::Update() {
    if (vibrateLeft_ > 0) vibrateLeft_ -= pf::Time::DeltaTime();
}

void InventoryRotate::ChangeInventoryType(InventoryType type) {
    if (changing_ || type == inventoryType_) return;
    inventoryType_ = type;
    Ingame_Basic* hud = Ingame_Basic::inst();
    if (!hud) return;
    // The refill that the change makes keeps the new type; a nested change
    // asked for by that refill is ignored.
    changing_ = true;
    hud->ChangeInvenTypeSprite(static_cast<int>(type));
    hud->LockChangeInventoryTypeForSetItem();
    if (Ingame* session = Ingame::inst(); session && session->player)
        hud->UpdateInventory(*session->player->inventory);
    changing_ = false;
}

void InventoryRotate::PowerChangeInventoryType() {
    ChangeInventoryType(inventoryType_ == InventoryType::Normal ? InventoryType::Quick : InventoryType::Normal);
}

void InventoryRotate::SetInventoryPosition(int slot) {
    if (slot < 0 || slot > 5) return;
    slotInView_ = slot;
}

void InventoryRotate::Vibrate(const std::string& text) {
    if (Ingame* session = Ingame::inst())
        session->eventManager->MakeActionLog(AllLogType::LOG, "[DD5817FF]" + text + "[-]");
    vibrateLeft_ = VibrateDuration;
}
