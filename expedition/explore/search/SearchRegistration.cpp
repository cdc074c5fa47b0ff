/*
 * Makes the search screen's marker classes known to the engine by name and gives the enemy and
 * ally markers a template builder. RegisterSearchController does its work through
 * RegisterSearchScreens, so calling one of them is enough.
 */
#include "expedition/explore/search/SearchRegistration.h"

#include <memory>
#include <utility>

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSearchController() {
    // --- search screen ---
    RegisterSearchScreens();
}

void RegisterSearchScreens() {
    using namespace Duskwarden::PvE;
    // These strings are lookup names, so renaming a class means changing its string as well.
    pf::TypeRegistry::Register<ZuUIP_Search_UserObjectUI, ZuUIComponent>("ZuUIP_Search_UserObjectUI");
    pf::TypeRegistry::Register<ZuUIP_Search_EnemyObjectUI, ZuUIComponent>("ZuUIP_Search_EnemyObjectUI");
    pf::TypeRegistry::Register<ZuUIP_Search_AllyObjectUI, ZuUIComponent>("ZuUIP_Search_AllyObjectUI");
    pf::TypeRegistry::Register<ZuUIP_Search_NoiseRader_EventUI, ZuUIComponent>("ZuUIP_Search_NoiseRader_EventUI");
    // The markers' art is an asset; these templates give each its class
    // and the parts it finds by name.
    pf::RegisterTemplate(ZuUIP_Search_RadarUI::ENEMY_TEMPLATE, &ZuUIP_Search_EnemyObjectUI::BuildTemplate);
    // The template names are constants of the radar class, so the name registered here and the one
    // the radar uses cannot drift apart.
    pf::RegisterTemplate(ZuUIP_Search_RadarUI::ALLY_TEMPLATE, &ZuUIP_Search_AllyObjectUI::BuildTemplate);
}
