/*
 * Roots the expedition scene's UI: it gathers or creates the screens and popups, turns bus events
 * into calls on them and routes the back key. Initialize has to run first, since it fills the
 * screen handles, most shared popup handles and the bus registration. Events enter through
 * OnEvent; ids without a case there go to OnUpdateKey, which reads the first parameter as a text
 * command and switches groups of screens. Static functions reach the popups through one
 * process-wide set of handles, emptied by OnDestroy and by the engine's reset hook. Absent screens
 * are mostly just skipped.
 */
#include "expedition/explore/scene/ZuUIP_SceneUI.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/scene/ZuActionObject.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemDetailPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuNotchAnchor.h"

namespace Duskwarden::PvE {

namespace {

using Id = ZuE_EVENT_MESSAGE_ID;
using Obj = ZuE_OBJECT_ID;

// The process's shared screens of the scene; handles, so a destroyed popup
// reads as none.
struct SceneUIStatics {
    // Set at the start of Initialize; the static functions that create popups need it as the
    // parent to build under.
    pf::Ref<ZuUIP_SceneUI> sceneUI;
    pf::Ref<ZuUIG_ToolTipBox> tooltipBox;
    // Stays empty after Initialize: Open_ItemDicUI creates this popup on first use, as
    // SceneUIDetailPopup does for the item detail.
    pf::Ref<ZuUIComponent> itemDicPopup;
    pf::Ref<ZuUIComponent> itemDetailPopup;
    pf::Ref<ZuUIComponent> teamUIInfoPopup;
    pf::Ref<ZuUIComponent> teamUIInfoItemDetailPopup;
    pf::Ref<ZuUIComponent> effectDetailPopup;
    pf::Ref<ZuUIComponent> craftPopup;
};

// Both statics are built on the first call, so the handles exist whenever they are asked for, and
// the reset hook is added exactly once however often this runs.
SceneUIStatics& SceneUIShared() {
    static SceneUIStatics statics;
    static const bool resetAdded = [] {
        pf::Engine::AddStaticResetHook(&ZuUIP_SceneUI::ResetStatics);
        return true;
    }();
    (void)resetAdded;
    return statics;
}

// Reads the object's own active flag and ignores inactive parents, while the variant below also
// needs the parents active. A popup left switched on under a hidden screen counts as shown here
// but not there.
bool SceneUIShown(const ZuUIComponent* ui) { return ui && ui->activeSelf(); }
bool SceneUIShownInHierarchy(const ZuUIComponent* ui) { return ui && ui->activeInHierarchy(); }

void SceneUIHide(ZuUIComponent* ui) {
    if (ui) ui->SetActive(false);
}

// The result points into the message's own parameter, so it must not outlive the message. A
// missing index or a value that is not a string gives null.
const std::string* SceneUIText(const ZuUIP_SceneUI::ZuEventMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryValue<std::string>() : nullptr;
}

// Accepts a Stance as its underlying number, or a value that unboxes to a 32-bit integer. A
// missing index, a non-value parameter or a failed cast all give nullopt, so callers can tell "no
// number" from 0.
std::optional<std::int32_t> SceneUIInt(const ZuUIP_SceneUI::ZuEventMessage& message, std::size_t index) {
    if (index >= message.param.size() || !message.param[index].IsValue()) return std::nullopt;
    if (const Stance* stance = message.param[index].TryValue<Stance>()) return static_cast<std::int32_t>(*stance);
    try {
        return message.param[index].Unbox<std::int32_t>();
    } catch (const pf::InvalidCastException&) {
        return std::nullopt;
    }
}

// Walks depth first, an object before its children and children in order, so the first match in
// hierarchy order wins. A dying object is skipped together with everything below it.
void SceneUIFindByTypeName(const pf::Transform* at, std::string_view typeName, ZuUIComponent*& found) {
    if (found || !at || !at->gameObject() || at->gameObject()->IsDying()) return;
    // The cast result goes straight into found: a component of that name which is no ZuUIComponent
    // leaves found null, and the search goes on into the children.
    if (pf::Component* component = at->gameObject()->GetComponent(typeName))
        if ((found = dynamic_cast<ZuUIComponent*>(component))) return;
    for (int i = 0; i < at->ChildCount() && !found; ++i) SceneUIFindByTypeName(at->GetChild(i), typeName, found);
}

} // namespace

// ---- statics ----

ZuUIP_SceneUI* ZuUIP_SceneUI::sceneUI() { return SceneUIShared().sceneUI.Get(); }
ZuUIG_ToolTipBox* ZuUIP_SceneUI::p_tooltipBox() { return SceneUIShared().tooltipBox.Get(); }
ZuUIComponent* ZuUIP_SceneUI::p_uiItemDicPopup() { return SceneUIShared().itemDicPopup.Get(); }
ZuUIComponent* ZuUIP_SceneUI::p_uiItemDetailPopup() { return SceneUIShared().itemDetailPopup.Get(); }
ZuUIComponent* ZuUIP_SceneUI::p_teamUIInfoPopup() { return SceneUIShared().teamUIInfoPopup.Get(); }
ZuUIComponent* ZuUIP_SceneUI::p_teamUIInfoItemDetailPopup() { return SceneUIShared().teamUIInfoItemDetailPopup.Get(); }
ZuUIComponent* ZuUIP_SceneUI::p_effectDetailPopup() { return SceneUIShared().effectDetailPopup.Get(); }
ZuUIComponent* ZuUIP_SceneUI::p_craftPopup() { return SceneUIShared().craftPopup.Get(); }

// Drops the handles only; the popups themselves are not destroyed here. Until Initialize runs
// again, the static functions find no root and no popup.
void ZuUIP_SceneUI::ResetStatics() { SceneUIShared() = SceneUIStatics{}; }

// Looks up a screen by the name of its type, so the result comes back as the base class and
// callers cast it where they need more. Null when nothing below root matches.
ZuUIComponent* ZuUIP_SceneUI::FindByTypeName(const pf::Transform* root, std::string_view typeName) {
    ZuUIComponent* found = nullptr;
    SceneUIFindByTypeName(root, typeName, found);
    return found;
}

// ---- set-up ----

ZuUIP_SceneUI::ZuUIP_SceneUI() = default;
// A copy starts without its source's shake, anchor handle or bus entry.
ZuUIP_SceneUI::ZuUIP_SceneUI(const ZuUIP_SceneUI& other) : ZuUIComponentManager(other) {}
ZuUIP_SceneUI::~ZuUIP_SceneUI() = default;

// Gathers the screens already in the hierarchy by type or child name and makes the others from
// templates. Popups opened through static functions go into the shared handles, the rest into
// members.
void ZuUIP_SceneUI::Initialize() {
    SceneUIStatics& shared = SceneUIShared();
    shared.sceneUI = this;

    _uiExpedition = AddByFind<ZuUIP_ExpeditionUI>(false, true);
    _uiBattlePreparation = AddUI<ZuUIComponent>(FindByTypeName(transform(), TYPE_BATTLE_PREPARATION), false, true);
    _uiSearch = AddByFind<ZuUIP_SearchUI>(false, true);
    _uiBattle = AddUI<ZuUIComponent>(FindByTypeName(transform(), TYPE_BATTLE), false, true);
    _uiBattleTeamInfo = AddByFind<ZuUIComponent>(CHILD_TEAM_INFO, false, true);
    _uiCursor = AddUI<ZuUIComponent>(FindByTypeName(transform(), TYPE_CURSOR), true, true);

    // The assignment is also the test: the tooltip is switched off only if attaching it gave a
    // box.
    if ((shared.tooltipBox = AttatchUI<ZuUIG_ToolTipBox>(gameObject(), TEMPLATE_TOOLTIP, true)))
        shared.tooltipBox->gameObject()->SetActive(false);

    shared.teamUIInfoPopup = AddUI<ZuUIComponent>(FindByTypeName(transform(), TYPE_TEAM_INFO_POPUP), false, true);

    shared.teamUIInfoItemDetailPopup = AddByMake<ZuUIComponent>(TEMPLATE_TEAM_INFO_ITEM_DETAIL, false, true);
    shared.effectDetailPopup = AddByMake<ZuUIComponent>(TEMPLATE_EFFECT_DETAIL, false, true);
    shared.craftPopup = AddByMake<ZuUIComponent>(TEMPLATE_CRAFT, false, true);
    _resultUIMessageWin = AddByMake<ZuUIComponent>(TEMPLATE_WIN_MESSAGE, false, true);
    _resultUIMessageLose = AddByMake<ZuUIComponent>(TEMPLATE_LOSE_MESSAGE, false, true);

    _resultUIWin = AddByFind<ZuUIComponent>(CHILD_RESULT_WIN, false, true);
    _resultUILose = AddByFind<ZuUIComponent>(CHILD_RESULT_LOSE, false, true);

    _itemDetail = AddByMake<ZuUIP_Expedition_AreaDetailPopUpUI>(TEMPLATE_AREA_DETAIL, false, true);
    _resultUIMessageLoseDDay = AddByMake<ZuUIComponent>(TEMPLATE_LOSE_MESSAGE_DDAY, false, true);
    _tutorialGuideUI = AddByMake<ZuUIP_TutorialGuideUI>(TEMPLATE_GUIDE, false, true);

    _uiSkinCamera = AddByFind<ZuUIP_SkinCameraUI>(true, true);
    // With the Live2D setting off, the skin camera just gathered is taken out again. Its object is
    // fetched first, because the handle is needed to reach it; the component then leaves the
    // manager before the object is destroyed, so the manager is not asked to remove a dead one.
    if (!ZuUserConfig::Instance().p_isPVELive2D() && _uiSkinCamera) {
        pf::SceneObject* rig = _uiSkinCamera->gameObject();
        RemoveUI(_uiSkinCamera.Get());
        if (pf::IsValid(rig)) pf::DestroyImmediate(rig);
        _uiSkinCamera.Reset();
    }

    // The flag keeps a repeated Initialize from registering this receiver twice. Without an event
    // manager it stays false, so a later call can still register.
    if (!registered_ && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        registered_ = true;
    }
}

void ZuUIP_SceneUI::OnDestroy() {
    // The manager may already be gone during teardown, so removal needs both the flag and a living
    // manager.
    if (registered_ && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered_ = false;
    ResetStatics();
}

void ZuUIP_SceneUI::RefreshNotchAnchor() {
    // The anchor component is added on the first call and reused after that; if its handle has
    // gone empty, the next call adds a new one.
    if (!notchAnchor) notchAnchor = gameObject()->AddComponent<ZuNotchAnchor>();
    if (ZuNotchAnchor* anchor = notchAnchor.Get()) anchor->UpdateAnchor();
}

// ---- the back key ----

bool ZuUIP_SceneUI::OnBack() {
    // Offers the key to the tooltip, then to the child components from the topmost panel down, and
    // stops at the first that returns true. An exception ends the round, is logged and leaves the
    // key reported as unhandled.
    try {
        if (ZuUIG_ToolTipBox* tooltip = p_tooltipBox(); tooltip && tooltip->OnBack()) return true;
        struct Entry {
            pf::Ref<ZuUIComponent> ui;
            bool hasPanel;
            int depth;
        };
        // The order is fixed before any OnBack runs, as those calls may close or destroy
        // components while the round is still going.
        std::vector<Entry> order;
        for (ZuUIComponent* ui : gameObject()->GetComponentsInChildren<ZuUIComponent>(false)) {
            // If the root were offered the key as one of its own children, this function would
            // call itself without end.
            if (ui == this) continue;
            pf::ui::Panel* panel = ui->gameObject()->GetComponent<pf::ui::Panel>();
            // A component without a panel of its own takes the depth of a panel above it, so it
            // ranks with the window it belongs to.
            if (!panel) panel = ui->gameObject()->GetComponentInParent<pf::ui::Panel>(true);
            order.push_back({pf::Ref<ZuUIComponent>(ui), panel != nullptr, panel ? panel->Depth() : 0});
        }
        // Components with a panel come first, deepest value first, and those without come last.
        // Depths 5, none, 20, 5 become 20, 5, 5, none; the stable sort keeps the two fives in the
        // order in which they were collected.
        std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
            if (a.hasPanel != b.hasPanel) return a.hasPanel;
            return a.hasPanel && a.depth > b.depth;
        });
        // A component an earlier one's back closed or destroyed is skipped.
        for (const Entry& e : order)
            if (ZuUIComponent* ui = e.ui.Get(); ui && ui->OnBack()) return true;
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    }
    return false;
}

// ---- events ----

void ZuUIP_SceneUI::OnEvent(ZuEventMessage eventMessage) {
    // Each pointer is null when its screen, or the one that owns it, is absent, so the cases below
    // test before use.
    ZuUIP_Search_FieldUI* field = _uiSearch ? _uiSearch->p_uiField() : nullptr;
    ZuUIP_Search_StancePopUpUI* stancePopup = field ? field->p_uiStancePopup() : nullptr;
    ZuUIP_Search_MultipleItemPopUpUI* foundItems = _uiSearch ? _uiSearch->p_uiMultipleItem() : nullptr;
    ZuUIP_ExpeditionUI* map = _uiExpedition.Get();
    switch (static_cast<Id>(eventMessage.eventId)) {
    case Id::REQUEST_ROOT_OBJECT:
        // Answers the asker directly: its sender id becomes the receiver, and the root object
        // travels as the boxed parameter.
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(Id::REQUEST_ROOT_OBJECT), kObjId, eventMessage.senderId,
                                {pf::Box(pf::Ref<pf::SceneObject>(gameObject()))});
        return;
    case Id::SCENE_UI_ACTION_SHAKE: PlayShake(); return;
    case Id::ALL_CLOSE_POPUP: AllClosePopup(); return;
    case Id::SEARCH_DICTIONARY_OPEN_COMMAND:
        // While the spot chooser is up, the dictionary, info popup and bag commands are ignored.
        if (!SelectSpotShown()) Open_ItemDicUI();
        return;
    case Id::SEARCH_STANCE_UI_OPEN_COMMAND:
        if (field) field->OnClick_Stance();
        return;
    case Id::SEARCH_STANCE_NORMAL_COMMAND:
        // The stance shortcuts count only while the stance popup is really visible, parents
        // included; otherwise the command is dropped.
        if (SceneUIShownInHierarchy(stancePopup)) stancePopup->OnStanceNormal();
        return;
    case Id::SEARCH_STANCE_SPEED_COMMAND:
        if (SceneUIShownInHierarchy(stancePopup)) stancePopup->OnStanceSpeed();
        return;
    case Id::SEARCH_SELECT_COMMAND:
        // Passes the request on to the battle UI under the original sender. Only the first
        // parameter goes along, or an empty box if there was none.
        if (!SelectSpotShown())
            ZuPvEScene::RegistEvent(static_cast<std::int32_t>(Id::OPEN_INFO_POPUP), eventMessage.senderId,
                                    static_cast<std::int32_t>(Obj::BATTLE_BATTLE_UI),
                                    {eventMessage.param.empty() ? pf::Box() : eventMessage.param[0]});
        return;
    case Id::DICTIONARY_CLOSE_COMMAND: Close_ItemDicUI(); return;
    case Id::STANCE_UI_CLOSE_COMMAND:
        if (stancePopup) stancePopup->Close();
        return;
    case Id::ITEM_APPLY_COMMAND:
        if (auto* itemUse = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(GetActiveItemUsePopup())) itemUse->DirectApplyButton();
        return;
    case Id::ITEM_DROP_COMMAND:
        // With the list of found items on screen, the drop command closes that list and goes no
        // further, so an item-use popup that is open as well does not drop its item.
        if (SceneUIShown(foundItems)) {
            foundItems->Hide();
            return;
        }
        if (auto* itemUse = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(GetActiveItemUsePopup())) itemUse->DirectDrop();
        return;
    case Id::ITEM_MOVE_COMMAND:
        if (auto* itemUse = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(GetActiveItemUsePopup())) itemUse->DirectMoveBag();
        return;
    case Id::ITEM_OPEN_CRAFT_COMMAND:
        if (auto* itemUse = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(GetActiveItemUsePopup())) itemUse->DirectOpenCraft();
        return;
    case Id::ITEM_SELECT_COMMAND:
        // The command needs a number as its first parameter; without one nothing is selected.
        if (const std::optional<std::int32_t> index = SceneUIInt(eventMessage, 0); index && foundItems)
            foundItems->DirectSelectItem(*index);
        return;
    case Id::SELECT_TARGET_COMMAND: SelectTarget(eventMessage); return;
    case Id::EXPEDITION_BAG_OPEN_COMMAND:
        if (!SelectSpotShown() && map) map->OnClick_Btn_ItemList();
        return;
    case Id::EXPEDITION_MENU_COMMAND:
        if (map) map->OnMenu();
        return;
    // Any id without a case above is tried as a text command.
    default: OnUpdateKey(eventMessage); return;
    }
}

// The first parameter picks the branch by exact, case-sensitive match. A message without text
// there, or with an unknown key, changes nothing.
void ZuUIP_SceneUI::OnUpdateKey(const ZuEventMessage& message) {
    const std::string* key = SceneUIText(message, 0);
    if (!key) return;
    ZuUIP_ExpeditionUI* map = _uiExpedition.Get();
    ZuUIP_SearchUI* search = _uiSearch.Get();
    ZuUIP_Search_FieldUI* field = search ? search->p_uiField() : nullptr;
    ZuUIP_Search_RadarUI* radar = search ? search->p_uiRadar() : nullptr;
    ZuUIP_Search_BagUI* bag = search ? search->p_uiBag() : nullptr;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();

    if (*key == "SEARCH_CHANGE_STANCE") {
        if (const std::optional<std::int32_t> stance = SceneUIInt(message, 1)) SetStanceMarkers(*stance);
    } else if (*key == "EXPEDITION") {
        // Going back to the map: the search effect, radar and bag are stopped or hidden before the
        // search screen around them, and the map gets its current data before it is activated.
        if (map) map->CloseMenu();
        if (field) field->StopSearchEff();
        if (radar) radar->Hide();
        SceneUIHide(bag);
        SceneUIHide(search);
        RefreshExpeditionUI();
        if (map) map->SetActive(true);
        SceneUIHide(_uiBattleTeamInfo.Get());
        if (run && map) {
            // Only one unlock animation starts. With p_OpenLab set and p_AutoOpenFieldType at 3,
            // the boss animation is chosen and area 3 is not shown here; 0 or less means no area.
            if (run->p_OpenLab) {
                if (ZuUIP_Expedition_UnLockBoss_OpenUI* boss = map->p_uiUnLockBossAni()) boss->Show();
            } else if (run->p_AutoOpenFieldType > 0) {
                if (ZuUIP_Expedition_UnLockSpotUI_OpenUI* area = map->p_uiUnLockSpotAni())
                    area->Show(run->p_AutoOpenFieldType);
            }
        }
        ZuSoundManager::Instance().PlayBgm(ZuE_PvEBgmType::READY);
    } else if (*key == "EnemySpotted") {
        // Unlike the return to the map, this leaves the search screen itself active and only takes
        // away its radar, bag and buttons.
        if (field) field->StopSearchEff();
        if (radar) radar->Hide();
        SceneUIHide(bag);
        if (field) field->HideButtons();
    } else if (*key == "Ready2Action") {
        SceneUIHide(map);
        // Brings back what "Searching" and "EnemySpotted" took away: dictionary button, bag, radar
        // and field buttons. It does not activate the search screen itself, which OnEnterSearching
        // does.
        if (search) search->SetActive_BtnDic(true);
        if (bag) bag->SetActive(true);
        if (radar) radar->Show();
        // The markers are set from the run's stance, or to 0 when there is no run.
        SetStanceMarkers(run ? static_cast<std::int32_t>(run->p_Stance) : 0);
        if (field) field->ShowButtons();
        if (ZuUIComponent* team = _uiBattleTeamInfo.Get()) {
            team->SetActive(true);
            // The handle holds only the base class, so the team is filled in only if the object
            // really is a team panel. Without a run it is given a null team.
            if (auto* panel = dynamic_cast<ZuUIP_TeamUI*>(team))
                panel->SetTeamInfo(run ? run->myTeam : nullptr, ZuUIP_TeamUI::ZuE_UI_TYPE::Battle);
        }
    } else if (*key == "Searching") {
        if (field) field->HideButtons();
        if (search) search->SetActive_BtnDic(false);
    } else if (*key == "SearchingEnd") {
        if (ZuUIP_Search_EndUI* end = search ? search->p_uiSearchEndUI() : nullptr) end->Show();
    } else if (*key == "ItemFound") {
        ItemFound(message);
    }
}

void ZuUIP_SceneUI::ItemFound(const ZuEventMessage& message) {
    std::shared_ptr<std::vector<Duskwarden::Model::FieldItem>> items;
    // The second parameter carries the list as a shared object; a missing one or one of another
    // type is treated like an empty find.
    if (message.param.size() > 1) items = message.param[1].TryObject<std::vector<Duskwarden::Model::FieldItem>>();
    if (!items || items->empty()) {
        // With nothing to show, no popup will open that could move the search on, so the
        // controller is sent the ready state at once.
        ZuPvEScene::RegistEvent(Id::SEARCH_CHANGE_STATE_READY2ACTION, Obj::SEARCH_CONTROLLER, Obj::SCENE);
        return;
    }
    ZuUIP_SearchUI* search = _uiSearch.Get();
    if (!search) return;
    // A battle start or ally popup on screen takes precedence: the find is not shown and the radar
    // is left as it is.
    if (SceneUIShownInHierarchy(search->p_uiBattleStartUI()) || SceneUIShownInHierarchy(search->p_uiAllyPopup()))
        return;
    // One item opens the item-use popup directly; two or more open the list to choose from.
    if (items->size() == 1) {
        if (auto* itemUse = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(search->p_uiItemUsePopup()))
            itemUse->FoundOpen(items->front());
    } else if (ZuUIP_Search_MultipleItemPopUpUI* found = search->p_uiMultipleItem()) {
        found->Show(*items);
    }
    if (ZuUIP_Search_RadarUI* radar = search->p_uiRadar()) radar->Hide();
}

void ZuUIP_SceneUI::SetStanceMarkers(std::int32_t stance) {
    if (ZuUIP_Search_FieldUI* field = _uiSearch ? _uiSearch->p_uiField() : nullptr) field->SetStance(stance);
}

bool ZuUIP_SceneUI::SelectSpotShown() const {
    const ZuUIP_ExpeditionUI* map = _uiExpedition.Get();
    return map && SceneUIShown(map->p_uiSelectSpot());
}

// ---- screens ----

void ZuUIP_SceneUI::RefreshExpeditionUI() {
    ZuUIP_ExpeditionUI* map = _uiExpedition.Get();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Needs both the map and a running game; without either, the map keeps what it showed before.
    if (!map || !run) return;
    map->Set_DayCount(run->p_SurvivalDay);
    for (const ExpeditionData& area : run->p_ExpeditionDatas) {
        // An open area also gets its explore rate, if the mini map has an entry for its field
        // type; a closed one is only marked as restricted.
        if (area.p_IsOpen) {
            map->FieldOpen(area.fieldType);
            if (ZuUIP_MapItemUI* item = map->p_uiMiniMap() ? map->p_uiMiniMap()->GetFieldByType(area.fieldType)
                                                           : nullptr)
                item->Set_ExploreRate(area.p_ExpeditionRate());
        } else {
            map->FieldRestrict(area.fieldType);
        }
    }
    if (auto* team = dynamic_cast<ZuUIP_TeamUI*>(map->p_uiTeam()))
        team->SetTeamInfo(run->myTeam, ZuUIP_TeamUI::ZuE_UI_TYPE::Expedition);
}

void ZuUIP_SceneUI::ShowExpeditionUI() {
    if (ZuUIP_ExpeditionUI* map = _uiExpedition.Get()) map->SetActive(true);
}

void ZuUIP_SceneUI::FieldOpen(std::int32_t field) {
    if (ZuUIP_ExpeditionUI* map = _uiExpedition.Get()) map->FieldOpen(field);
}

void ZuUIP_SceneUI::FieldRestrict(std::int32_t field) {
    if (ZuUIP_ExpeditionUI* map = _uiExpedition.Get()) map->FieldRestrict(field);
}

void ZuUIP_SceneUI::ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01,
                                       const ExpeditionAreaData* data02) {
    if (ZuUIP_ExpeditionUI* map = _uiExpedition.Get()) map->ShowExplorableSpot(fieldType, data01, data02);
}

void ZuUIP_SceneUI::ShowBattlePreparation(std::int32_t fieldType, const ExpeditionAreaData& areaData,
                                          float preparationTime) {
    if (auto* preparation = dynamic_cast<ZuUIP_BattlePreparationUI*>(_uiBattlePreparation.Get()))
        preparation->Show(fieldType, areaData, preparationTime);
    // The command controller is reset even if the preparation screen was absent, and only after
    // that screen was told to show.
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (auto* commands = run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr)
        commands->ResetState();
}

void ZuUIP_SceneUI::OnEnterSearching(std::int32_t fieldType, const ExpeditionAreaData* areaData,
                                     std::shared_ptr<ZuPvETeam> userTeam) {
    // Checked before anything is touched, so a call without area data leaves the current screens
    // as they were.
    if (!areaData) {
        ZuLogger::LogError("ExpeditionAreaData is null.");
        return;
    }
    // Popups and the preparation screen go away before the search screen comes up, so none of them
    // is left on top of it.
    AllClosePopup();
    if (auto* preparation = dynamic_cast<ZuUIP_BattlePreparationUI*>(_uiBattlePreparation.Get())) preparation->Hide();
    ZuUIP_SearchUI* search = _uiSearch.Get();
    if (search) {
        search->SetActive(true);
        // The team is handed over by move, so userTeam must not be used below this line.
        if (ZuUIP_Search_RadarUI* radar = search->p_uiRadar()) radar->SetMyTeam(std::move(userTeam));
        if (ZuUIP_Search_BagUI* bag = search->p_uiBag()) {
            bag->SetActive(true);
            bag->Update_Bag();
        }
    }
    const FieldTypeDB* table = GameDB::fieldType();
    const FieldTypeData* row = table ? table->Find(fieldType) : nullptr;
    // The search screen is already open here. An unknown field type therefore keeps the previous
    // background and skips the guide, but does not undo the switch.
    if (!row) {
        ZuLogger::LogError(pf::Format("Failed to find FieldTypeData. [{0}]", fieldType));
        return;
    }
    if (ZuUIP_Search_FieldUI* field = search ? search->p_uiField() : nullptr)
        if (ZuUIP_Search_BackgroundEffect* background = field->p_backgroundEffectUI()) background->SetBg(row);
    ZuUIP_TutorialGuideUI::Show(GUIDE_KEY_SEARCH, nullptr);
}

// Hides the popups without destroying them, so their handles stay valid for the next opening.
// Those never created are skipped, and the tooltip is not among them.
void ZuUIP_SceneUI::AllClosePopup() {
    SceneUIHide(p_uiItemDicPopup());
    SceneUIHide(p_uiItemDetailPopup());
    SceneUIHide(p_teamUIInfoPopup());
    SceneUIHide(p_teamUIInfoItemDetailPopup());
    SceneUIHide(p_effectDetailPopup());
    SceneUIHide(p_craftPopup());
    if (auto* battle = dynamic_cast<ZuUIP_BattleUI*>(_uiBattle.Get())) SceneUIHide(battle->p_enemyInfoPopup());
    if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance()) toast->Hide();
}

void ZuUIP_SceneUI::PlayShake() {
    // One shake object for the root's life: it records the rest position when
    // made, so a shake started while another runs still ends at rest.
    if (!shake_) shake_ = std::make_unique<ZuShakeObject>(transform());
    // The running shake is stopped under the same name before a new one starts, so two routines
    // never move the root at once.
    StopRoutine("PlayShake");
    StartRoutine(shake_->Play(), "PlayShake");
}

// The preparation screen's popup is asked first, then the search screen's. Only one that is
// switched on is returned, so the item commands have no effect when neither is open.
ZuUIComponent* ZuUIP_SceneUI::GetActiveItemUsePopup() const {
    if (auto* preparation = dynamic_cast<ZuUIP_BattlePreparationUI*>(_uiBattlePreparation.Get()))
        if (ZuUIComponent* itemUse = preparation->p_uiItemUsePopup(); SceneUIShown(itemUse)) return itemUse;
    if (ZuUIComponent* itemUse = _uiSearch ? _uiSearch->p_uiItemUsePopup() : nullptr; SceneUIShown(itemUse))
        return itemUse;
    return nullptr;
}

void ZuUIP_SceneUI::SelectTarget(const ZuEventMessage& message) {
    // Sends the same id, sender and parameters on, now addressed to the screen that should take
    // the target.
    ZuPvEScene::RegistEvent(static_cast<std::int32_t>(Id::SELECT_TARGET_COMMAND), message.senderId,
                            GetSelectTargetReceiveID(), message.param);
}

std::int32_t ZuUIP_SceneUI::GetSelectTargetReceiveID() const {
    ZuUIComponent* preparation = _uiBattlePreparation.Get();
    // The craft panel has to be tested before the preparation screen it belongs to, or the second
    // test would claim the target. Craft panel open gives PREPARATION_TEAM_CRAFT_UI, preparation
    // alone PREPARATION_TEAM_UI, and neither BATTLE_TEAM_INFO_UI.
    if (auto* screen = dynamic_cast<ZuUIP_BattlePreparationUI*>(preparation); screen && SceneUIShown(screen->p_teamItemCraft()))
        return static_cast<std::int32_t>(Obj::PREPARATION_TEAM_CRAFT_UI);
    if (SceneUIShown(preparation)) return static_cast<std::int32_t>(Obj::PREPARATION_TEAM_UI);
    return static_cast<std::int32_t>(Obj::BATTLE_TEAM_INFO_UI);
}

// ---- static operations ----

void ZuUIP_SceneUI::ShowTooltip(const std::string& title, const std::string& message, pf::SceneObject* target,
                                E_DIRECTION dir, float addPosX, float addPosY) {
    if (ZuUIG_ToolTipBox* tooltip = p_tooltipBox()) tooltip->ShowMessage(title, message, target, dir, addPosX, addPosY);
}

void ZuUIP_SceneUI::Open_ItemDicUI() {
    SceneUIStatics& shared = SceneUIShared();
    ZuUIP_SceneUI* root = shared.sceneUI.Get();
    // Created once and then reused. This comes before the team-info check, so the popup may be
    // made by a call that does not open it.
    if (!shared.itemDicPopup && root)
        shared.itemDicPopup = root->AddByMake<ZuUIComponent>(TEMPLATE_ITEM_DICTIONARY, false, true);
    // The dictionary does not open while the team info popup is visible.
    if (SceneUIShownInHierarchy(shared.teamUIInfoPopup.Get())) return;
    if (auto* dictionary = dynamic_cast<ZuUIP_ItemDictionaryPopUpUI*>(shared.itemDicPopup.Get()))
        dictionary->Open(ZuUIP_ItemDictionaryPopUpUI::ZuE_DICTIONARY_POPUP_TYPE::Dictionary, nullptr);
}

void ZuUIP_SceneUI::Close_ItemDicUI() {
    // Only closes an existing dictionary; unlike opening, it never creates one.
    if (auto* dictionary = dynamic_cast<ZuUIP_ItemDictionaryPopUpUI*>(p_uiItemDicPopup())) dictionary->Close();
}

namespace {

// The detail popup, made on first use below the root.
ZuUIComponent* SceneUIDetailPopup() {
    SceneUIStatics& shared = SceneUIShared();
    // A destroyed popup reads as an empty handle, so the next call makes a new one. Without a
    // living root nothing can be made and the result is null.
    if (!shared.itemDetailPopup)
        if (ZuUIP_SceneUI* root = shared.sceneUI.Get())
            shared.itemDetailPopup = root->AddByMake<ZuUIComponent>(ZuUIP_SceneUI::TEMPLATE_ITEM_DETAIL, true, true);
    return shared.itemDetailPopup.Get();
}

// The dictionary's swipe detection ends while the detail is open.
void SceneUIStopDictionaryRoutines() {
    if (ZuUIComponent* dictionary = ZuUIP_SceneUI::p_uiItemDicPopup()) dictionary->StopAllRoutines();
}

} // namespace

void ZuUIP_SceneUI::Open_ItemDetailUI(const std::vector<const ItemData*>& list, const ItemData* item) {
    // The detail is opened first and the dictionary's routines are stopped after it.
    // Back_DetailToDicUI is the counterpart that starts the gesture again.
    if (auto* detail = dynamic_cast<ZuUIP_ItemDetailPopUpUI*>(SceneUIDetailPopup())) detail->Open(list, item);
    SceneUIStopDictionaryRoutines();
}

void ZuUIP_SceneUI::Open_ItemDetailUI(const ItemData* item, bool push) {
    if (auto* detail = dynamic_cast<ZuUIP_ItemDetailPopUpUI*>(SceneUIDetailPopup())) detail->Open(item, push);
    SceneUIStopDictionaryRoutines();
}

void ZuUIP_SceneUI::Back_DetailToDicUI() {
    // The gesture restarts only if the dictionary is still visible behind the detail, since a
    // detail can also be opened without it.
    if (auto* detail = dynamic_cast<ZuUIP_ItemDetailPopUpUI*>(p_uiItemDetailPopup())) detail->Close();
    if (auto* dictionary = dynamic_cast<ZuUIP_ItemDictionaryPopUpUI*>(p_uiItemDicPopup());
        SceneUIShownInHierarchy(dictionary))
        dictionary->ExecuteGesture();
}

void ZuUIP_SceneUI::Close_ItemDetailUI() {
    // Closes the dictionary as well as the detail; to return from the detail to the dictionary,
    // use Back_DetailToDicUI.
    Close_ItemDicUI();
    if (auto* detail = dynamic_cast<ZuUIP_ItemDetailPopUpUI*>(p_uiItemDetailPopup())) detail->Close();
}

void ZuUIP_SceneUI::OpenTeamUIItemDetailPopup(const Duskwarden::Model::FieldItem& fieldItem) {
    // Relies on the popup made in Initialize and does not create one, so before that, or after a
    // reset, the call does nothing.
    if (auto* popup = dynamic_cast<ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp*>(p_teamUIInfoItemDetailPopup()))
        popup->SetData(fieldItem);
}

void ZuUIP_SceneUI::OpenCraftPopup(std::int32_t popupType, const ItemData* itemData,
                                   const std::shared_ptr<ZuPvECharacter>& target) {
    if (auto* craft = dynamic_cast<ZuUIP_CraftPopUpUI*>(p_craftPopup())) craft->Open(popupType, itemData, target);
}

bool ZuUIP_SceneUI::IsActiveSearch() {
    const ZuUIP_SceneUI* root = sceneUI();
    if (!root) return false;
    const ZuUIP_ExpeditionUI* map = root->p_uiExpedition();
    const ZuUIComponent* preparation = root->p_uiBattlePreparation();
    const ZuUIP_SearchUI* search = root->p_uiSearch();
    // True only if all three screens exist, map and preparation are switched off and search is on.
    // A missing map or preparation screen gives false rather than counting as closed.
    return map && !map->activeSelf() && preparation && !preparation->activeSelf() && search && search->activeSelf();
}

} // namespace Duskwarden::PvE
