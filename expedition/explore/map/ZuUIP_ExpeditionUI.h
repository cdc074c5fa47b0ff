#pragma once
// The expedition map screen, the expedition's home between districts: the
// map of areas, the day counter, the team strip, the spot choice, the two
// opening banners and the menu (bag, item dictionary, leaving the
// expedition). It decides nothing about the run: the run manager and the
// scene own areas, districts and days, and the scene's screen root redraws it.
//
// The team strip (ZuUIP_ExpeditionTeamUI) is a team panel of the expedition
// screens, which sit above the exploration: it is found by its registered
// type name; the screen root fills it as a team panel.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponentManager.h"

struct ExpeditionAreaData;

namespace pf::ui {
class Label;
}

namespace Duskwarden::PvE {

class ZuUIP_Expedition_BagPopUp;
class ZuUIP_Expedition_SelectSpotUI;
class ZuUIP_Expedition_UnLockBoss_OpenUI;
// --- unlock screen ---
class ZuUIP_Expedition_UnLockSpotUI;
class ZuUIP_Expedition_UnLockSpotUI_OpenUI;
class ZuUIP_MapUI;
class ZuUIP_SurvivalDayUI;

class ZuUIP_ExpeditionUI : public ZuUIComponentManager {
public:
    static constexpr const char* TEAM_STRIP_TYPE = "ZuUIP_ExpeditionTeamUI";
    // The template's object names: the screen, what it shows, the team strip.
    static constexpr const char* OBJECT_NAME = "UIP_ExpeditionUI";
    static constexpr const char* MAIN_OBJECT = "PvE_ExpeditionMain";
    static constexpr const char* TEAM_STRIP_OBJECT = "UIP_TeamUI";

    // The screen's parts by the names it finds them by: the guide line, the
    // menu, the map with its 22 areas, the day counter, the spot choice, the
    // team strip (by its type name, when registered), and the unlock screen
    // and banners without their art.
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;

    void Set_DayCount(std::int32_t day);
    // The map item of the field plays its opening (restriction); without an
    // item: the error "Failed to get field. [ {0} ]".
    void FieldOpen(std::int32_t fieldType);
    void FieldRestrict(std::int32_t fieldType);
    void ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01, const ExpeditionAreaData* data02);
    // "UnSelected" shown, "Selected" hidden.
    void CloseMenu();
    // EXPEDITION_OPEN_BAG_POPUP from SCENE_UI to EXPEDITION_BAG_POPUP.
    void OnClick_Btn_ItemList();
    // Each of "UnSelected" and "Selected" to the opposite of its state; an
    // opened menu closes at the next press outside the colliders tagged
    // "Expedition_Menu".
    void OnMenu();
    static constexpr const char* MENU_TAG = "Expedition_Menu";
    // Closes the menu and opens the item dictionary.
    void OnItemDic();
    // Ends the expedition: the run is uploaded and the lobby returns.
    void OnExitPvE();

    ZuUIP_MapUI* p_uiMiniMap() const { return _uiMiniMap.Get(); }
    ZuUIP_SurvivalDayUI* p_uiSurvivalDay() const { return _uiSurvivalDay.Get(); }
    ZuUIP_Expedition_SelectSpotUI* p_uiSelectSpot() const { return _uiSelectSpot.Get(); }
    ZuUIComponent* p_uiTeam() const { return _uiTeam.Get(); }
    ZuUIP_Expedition_UnLockSpotUI_OpenUI* p_uiUnLockSpotAni() const { return _uiUnLockSpotAni.Get(); }
    ZuUIP_Expedition_UnLockBoss_OpenUI* p_uiUnLockBossAni() const { return _uiUnLockBossAni.Get(); }
    ZuUIP_Expedition_BagPopUp* p_bagPopup() const { return _bagPopup.Get(); }
    // --- unlock screen ---
    ZuUIP_Expedition_UnLockSpotUI* p_uiUnLockSpot() const { return _uiUnLockSpot.Get(); }
    pf::SceneObject* p_goMenuUnselected() const { return goMenuUnselected.Get(); }
    pf::SceneObject* p_goMenuSelected() const { return goMenuSelected.Get(); }

    pf::ui::Label* p_labelGuide() const { return label_ExpeditionGuide.Get(); }

private:
    pf::Routine WatchMenu();

    pf::Ref<pf::ui::Label> label_ExpeditionGuide;
    pf::Ref<ZuUIP_MapUI> _uiMiniMap;
    pf::Ref<ZuUIP_SurvivalDayUI> _uiSurvivalDay;
    pf::Ref<ZuUIP_Expedition_SelectSpotUI> _uiSelectSpot;
    pf::Ref<ZuUIComponent> _uiTeam;
    pf::Ref<ZuUIP_Expedition_UnLockSpotUI_OpenUI> _uiUnLockSpotAni;
    pf::Ref<ZuUIP_Expedition_UnLockBoss_OpenUI> _uiUnLockBossAni;
    pf::Ref<ZuUIP_Expedition_BagPopUp> _bagPopup;
    // --- unlock screen ---
    pf::Ref<ZuUIP_Expedition_UnLockSpotUI> _uiUnLockSpot;
    pf::Ref<pf::SceneObject> goMenuUnselected;
    pf::Ref<pf::SceneObject> goMenuSelected;
};

} // namespace Duskwarden::PvE
