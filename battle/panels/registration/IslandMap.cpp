/*
 * Registers the island map panel, its skill icon and its team count view, with a template each for
 * the panel and the icon.
 */
#include "battle/panels/FieldMapSkillIcon.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterIslandMap() {
    pf::TypeRegistry::Register<FieldMapSkillIcon>("FieldMapSkillIcon");
    // The name is the map's constant although the icon class builds the template. The function
    // name without & converts to the same pointer.
    pf::RegisterTemplate(Ingame_MiniMap::kIconTemplate, FieldMapSkillIcon::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<MiniMapTeamCountView>("MiniMapTeamCountView");
    RegisterIngamePanel<Ingame_MiniMap>("Ingame_MiniMap");
    pf::RegisterTemplate("UI/Ingame_MiniMap", &Ingame_MiniMap::BuildTemplate, pf::TemplateRoot::UI);
}
