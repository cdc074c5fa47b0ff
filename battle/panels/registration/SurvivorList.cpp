/*
 * Registers the survivor list panel, its row type and the result detail item under their class
 * names, and gives the panel a template.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/PlayerListItem.h"
#include "battle/panels/ResultDetailItem.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSurvivorList() {
    RegisterIngamePanel<Ingame_AliveList>("Ingame_AliveList");
    pf::TypeRegistry::Register<AliveListItem>("AliveListItem");
    pf::TypeRegistry::Register<ResultDetailItem>("ResultDetailItem");
    // Neither the row nor the detail item has a template beside this one.
    pf::RegisterTemplate("UI/Ingame_AliveList", &Ingame_AliveList::BuildTemplate, pf::TemplateRoot::UI);
}
