#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/CharAnimationControl.h"
#include "battle/session/panels/Ingame_SmartCommand.h"
#include "battle/session/panels/PanelTooltip.h"
#include "battle/session/panels/ParticleScaleManager.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// The tooltip, the smart command, the attack particles and the idle
// animation: their types and the panels' templates. The scenario contexts
// need no registration: Ingame::InitScenario builds them.
void RegisterSmallHudParts() {
    RegisterIngamePanel<PanelTooltip>("PanelTooltip").Method("OnClickButton", &PanelTooltip::OnClickButton);
    RegisterIngamePanel<Ingame_SmartCommand>("Ingame_SmartCommand").Method("Execute", &Ingame_SmartCommand::Execute);
    pf::TypeRegistry::Register<ParticleScaleManager, pf::ScriptBehaviour>("ParticleScaleManager");
    pf::TypeRegistry::Register<CharAnimationControl, pf::ScriptBehaviour>("CharAnimationControl")
        .Method("Initialize", &CharAnimationControl::Initialize)
        .Method("SetHit", &CharAnimationControl::SetHit)
        .Method("SetNextIdle", &CharAnimationControl::SetNextIdle);
    pf::RegisterTemplate("UI/PanelTooltip", &PanelTooltip::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_SmartCommand", &Ingame_SmartCommand::BuildTemplate, pf::TemplateRoot::UI);
}
