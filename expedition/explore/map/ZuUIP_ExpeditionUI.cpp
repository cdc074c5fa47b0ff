/*
 * Lays out the expedition map screen and relays what happens on it to its parts, the scene's event
 * bus and the run manager. BuildTemplate creates the named objects, and Initialize later finds
 * them by those same names, keeps references to them and binds the four buttons. The calls that
 * follow go through these references, so Initialize has to run first. The menu is a pair of
 * objects, "UnSelected" and "Selected", that OnMenu flips and CloseMenu puts back, while the
 * WatchMenu routine closes an opened menu on a press elsewhere.
 */
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// The team strip's place: its entries' column clear of the map's first area.
constexpr float kMapTeamStripX = -530.0f;

pf::SceneObject* MapLayoutChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// x and y are local to the parent, and the collider is a 56 by 56 square. The click itself is
// bound by name in Initialize.
pf::SceneObject* MapLayoutButton(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* button = MapLayoutChild(parent, name);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(56.0f, 56.0f, 0.0f));
    button->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    return button;
}

} // namespace

// The names given here are a contract with Initialize, down to the spelling "Button_Dictionnary":
// renaming an object in one place only leaves its part or click unbound.
void ZuUIP_ExpeditionUI::BuildTemplate(pf::SceneObject& root) {
    // What the map shows stands below "PvE_ExpeditionMain"; the top right
    // corner holds the bag button and the menu button, whose opened menu
    // ("Selected", the dictionary and the way out) hangs below it, so the
    // same button closes it again.
    pf::SceneObject* main = MapLayoutChild(root, MAIN_OBJECT);
    MapLayoutChild(*main, "Label_Guide")->AddComponent<pf::ui::Label>();
    pf::SceneObject* corner = MapLayoutChild(*MapLayoutChild(*main, "Panel_TopUI_02"), "Anchor_TR");
    pf::SceneObject* bag = MapLayoutButton(*corner, "Button_ItemList", 320.0f, 255.0f);
    bag->SetTag(MENU_TAG);
    MapLayoutChild(*bag, "Sprite_Arrow")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* menuButton = MapLayoutButton(*corner, "Button_Menu", 455.0f, 255.0f);
    menuButton->SetTag(MENU_TAG);
    MapLayoutChild(*menuButton, "UnSelected")->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* menu = MapLayoutChild(*menuButton, "Selected");
    // The buttons hang below the menu button in steps of 65: the dictionary at -65, the exit at
    // -130.
    float y = -65.0f;
    for (const char* name : {"Button_Dictionnary", "Button_Exit"}) {
        pf::SceneObject* button = MapLayoutButton(*menu, name, 0.0f, y);
        button->SetTag(MENU_TAG);
        y -= 65.0f;
    }
    // Has to follow the loop above, which creates this button; the result of Find is used without
    // a null check.
    MapLayoutChild(*menu->transform()->Find("Button_Dictionnary")->gameObject(), "Sprite_Dictionnary")
        ->AddComponent<pf::ui::Sprite>();

    // The 22 areas on a grid of 11 by 2, each pressed through its own shape
    // and taken by a finger through a box of the same square.
    pf::SceneObject* map = MapLayoutChild(*main, "Map");
    // Numbers run from 1 and also name the objects. Area 1 sits at x -400, area 11 at -400 + 70 *
    // 10 = 300, both at y 60; area 12 starts the second row at x -400 again, at y -20.
    for (int number = 1; number <= 22; ++number) {
        const std::string name = std::to_string(number);
        pf::SceneObject* area =
            dw::templates::Hit<pf::ui::Sprite>(*map, name.c_str(), -400.0f + 70.0f * static_cast<float>((number - 1) % 11),
                                               number <= 11 ? 60.0f : -20.0f, 56, 56, 1, pf::TemplateRoot::UI)
                ->gameObject();
        // The corners at 28 either side of the centre give the same 56 by 56 square as the box, so
        // both must change together.
        area->AddComponent<pf::PolygonCollider2D>()->SetPoints(
            {pf::Vector2(-28.0f, -28.0f), pf::Vector2(28.0f, -28.0f), pf::Vector2(28.0f, 28.0f), pf::Vector2(-28.0f, 28.0f)});
        MapLayoutChild(*area, "Sprite_Clear")->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* markers = MapLayoutChild(*area, "Table_Icon");
        markers->AddComponent<pf::ui::Table>();
        MapLayoutChild(*markers, "Sprite_Special")->AddComponent<pf::ui::Sprite>();
        MapLayoutChild(*markers, "Sprite_Path")->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* info = MapLayoutChild(*area, "OpenInfo");
        MapLayoutChild(*info, "Label_MapName")->AddComponent<pf::ui::Label>();
        MapLayoutChild(*info, "Label_ExploreRate")->AddComponent<pf::ui::Label>();
        area->AddComponent<ZuUIP_MapItemUI>();
    }
    // Added after the loop, so whatever the component looks up by name among the areas already
    // exists.
    map->AddComponent<ZuUIP_MapUI>();

    pf::SceneObject* day = MapLayoutChild(*main, "SurvivalDay");
    MapLayoutChild(*day, "Sprite_Day")->AddComponent<pf::ui::Sprite>();
    MapLayoutChild(*day, "Label_SurvivalDay")->AddComponent<pf::ui::Label>();
    MapLayoutChild(*day, "Alert");
    day->AddComponent<ZuUIP_SurvivalDayUI>();

    ZuUIP_Expedition_SelectSpotUI::BuildTemplate(*MapLayoutChild(root, "SelectSpot"));
    // The team strip is the expedition screens' own: made by its type name
    // when those screens are registered, its entries laid out by them, down
    // the screen's left edge beside the map.
    pf::SceneObject* strip = MapLayoutChild(*main, TEAM_STRIP_OBJECT);
    strip->transform()->SetLocalPosition(pf::Vector3(kMapTeamStripX, 0.0f, 0.0f));
    strip->AddComponent(TEAM_STRIP_TYPE);
    MapLayoutChild(root, "UnLockSpot")->AddComponent<ZuUIP_Expedition_UnLockSpotUI>();
    MapLayoutChild(root, "UnLockSpotAni")->AddComponent<ZuUIP_Expedition_UnLockSpotUI_OpenUI>();
    MapLayoutChild(root, "UnLockBossAni")->AddComponent<ZuUIP_Expedition_UnLockBoss_OpenUI>();
    // The screen's own component goes on last, over a finished tree.
    root.AddComponent<ZuUIP_ExpeditionUI>();
}

// Binds the parts, sets the menu closed, then binds the clicks. A part that is not found leaves
// its reference empty, and the methods below test theirs before use.
void ZuUIP_ExpeditionUI::Initialize() {
    label_ExpeditionGuide = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Guide", true));
    SetLabel(label_ExpeditionGuide.Get(), LocalizationDB::Dynamic("PVE_EXPEDITION_AREA_GUIDE_LABEL_01"));
    _uiMiniMap = AddByFind<ZuUIP_MapUI>(true, true);
    _uiSurvivalDay = AddByFind<ZuUIP_SurvivalDayUI>(true, true);
    _uiSelectSpot = AddByFind<ZuUIP_Expedition_SelectSpotUI>(false, true);
    // Looked up by type name and held as a plain ZuUIComponent, so this code needs no header of
    // the team strip's class.
    _uiTeam = AddUI<ZuUIComponent>(ZuUIP_SceneUI::FindByTypeName(transform(), TEAM_STRIP_TYPE), true, true);
    _uiUnLockSpotAni = AddByFind<ZuUIP_Expedition_UnLockSpotUI_OpenUI>(false, true);
    _uiUnLockBossAni = AddByFind<ZuUIP_Expedition_UnLockBoss_OpenUI>(false, true);
    // --- unlock screen ---
    _uiUnLockSpot = pf::Ref<ZuUIP_Expedition_UnLockSpotUI>(AddByFind<ZuUIP_Expedition_UnLockSpotUI>(false, true));
    // Unlike the other parts the popup is not laid out by BuildTemplate; it is made here from its
    // own template.
    _bagPopup = pf::Ref<ZuUIP_Expedition_BagPopUp>(
        AddByMake<ZuUIP_Expedition_BagPopUp>(ZuUIP_Expedition_BagPopUp::TEMPLATE, false, true));
    goMenuUnselected = FindChildObject(transform(), "UnSelected");
    goMenuSelected = FindChildObject(transform(), "Selected");
    // OnMenu flips each object separately, so the two must start out opposite; otherwise they
    // would be shown or hidden together.
    SetActive(goMenuUnselected.Get(), true);
    SetActive(goMenuSelected.Get(), false);

    // The handlers hold a reference rather than a bare this and test it on each click, so a click
    // that finds the screen gone does nothing.
    pf::Ref<ZuUIP_ExpeditionUI> self(this);
    pf::SceneObject* go = gameObject();
    ZuUIButton::EventClick(go, "Button_ItemList", [self] {
        if (self) self->OnClick_Btn_ItemList();
    });
    ZuUIButton::EventClick(go, "Button_Menu", [self] {
        if (self) self->OnMenu();
    });
    ZuUIButton::EventClick(go, "Button_Dictionnary", [self] {
        if (self) self->OnItemDic();
    });
    ZuUIButton::EventClick(go, "Button_Exit", [self] {
        if (self) self->OnExitPvE();
    });
}

// Without a day counter the number is dropped silently, and it is not kept for later.
void ZuUIP_ExpeditionUI::Set_DayCount(std::int32_t day) {
    if (ZuUIP_SurvivalDayUI* counter = _uiSurvivalDay.Get()) counter->SetDayCount(day);
}

void ZuUIP_ExpeditionUI::FieldOpen(std::int32_t fieldType) {
    // A missing map and a field type without an item end in the same error, so the log does not
    // tell them apart.
    ZuUIP_MapItemUI* item = _uiMiniMap ? _uiMiniMap->GetFieldByType(fieldType) : nullptr;
    if (!item) {
        ZuLogger::LogError(pf::Format("Failed to get field. [ {0} ]", fieldType));
        return;
    }
    item->OnFieldOpen();
}

void ZuUIP_ExpeditionUI::FieldRestrict(std::int32_t fieldType) {
    ZuUIP_MapItemUI* item = _uiMiniMap ? _uiMiniMap->GetFieldByType(fieldType) : nullptr;
    if (!item) {
        ZuLogger::LogError(pf::Format("Failed to get field. [ {0} ]", fieldType));
        return;
    }
    item->OnFieldRestrict();
}

// data02 is optional and handed on as it is, null included; data01 must exist.
void ZuUIP_ExpeditionUI::ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01,
                                            const ExpeditionAreaData* data02) {
    // Comes before the checks, so the menu is closed even when the spot choice cannot be shown.
    CloseMenu();
    ZuUIP_Expedition_SelectSpotUI* spot = _uiSelectSpot.Get();
    if (!spot) {
        ZuLogger::LogError("SelectSpotUI is null.");
        return;
    }
    // The map item is needed only as proof that the field is on the map; the choice itself gets
    // just the field type.
    if (!_uiMiniMap || !_uiMiniMap->GetFieldByType(fieldType)) {
        ZuLogger::LogError(pf::Format("Could not find MapItemUI. [ fieldType : {0} ]", fieldType));
        return;
    }
    spot->ShowExplorableSpot(fieldType, data01, data02);
}

void ZuUIP_ExpeditionUI::CloseMenu() {
    SetActive(goMenuUnselected.Get(), true);
    SetActive(goMenuSelected.Get(), false);
}

// Only posts an event: the popup acts when the bus delivers it, and the menu is left as it is.
void ZuUIP_ExpeditionUI::OnClick_Btn_ItemList() {
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_OPEN_BAG_POPUP, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::EXPEDITION_BAG_POPUP);
}

void ZuUIP_ExpeditionUI::OnMenu() {
    if (pf::SceneObject* closed = goMenuUnselected.Get()) closed->SetActive(!closed->ActiveSelf());
    pf::SceneObject* opened = goMenuSelected.Get();
    if (opened) opened->SetActive(!opened->ActiveSelf());
    // The watcher starts only on the flip that opens the menu; on the flip that closes it, the
    // running one ends by itself.
    if (opened && opened->ActiveSelf()) StartRoutine(WatchMenu(), "WatchMenu");
}

// Runs once per frame for as long as the menu is open. It ends when the menu is closed or
// destroyed by others, or after closing it itself.
pf::Routine ZuUIP_ExpeditionUI::WatchMenu() {
    while (true) {
        // Waiting first means the pointer is not read in the frame the routine starts, so the
        // press that opened the menu is not judged as one outside it.
        co_await pf::NextFrame{};
        pf::SceneObject* opened = goMenuSelected.Get();
        if (!opened || !opened->ActiveSelf()) co_return;
        if (!pf::Input::GetPrimaryPointerDown()) continue;
        pf::Camera* camera = pf::Camera::Main();
        // Without a main camera the press cannot be placed in the world; it is ignored and the
        // menu waits for the next one.
        if (!camera) continue;
        const pf::Vector2 screen = pf::Input::PrimaryPointerPosition();
        const pf::Vector3 world = camera->ScreenToWorldPoint(pf::Vector3(screen.x, screen.y, 0.0f));
        bool onMenu = false;
        // Overlapping colliders are all looked at, and one tagged hit is enough, whatever lies
        // above or below it.
        for (pf::Collider2D* hit : pf::Physics2D::OverlapPointAll(pf::Vector2(world.x, world.y)))
            onMenu = onMenu || (hit && hit->gameObject() && hit->gameObject()->CompareTag(MENU_TAG));
        if (onMenu) continue;
        CloseMenu();
        co_return;
    }
}

// The menu is closed first, so it is not still open when the dictionary is left.
void ZuUIP_ExpeditionUI::OnItemDic() {
    CloseMenu();
    ZuUIP_SceneUI::Open_ItemDicUI();
}

// Without a running expedition the click does nothing.
void ZuUIP_ExpeditionUI::OnExitPvE() {
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->EndPvE();
}

} // namespace Duskwarden::PvE
