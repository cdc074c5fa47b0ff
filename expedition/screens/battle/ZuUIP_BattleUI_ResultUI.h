#pragma once
// The battle's result popup (BATTLE_RESULT_UI 20800). Only its place among
// the battle screen's managed parts is here so far: the rows, the experience
// and the confirm button are not built yet, so the battle screen's forward of
// BATTLE_BATTLE_UI_OPEN_RESULT_UI finds no receiver.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_ResultUI : public ZuUIComponent {};

} // namespace Duskwarden::PvE
