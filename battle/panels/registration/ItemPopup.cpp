// The item popup: its type and template.
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/items/FindedItemFrame.h"
#include "battle/panels/items/ItemPopup_Option.h"
#include "battle/panels/items/ItemToolTip.h"
#include "battle/panels/items/Item_Properties.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/panels/items/ItempopupSkillTooptip.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// Only the popup as a whole gets a template; the frames and widgets in between are registered by
// type name alone.
void RegisterItemPopup() {
    RegisterIngamePanel<Ingame_ItemPopup>("Ingame_ItemPopup");
    pf::TypeRegistry::Register<FindedItemFrame>("FindedItemFrame");
    pf::TypeRegistry::Register<ItemPopup_Option>("ItemPopup_Option");
    pf::TypeRegistry::Register<Item_Properties>("Item_Properties");
    pf::TypeRegistry::Register<Item_PropertyItem>("Item_PropertyItem");
    // This tooltip and the alert below have a Build of their own that adds the children and the
    // component to an object passed in.
    pf::TypeRegistry::Register<ItempopupSkillTooptip>("ItempopupSkillTooptip");
    pf::TypeRegistry::Register<Item_VeteranAlertPopup>("Item_VeteranAlertPopup");
    pf::TypeRegistry::Register<ItemToolTip>("ItemToolTip");
    // Passes the function's address, so no popup is built at registration.
    pf::RegisterTemplate("UI/Ingame_ItemPopup", &Ingame_ItemPopup::BuildTemplate, pf::TemplateRoot::UI);
}
