#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/PanelTeamStatus.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/TeamScore.h"
#include "battle/panels/TeamSearchResultView.h"
#include "battle/panels/TeamStatusSender.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterTeamHud() {
    pf::TypeRegistry::Register<TeamReviveView>("TeamReviveView");
    pf::TypeRegistry::Register<TeamScore>("TeamScore");
    pf::TypeRegistry::Register<TeamSearchResultView>("TeamSearchResultView");
    pf::TypeRegistry::Register<TeamEquipedItem>("TeamEquipedItem");
    pf::TypeRegistry::Register<TeamStatusSender>("TeamStatusSender");
    pf::TypeRegistry::Register<TeamPlayerStatusViewEntry>("TeamPlayerStatusViewEntry");

    RegisterIngamePanel<PanelTeamStatus>("PanelTeamStatus");
    pf::RegisterTemplate("UI/PanelTeamStatus", &PanelTeamStatus::BuildTemplate, pf::TemplateRoot::UI);

    // --- The HUD's team score ---
    auto& hud = dw::IngameHudHooks::Get();
    hud.teamScoreBuildContent = [](pf::SceneObject& teamScore) { TeamScore::Build(teamScore); };
    hud.teamScoreInit = [](pf::SceneObject& teamScore, int myTeamNumber, int otherTeamNumber, int myTeamScore,
                           int otherTeamScore) {
        if (auto* score = teamScore.GetComponent<TeamScore>())
            score->Init(myTeamNumber, otherTeamNumber, TeamScore::DefaultGoalScore, myTeamScore, otherTeamScore);
    };
}
