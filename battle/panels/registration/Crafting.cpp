// The crafting panel: its type and template.
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/Ingame_MakeItem.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCrafting() {
    // The type goes by the plain class name and the template by the same name after "UI/"; the two
    // strings must be changed separately.
    RegisterIngamePanel<Ingame_MakeItem>("Ingame_MakeItem");
    pf::RegisterTemplate("UI/Ingame_MakeItem", &Ingame_MakeItem::BuildTemplate, pf::TemplateRoot::UI);
}
