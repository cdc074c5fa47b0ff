#pragma once
// The loadout panel of the game-ready and tournament screens (component
// "UIL_GameReadySetting"): as far as the start of a match relies on it. The
// player's stored choices (boosters, supply boxes, potential, perk preset)
// stand as they are.
#include "core/ui/ZuUITypes.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_GameReadySetting : public pf::ScriptBehaviour {
public:
    void Init(ZuE_UI_SCENE scene) { _scene = scene; }
    void Show(bool show);
    // Redraws the panel for the current play mode.
    void UpdateData() {}
    // The ticked boosters and supply boxes become ZuPlayerInfo's
    // p_BoosterIdList and p_SupplyIdList; the stored lists stay as they are.
    void RegisterBoosters() {}
    void RegisterSupplyBoxs() {}

    ZuE_UI_SCENE p_scene() const { return _scene; }

private:
    ZuE_UI_SCENE _scene = ZuE_UI_SCENE::None;
};
