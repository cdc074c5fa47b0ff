#include "expedition/explore/search/SearchRegistration.h"

#include <memory>
#include <utility>

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "expedition/session/ExpeditionHooks.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSearchController() {
    // --- search screen ---
    RegisterSearchScreens();
}

namespace {

using Duskwarden::PvE::ZuUIP_SceneUI;

Duskwarden::PvE::ZuUIP_Search_RadarUI* SearchRegRadar(ZuUIP_SceneUI& ui) {
    Duskwarden::PvE::ZuUIP_SearchUI* search = ui.p_uiSearch();
    return search ? search->p_uiRadar() : nullptr;
}

} // namespace

void RegisterSearchScreens() {
    using Team = std::shared_ptr<Duskwarden::PvE::ZuPvETeam>;
    using namespace Duskwarden::PvE;
    pf::TypeRegistry::Register<ZuUIP_Search_UserObjectUI, ZuUIComponent>("ZuUIP_Search_UserObjectUI");
    pf::TypeRegistry::Register<ZuUIP_Search_EnemyObjectUI, ZuUIComponent>("ZuUIP_Search_EnemyObjectUI");
    pf::TypeRegistry::Register<ZuUIP_Search_AllyObjectUI, ZuUIComponent>("ZuUIP_Search_AllyObjectUI");
    pf::TypeRegistry::Register<ZuUIP_Search_NoiseRader_EventUI, ZuUIComponent>("ZuUIP_Search_NoiseRader_EventUI");
    // The markers' art is an asset; these templates give each its class
    // and the parts it finds by name.
    pf::RegisterTemplate(ZuUIP_Search_RadarUI::ENEMY_TEMPLATE, &ZuUIP_Search_EnemyObjectUI::BuildTemplate);
    pf::RegisterTemplate(ZuUIP_Search_RadarUI::ALLY_TEMPLATE, &ZuUIP_Search_AllyObjectUI::BuildTemplate);
    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    hooks.battleStartShow = [](ZuUIP_SceneUI& ui, std::function<void()> finish, bool isBoss) {
        Duskwarden::PvE::ZuUIP_SearchUI* search = ui.p_uiSearch();
        if (auto* banner = search ? search->p_uiBattleStartUI() : nullptr)
            banner->Show(std::move(finish), isBoss);
        else if (finish)
            finish();
    };
    // --- radar ---
    hooks.radarAddEnemy = [](ZuUIP_SceneUI& ui, const Team& team, float position) {
        if (auto* radar = SearchRegRadar(ui)) radar->AddEnemy(team, position);
    };
    hooks.radarAddAlly = [](ZuUIP_SceneUI& ui, const Team& team, float position) {
        if (auto* radar = SearchRegRadar(ui)) radar->AddAlly(team, position);
    };
    hooks.radarRemoveEnemy = [](ZuUIP_SceneUI& ui, const Team& team) {
        if (auto* radar = SearchRegRadar(ui)) radar->RemoveEnemy(team);
    };
    hooks.radarRemoveAlly = [](ZuUIP_SceneUI& ui, const Team& team) {
        if (auto* radar = SearchRegRadar(ui)) radar->RemoveAlly(team);
    };
}
