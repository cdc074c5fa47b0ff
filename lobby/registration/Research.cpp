#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "lobby/research/ZuUIL_ExperimentPart_Potential.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyResearch() {
    pf::TypeRegistry::Register<ZuUIL_Experiment>("ZuUIL_Experiment");
    pf::TypeRegistry::Register<ZuUIL_ExperimentPart_Perk>("ZuUIL_ExperimentPart_Perk");
    pf::TypeRegistry::Register<ZuUIL_ExperimentPart_Preset>("ZuUIL_ExperimentPart_Preset");
    pf::TypeRegistry::Register<ZuUIL_ExperimentPart_Potential>("ZuUIL_ExperimentPart_Potential");
    pf::TypeRegistry::Register<ZuUIL_Experiment_PerkItem>("ZuUIL_Experiment_PerkItem");
    pf::TypeRegistry::Register<ZuUIL_Experiment_PotentialItem>("ZuUIL_Experiment_PotentialItem");
    pf::RegisterTemplate("UIL_Experiment", ZuUIL_Experiment::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_Experiment_Perk_Edit>("ZuUIL_Experiment_Perk_Edit");
    pf::RegisterTemplate("UIL_Experiment_Perk_Edit", ZuUIL_Experiment_Perk_Edit::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIL_Experiment_PerkItem", ZuUIL_Experiment_PerkItem::BuildTemplate);
    pf::RegisterTemplate("UIL_Experiment_PotentialItem", ZuUIL_Experiment_PotentialItem::BuildTemplate);
}
