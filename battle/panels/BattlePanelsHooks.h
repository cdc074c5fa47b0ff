#pragma once
// What the battle panels' fight player and area-move transition do to the
// main HUD. The HUD is a module below this one; the slots keep these panels
// building while the HUD's operations are being written, and are filled in
// RegisterBattlePanels. An empty slot skips its step. The slots return to
// empty at every engine static reset.
#include <functional>

#include "battle/connection/records/BattleUserInfo.h"

class ItemData;

namespace dw {

struct BattlePanelsHooks {
    // Ingame_Basic.OnStartBattle(battleMode, target): the combat commands replace the field commands.
    std::function<void(BattleMode, const BattleUserInfo&)> hudOnStartBattle;
    // Ingame_Basic.OnEndBattle(): the field commands come back.
    std::function<void()> hudOnEndBattle;
    // Ingame_Basic.ActiveSearchCollider(on): the search touch area.
    std::function<void(bool)> hudActiveSearchCollider;
    // The move button (Ingame_Basic's FieldBtn1) taking taps or not.
    std::function<void(bool)> hudSetMoveButtonEnabled;

    // --- The item popup and the found-item frames (itempopup) ---
    // Ingame_TreeNavigator.IsMaterial(itemCode), when the navigator exists:
    // the item is a material of the current target (the target counts).
    std::function<bool(int itemCode)> treeNavigatorIsMaterial;
    // Ingame_MakeItem: SetupAllMakeInfo(row), SetActiveMakeOrSearch(false),
    // openPopup: the crafting panel's make view on an item.
    std::function<void(const ItemData& item)> makeItemOpenMakeView;

    static BattlePanelsHooks& Get();
};

} // namespace dw
