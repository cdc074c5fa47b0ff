/*
 * Registers the preset part, its list item type and the item's template under the name the part
 * declares. The part gets no template here because ZuUIL_Experiment::BuildTemplate builds it as a
 * child of the research screen.
 */
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ZuUIL_ExperimentPart_Preset.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyPresets() {
    pf::TypeRegistry::Register<ZuUIL_ExperimentPart_Preset>("ZuUIL_ExperimentPart_Preset");
    pf::TypeRegistry::Register<ZuUIL_Experiment_Preset_Item>("ZuUIL_Experiment_Preset_Item");
    pf::RegisterTemplate(ZuUIL_ExperimentPart_Preset::kItemTemplate, ZuUIL_Experiment_Preset_Item::BuildTemplate);
}
