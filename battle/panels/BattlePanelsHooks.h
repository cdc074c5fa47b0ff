#pragma once
// What the battle panels' fight player and area-move transition do to the
// main HUD and the battle presentation's effect layer. The HUD is a module below this one; the slots keep these panels
// building while the HUD's operations are being written, and are filled in
// RegisterBattlePanels. An empty slot skips its step. The slots return to
// empty at every engine static reset.
#include <functional>

#include "battle/connection/records/BattleUserInfo.h"
#include "core/config/ModelEnums.h"

namespace pf {
class SceneObject;
}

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
    // --- The fight's banners (fight) ---
    // EffectManager.OnStartBattleAppear(isSurprise): "적 기습!" when set, else "적 발견!".
    std::function<void(bool isSurprise)> effectManagerOnStartBattleAppear;
    // EffectManager.OnStartKillEffect(killCount, isMonster): the player's kill.
    std::function<void(int killCount, bool isMonster)> effectManagerOnStartKillEffect;

    // --- The crafting panel (crafting) ---
    // Ingame_MiniMap.MoveMap(FieldTypeDB.Find(fieldCode)): the move towards
    // an area where the item shown lies; nothing for an unknown code.
    std::function<void(int fieldCode)> miniMapMoveMap;
    // --- The area-move transition and the island map (map) ---
    // Ingame_Basic.SetCurMapPlace(area): the HUD names the new place.
    std::function<void(int area)> hudSetCurMapPlace;
    // EffectManager's monologue box: Ingame_Monologue.ShowMonologue_MoveMap(area), when the effect panel exists.
    std::function<void(int area)> effectManagerShowMonologueMoveMap;
    // BackGroundMapEffect.ChangeBackGround(area, false): the area's picture.
    std::function<void(int area)> backGroundMapEffectChangeBackGround;
    // --- The team box (teamalerts) ---
    // FindItemEffect.PlayFindItemEffect(grade) on the effect object given.
    std::function<void(pf::SceneObject& effect, Duskwarden::Model::ItemGrade grade)> findItemEffectPlayFindItemEffect;
    // --- The team players view (teamhud) ---
    // EffectManager.ShowAssist: the assist effect of the local player's assist.
    std::function<void()> effectManagerShowAssist;

    static BattlePanelsHooks& Get();
};

} // namespace dw
