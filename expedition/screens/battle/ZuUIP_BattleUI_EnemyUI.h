#pragma once
// The battle's enemy panel (BATTLE_ENEMY_UI 20400) and its enemy info popup
// (BATTLE_ENEMY_UI_INFO_POPUP 20402). Only what the battle screen reaches is
// here so far: the panel's DeleteAllEnemy, which empties what a battle left,
// and the popup as the screen's managed part (the scene's "close every
// popup" hides it). The enemies, their info blocks, the routed unit events
// and the popup's contents are not built yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_EnemyUI : public ZuUIComponent {
public:
    void DeleteAllEnemy() {}
};

class ZuUIP_BattleUI_EnemyUI_InfoPopup : public ZuUIComponent {};

} // namespace Duskwarden::PvE
