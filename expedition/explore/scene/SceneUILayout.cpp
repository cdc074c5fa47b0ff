#include "expedition/explore/scene/SceneUILayout.h"

#include <string>

#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/session/ExpeditionHooks.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

namespace Duskwarden::PvE {

namespace {

constexpr int kSceneUILayoutAreas = 22;
constexpr const char* kSceneUILayoutCardHandType = "ZuUIP_BattleUI_CardUI";
// Half the radar strip's length, in the screen's pixels.
constexpr float kSceneUILayoutRadarHalf = 400.0f;

pf::SceneObject* LayoutChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

pf::SceneObject* LayoutLabel(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* object = LayoutChild(parent, name);
    object->AddComponent<pf::ui::Label>();
    return object;
}

pf::SceneObject* LayoutSprite(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* object = LayoutChild(parent, name);
    object->AddComponent<pf::ui::Sprite>();
    return object;
}

// One area: its sprite and touch shape, the clear mark, the district
// markers and the name panel.
void LayoutArea(pf::SceneObject& map, int number) {
    pf::SceneObject* item = LayoutChild(map, std::to_string(number));
    item->AddComponent<pf::ui::Sprite>();
    item->AddComponent<pf::PolygonCollider2D>();
    LayoutSprite(*item, "Sprite_Clear");
    pf::SceneObject* markers = LayoutChild(*item, "Table_Icon");
    markers->AddComponent<pf::ui::Table>();
    LayoutSprite(*markers, "Sprite_Special");
    LayoutSprite(*markers, "Sprite_Path");
    pf::SceneObject* info = LayoutChild(*item, "OpenInfo");
    LayoutLabel(*info, "Label_MapName");
    LayoutLabel(*info, "Label_ExploreRate");
    item->AddComponent<ZuUIP_MapItemUI>();
}

void LayoutSpotChoice(pf::SceneObject& screen) {
    pf::SceneObject* spot = LayoutChild(screen, "SelectSpot");
    LayoutLabel(*spot, "Label_Guide");
    LayoutSprite(*spot, "Sprite_SelectedField");
    LayoutLabel(*spot, "Label_Location");
    LayoutLabel(*LayoutChild(*spot, "ExploreRate"), "Label_ExploreRate");
    LayoutSprite(*spot, "Sprite_Arrow_02");
    for (const char* button : {"Button_Detail_Spot01", "Button_Detail_Spot02", "Button_Close"})
        LayoutSprite(*spot, button);
    for (const char* slot : {"Slot_SelectSpot_01", "Slot_SelectSpot_02"}) {
        pf::SceneObject* cards = LayoutChild(*spot, slot);
        for (const char* card :
             {"SelectSpotUI_SelectSpot_Nomal", "SelectSpotUI_SelectSpot_Special", "SelectSpotUI_SelectSpot_UnLock"}) {
            pf::SceneObject* c = LayoutChild(*cards, card);
            LayoutLabel(*c, "Label_Spot01");
            LayoutLabel(*LayoutSprite(*c, "Button_Selected"), "Label_Selected");
        }
    }
    for (const char* slot : {"Slot_SelectSpot_Detail_01", "Slot_SelectSpot_Detail_02"}) {
        pf::SceneObject* panels = LayoutChild(*spot, slot);
        for (const char* panel : {"SelectSpotUI_SelectSpot_Detail_Nomal", "SelectSpotUI_SelectSpot_Detail_Special",
                                  "SelectSpotUI_SelectSpot_Detail_UnLock"}) {
            pf::SceneObject* p = LayoutChild(*panels, panel);
            LayoutLabel(*p, "Label_Guide");
            LayoutSprite(*p, "Sprite_GuideIcon");
            pf::SceneObject* view = LayoutChild(*p, "Scrollview");
            view->AddComponent<pf::ui::Panel>();
            LayoutLabel(*view, "Label_Name");
            LayoutLabel(*view, "Label_Dialogue");
            LayoutSprite(*p, "Button_ItemInfo");
            LayoutSprite(*p, "Button_Close");
        }
    }
    spot->AddComponent<ZuUIP_Expedition_SelectSpotUI>();
}

void LayoutMapScreen(pf::SceneObject& sceneUI) {
    pf::SceneObject* screen = LayoutChild(sceneUI, "Expedition");
    LayoutLabel(*screen, "Label_Guide");
    LayoutSprite(*LayoutChild(*screen, "UnSelected"), "Button_Menu");
    pf::SceneObject* menu = LayoutChild(*screen, "Selected");
    for (const char* button : {"Button_ItemList", "Button_Dictionnary", "Button_Exit"}) LayoutSprite(*menu, button);

    pf::SceneObject* map = LayoutChild(*screen, "Map");
    for (int number = 1; number <= kSceneUILayoutAreas; ++number) LayoutArea(*map, number);
    map->AddComponent<ZuUIP_MapUI>();

    pf::SceneObject* day = LayoutChild(*screen, "SurvivalDay");
    LayoutSprite(*day, "Sprite_Day");
    LayoutLabel(*day, "Label_SurvivalDay");
    LayoutChild(*day, "Alert");
    day->AddComponent<ZuUIP_SurvivalDayUI>();

    LayoutSpotChoice(*screen);
    screen->AddComponent<ZuUIP_ExpeditionUI>();
}

// The radar's strip runs between its two ends; the party's marker stands at
// the start, and the enemy markers are made on it as teams join.
void LayoutRadar(pf::SceneObject& screen) {
    pf::SceneObject* radar = LayoutChild(screen, "Radar");
    LayoutChild(*radar, "Panel_Event");
    LayoutChild(*radar, "StartPosition")->transform()->SetLocalPosition({-kSceneUILayoutRadarHalf, 0, 0});
    LayoutChild(*radar, "DestPosition")->transform()->SetLocalPosition({kSceneUILayoutRadarHalf, 0, 0});
    pf::SceneObject* user = LayoutChild(*radar, "UIP_Search_Radar_User");
    user->transform()->SetLocalPosition({-kSceneUILayoutRadarHalf, 0, 0});
    LayoutLabel(*user, "Label_Distance");
    user->AddComponent<ZuUIP_Search_UserObjectUI>();
    LayoutChild(*radar, "UIP_Search_NoiseRader_Event")->AddComponent<ZuUIP_Search_NoiseRader_EventUI>();
    radar->AddComponent<ZuUIP_Search_RadarUI>();
}

// The found-items popup: three rows, each taken by a touch on it.
void LayoutFoundItems(pf::SceneObject& screen) {
    pf::SceneObject* popup = LayoutChild(screen, "MultipleItemPopUp");
    LayoutLabel(*popup, "Label_Title");
    for (const char* row : {"ItemInfo_01", "ItemInfo_02", "ItemInfo_03"}) {
        pf::SceneObject* r = LayoutSprite(*popup, row);
        LayoutLabel(*r, "Label_Name");
        LayoutLabel(*r, "Label_Stat");
        LayoutChild(*r, "Get");
    }
    for (const char* button : {"Button_DropSmall", "Button_Close", "Sprite_Bg"}) LayoutSprite(*popup, button);
    popup->AddComponent<ZuUIP_Search_MultipleItemPopUpUI>();
}

void LayoutSearchScreen(pf::SceneObject& sceneUI) {
    pf::SceneObject* screen = LayoutChild(sceneUI, "Search");
    LayoutSprite(*screen, "Button_Dictionary");

    pf::SceneObject* field = LayoutChild(*screen, "Field");
    for (const char* part : {"Button_Stance", "Stance_Nomal", "Stance_Speed", "touchCollider"}) LayoutSprite(*field, part);
    field->AddComponent<ZuUIP_Search_FieldUI>();

    LayoutRadar(*screen);
    LayoutFoundItems(*screen);
    // The single find's popup belongs to the screens above the exploration:
    // it is made by its registered type name.
    LayoutChild(*screen, "ItemUsePopUp")->AddComponent(ZuUIP_SearchUI::ITEM_USE_POPUP_TYPE);

    pf::SceneObject* start = LayoutChild(*screen, "BattleStart");
    LayoutLabel(*start, "Label_BattleStart");
    start->AddComponent<ZuUIP_Search_BattleStartUI>();
    pf::SceneObject* end = LayoutChild(*screen, "SearchEnd");
    LayoutLabel(*end, "Label_Message");
    end->AddComponent<ZuUIP_Search_EndUI>();

    screen->AddComponent<ZuUIP_SearchUI>();
}

} // namespace

void BuildSceneUILayout(pf::SceneObject& sceneUI) {
    LayoutMapScreen(sceneUI);
    LayoutSearchScreen(sceneUI);
    // The battle screen and its card hand belong to the screens above the
    // exploration: made by their registered type names.
    pf::SceneObject* battle = LayoutChild(sceneUI, "UIP_Battle");
    LayoutChild(*battle, "CardUI")->AddComponent(kSceneUILayoutCardHandType);
    battle->AddComponent(ZuUIP_SceneUI::TYPE_BATTLE);
}

void RegisterSceneUILayout() {
    auto& hooks = dw::ExpeditionHooks::Get();
    hooks.sceneUIBuild = [build = hooks.sceneUIBuild](pf::SceneObject& sceneRoot) {
        if (build) build(sceneRoot);
        pf::Transform* root = sceneRoot.transform()->Find(ZuUIP_SceneUI::OBJECT_NAME);
        if (root) BuildSceneUILayout(*root->gameObject());
    };
}

} // namespace Duskwarden::PvE
