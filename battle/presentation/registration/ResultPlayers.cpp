/*
 * Registers the result screen's players list, its row and tooltip types, the reward tab button and
 * the ratio scale. Only the list has a template here.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/presentation/result/OvikRatioScale.h"
#include "battle/presentation/result/OvikRewardTabButton.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterResultPlayers() {
    // The list is an ingame panel; the types below it are plain components entered by name.
    RegisterIngamePanel<Ingame_Result_Players>("Ingame_Result_Players");
    pf::TypeRegistry::Register<ResultPlayerItem>("ResultPlayerItem");
    pf::TypeRegistry::Register<Result_Tooltip>("Result_Tooltip");
    // --- the result's booster tab and aspect stretch ---
    pf::TypeRegistry::Register<OvikRewardTabButton>("OvikRewardTabButton");
    pf::TypeRegistry::Register<OvikRatioScale>("OvikRatioScale");
    pf::RegisterTemplate("UI/Ingame_Result_Players", &Ingame_Result_Players::BuildTemplate, pf::TemplateRoot::UI);
}
