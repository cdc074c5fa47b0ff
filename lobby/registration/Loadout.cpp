/*
 * Registers the perk and the potential choice popups together with their rows, then installs
 * LobbyNetScreens as the role through which the server error handling reaches the lobby.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include "core/ui/ZuUITypes.h"
#include "lobby/loadout/LoadoutPick.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Item.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Popup.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Item.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Popup.h"
#include "core/app/Roles.h"
#include "lobby/registration/LobbyNetScreens.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

void RegisterLobbyLoadout() {
    using PerkPopup = ZuUIL_GameReadySetting_Perk_Popup;
    using PerkItem = ZuUIL_GameReadySetting_Perk_Item;
    using PotentialPopup = ZuUIL_GameReadySetting_Potential_Popup;
    using PotentialItem = ZuUIL_GameReadySetting_Potential_Item;
    // Each popup takes four registrations: its own type, its row's type, and a template for each
    // of the two. The row types name ZuUIScrollViewItem as well, as the booster row does; the
    // popups register alone.
    pf::TypeRegistry::Register<PerkPopup>("ZuUIL_GameReadySetting_Perk_Popup");
    pf::TypeRegistry::Register<PerkItem, ZuUIScrollViewItem>("ZuUIL_GameReadySetting_Perk_Item");
    pf::TypeRegistry::Register<PotentialPopup>("ZuUIL_GameReadySetting_Potential_Popup");
    pf::TypeRegistry::Register<PotentialItem, ZuUIScrollViewItem>("ZuUIL_GameReadySetting_Potential_Item");
    pf::RegisterTemplate("UIL_GameReadySetting_Perk_Popup", PerkPopup::BuildTemplate);
    // The row's template name is the popup's own constant, so a change to it there reaches this
    // registration too.
    pf::RegisterTemplate(PerkPopup::ITEM_TEMPLATE, PerkItem::BuildTemplate);
    pf::RegisterTemplate("UIL_GameReadySetting_Potential_Popup", PotentialPopup::BuildTemplate);
    pf::RegisterTemplate(PotentialPopup::ITEM_TEMPLATE, PotentialItem::BuildTemplate);

    // The lobby background and the expired-potential reset of the server error handling.
    dw::SetRole<dw::NetLobbyScreens>(std::make_unique<LobbyNetScreens>());
}
