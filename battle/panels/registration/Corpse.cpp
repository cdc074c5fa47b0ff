/*
 * Registers the corpse panel with its template, and the type of its inventory items, which gets a
 * name but no template.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/Ingame_Corpse.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCorpse() {
    RegisterIngamePanel<Ingame_Corpse>("Ingame_Corpse");
    pf::TypeRegistry::Register<CorpseInvenItem>("CorpseInvenItem");
    pf::RegisterTemplate("UI/Ingame_Corpse", &Ingame_Corpse::BuildTemplate, pf::TemplateRoot::UI);
}
