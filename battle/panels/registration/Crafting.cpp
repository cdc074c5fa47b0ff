// The crafting panel: its type and template and the failed-reply slots that
// lead to it.
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/session/panels/PanelFailureSlots.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCrafting() {
    RegisterIngamePanel<Ingame_MakeItem>("Ingame_MakeItem");
    pf::RegisterTemplate("UI/Ingame_MakeItem", &Ingame_MakeItem::BuildTemplate, pf::TemplateRoot::UI);

    dw::ChainPanelFailureSlots<Ingame_MakeItem>(dw::IngameRequestFailedHooks::Panel::MakeItem);
}
