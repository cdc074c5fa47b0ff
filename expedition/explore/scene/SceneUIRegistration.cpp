/*
 * Makes the expedition's screens known to the engine by name. Component types go into
 * pf::TypeRegistry, and the popups and overlays that are built on their own go in as templates,
 * each a name paired with a build function. Everything happens in one call that creates no screen
 * objects itself; objects come later, when something looks up a name registered here. The same
 * call also resets the static state of the screen root ZuUIP_SceneUI, so it belongs to start-up
 * and not to a running scene.
 */
#include "expedition/explore/scene/SceneUIRegistration.h"

#include <string>
#include <string_view>

#include "core/config/ZuConstants.h"
#include "expedition/explore/input/ZuPvECommandOverlay.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
// --- unlock screen ---
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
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
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/ZuUIComponent.h"

// The string is the key a lookup by name uses, and the compiler does not tie it to the class. If a
// class is renamed, its string and whatever looks it up have to change together. Each string here
// is the class name without its namespace.
void RegisterSceneUI() {
    using namespace Duskwarden::PvE;
    // --- scene screen root ---
    pf::TypeRegistry::Register<ZuUIP_SceneUI, ZuUIComponentManager>("ZuUIP_SceneUI");
    // The second type argument is the base the class is registered under. Screens that manage
    // parts of their own name ZuUIComponentManager, single parts name ZuUIComponent. Keep it in
    // step with the class declaration when a base changes.
    pf::TypeRegistry::Register<ZuUIP_ExpeditionUI, ZuUIComponentManager>("ZuUIP_ExpeditionUI");
    pf::TypeRegistry::Register<ZuUIP_MapUI, ZuUIComponentManager>("ZuUIP_MapUI");
    pf::TypeRegistry::Register<ZuUIP_MapItemUI, ZuUIComponent>("ZuUIP_MapItemUI");
    pf::TypeRegistry::Register<ZuUIP_SurvivalDayUI, ZuUIComponent>("ZuUIP_SurvivalDayUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_SelectSpotUI, ZuUIComponent>("ZuUIP_Expedition_SelectSpotUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_UnLockSpotUI_OpenUI, ZuUIComponent>(
        "ZuUIP_Expedition_UnLockSpotUI_OpenUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_UnLockBoss_OpenUI, ZuUIComponent>("ZuUIP_Expedition_UnLockBoss_OpenUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_AreaDetailPopUpUI, ZuUIComponent>("ZuUIP_Expedition_AreaDetailPopUpUI");
    pf::TypeRegistry::Register<ZuUIP_SearchUI, ZuUIComponentManager>("ZuUIP_SearchUI");
    pf::TypeRegistry::Register<ZuUIP_Search_FieldUI, ZuUIComponentManager>("ZuUIP_Search_FieldUI");
    // Registered without a base argument, unlike its neighbours, so the registry's default
    // applies.
    pf::TypeRegistry::Register<ZuUIP_Search_BackgroundEffect>("ZuUIP_Search_BackgroundEffect");
    pf::TypeRegistry::Register<ZuUIP_Search_StancePopUpUI, ZuUIComponent>("ZuUIP_Search_StancePopUpUI");
    pf::TypeRegistry::Register<ZuUIP_Search_RadarUI, ZuUIComponent>("ZuUIP_Search_RadarUI");
    pf::TypeRegistry::Register<ZuUIP_Search_BagUI, ZuUIComponent>("ZuUIP_Search_BagUI");
    pf::TypeRegistry::Register<ZuUIP_Search_MultipleItemPopUpUI, ZuUIComponent>("ZuUIP_Search_MultipleItemPopUpUI");
    pf::TypeRegistry::Register<ZuUIP_Search_AlliancePopupUI, ZuUIComponent>("ZuUIP_Search_AlliancePopupUI");
    pf::TypeRegistry::Register<ZuUIP_Search_BattleStartUI, ZuUIComponent>("ZuUIP_Search_BattleStartUI");
    pf::TypeRegistry::Register<ZuUIP_Search_EndUI, ZuUIComponent>("ZuUIP_Search_EndUI");
    pf::TypeRegistry::Register<ZuUIP_SkinCameraUI, ZuUIComponentManager>("ZuUIP_SkinCameraUI");
    // Runs on every call, so registering a second time also resets the screen root's statics.
    ZuUIP_SceneUI::ResetStatics();
    // --- the area detail popup and the guide on their own ---
    pf::RegisterTemplate(ZuUIP_SceneUI::TEMPLATE_AREA_DETAIL, &ZuUIP_Expedition_AreaDetailPopUpUI::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Only the address of BuildTemplate is handed over; the guide's objects are made when the
    // template is built. TemplateRoot::UI marks the root as a UI object. The area detail popup
    // appears twice in this function, as a component type and as a template, because it is both a
    // part of a screen and something built on its own.
    pf::RegisterTemplate(ZuUIP_SceneUI::TEMPLATE_GUIDE, &ZuUIP_TutorialGuideUI::BuildTemplate, pf::TemplateRoot::UI);
    // --- key hints ---
    pf::RegisterTemplate(std::string(ZuConstants::Command::OVERLAY_TEMPLATES), &ZuPvECommandOverlay::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- area detail popup ---
    pf::TypeRegistry::Register<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI, ZuUIComponent>(
        "ZuUIP_Expedition_AreaDetailPopUp_CategoryUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI, ZuUIComponent>(
        "ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_UnLockSpotUI, ZuUIComponentManager>("ZuUIP_Expedition_UnLockSpotUI");
    // The base here is ZuUIP_MapItemUI, itself registered further up under ZuUIComponent, so an
    // unlock screen's item is also a map item.
    pf::TypeRegistry::Register<ZuUIP_MapItemUI_UnlockSpotUI, ZuUIP_MapItemUI>("ZuUIP_MapItemUI_UnlockSpotUI");
    pf::TypeRegistry::Register<ZuUIP_Expedition_UnLockSpotUI_Detail, ZuUIComponent>(
        "ZuUIP_Expedition_UnLockSpotUI_Detail");
    // A row of a scroll list, hence the base ZuUIScrollViewItem instead of ZuUIComponent.
    pf::TypeRegistry::Register<ZuUIP_Expedition_UnLockSpotUI_Detail_Item, ZuUIScrollViewItem>(
        "ZuUIP_Expedition_UnLockSpotUI_Detail_Item");
}
