#pragma once
// The loadout panel of the game-ready and tournament screens (component
// "UIL_GameReadySetting"): the mode title with its help and tip buttons and
// the widgets of the starting weapon, the starting armour, the perk set, the
// potential, the boosters and the supply boxes. The panel sends nothing
// itself: the host's start flow collects the choices from where they live
// (the user settings, ZuPlayerInfo and the server).
#include "core/ui/ZuUITypes.h"
#include "lobby/loadout/ZuUIL_GameReady_Perk.h"
#include "lobby/loadout/ZuUIL_GameReady_Potential.h"
#include "lobby/loadout/ZuUIL_GameReady_StartingSet.h"
// --- boosters and supply boxes ---
#include "lobby/loadout/ZuUIL_GameReady_Booster.h"
#include "lobby/loadout/ZuUIL_GameReady_SupplyBox.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class ZuUIL_GameReadySetting : public pf::ScriptBehaviour {
public:
    // `scene` is the host: L_GameReady (help and tip under the title label)
    // or L_Tournament (tip and close under "Title").
    void Init(ZuE_UI_SCENE scene);
    void Show(bool show);
    // Redraws the panel for the current play mode.
    void UpdateData();
    // The ticked boosters and supply boxes become ZuPlayerInfo's
    // p_BoosterIdList and p_SupplyIdList (a panel without the list leaves
    // its id list as it is).
    void RegisterBoosters();
    void RegisterSupplyBoxs();

    void OnClick_Btn_Help();
    void OnClick_Btn_Tip();
    void OnClick_Btn_Close();
    // Hiding the panel drops the gem amounts the lists reserved on screen.
    void OnDisable() override;

    ZuE_UI_SCENE p_scene() const { return _scene; }
    ZuUIL_GameReady_StartingSet* p_weaponSet() const { return _weaponSet.Get(); }
    ZuUIL_GameReady_StartingSet* p_armorSet() const { return _armorSet.Get(); }
    ZuUIL_GameReady_Perk* p_perk() const { return _perk.Get(); }
    ZuUIL_GameReady_Potential* p_potential() const { return _potential.Get(); }
    // --- boosters and supply boxes ---
    ZuUIL_GameReady_Booster* p_booster() const { return _booster.Get(); }
    ZuUIL_GameReady_SupplyBox* p_supplyBox() const { return _supplyBox.Get(); }

private:
    void UpdateModeTitle();

    ZuE_UI_SCENE _scene = ZuE_UI_SCENE::None;
    pf::Ref<pf::SceneObject> _modeInfoTitleObj;
    pf::Ref<pf::ui::Label> _modeInfoTitleLabel;
    pf::Ref<pf::SceneObject> _modeInfoHelpBtnObj;
    pf::Ref<pf::SceneObject> _modeInfoTipBtnObj;
    pf::Ref<pf::SceneObject> _matchingSettingObj;
    pf::Ref<ZuUIL_GameReady_StartingSet> _weaponSet;
    pf::Ref<ZuUIL_GameReady_StartingSet> _armorSet;
    pf::Ref<ZuUIL_GameReady_Perk> _perk;
    pf::Ref<ZuUIL_GameReady_Potential> _potential;
    // --- boosters and supply boxes ---
    pf::Ref<ZuUIL_GameReady_Booster> _booster;
    pf::Ref<ZuUIL_GameReady_SupplyBox> _supplyBox;
};
