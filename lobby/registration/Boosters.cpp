/*
 * Registers the booster row and the two help popups by name, each with the function that builds
 * its template.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include "lobby/gameready/ZuUIL_GameReady_Help_Popup.h"
#include "lobby/gameready/ZuUIL_GameReady_Help_TipPopup.h"
#include "lobby/loadout/LoadoutTickList.h"
#include "lobby/loadout/ZuUIL_GameReady_Booster_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

void RegisterLobbyBoosters() {
    using Item = ZuUIL_GameReady_Booster_Item;
    using Help = ZuUIL_GameReady_Help_Popup;
    using Tip = ZuUIL_GameReady_Help_TipPopup;
    pf::TypeRegistry::Register<Item, ZuUIScrollViewItem>("ZuUIL_GameReady_Booster_Item");
    pf::TypeRegistry::Register<Help>("ZuUIL_GameReady_Help_Popup");
    pf::TypeRegistry::Register<Tip>("ZuUIL_GameReady_Help_TipPopup");
    // The row's template name comes from the list class, so the name registered here and the
    // constant in LoadoutTickList cannot drift apart. The two popup names are spelled out here.
    pf::RegisterTemplate(LoadoutTickList::ITEM_TEMPLATE, Item::BuildTemplate);
    pf::RegisterTemplate("UIL_GameReady_Help", Help::BuildTemplate);
    pf::RegisterTemplate("UIL_GameReady_Help_TipPopup", Tip::BuildTemplate);
}
