/*
 * Registers the team room's player item and the invite popup with its rows. The player item gets a
 * type name but no template here, while the popup and its row get both.
 */
#include "core/ui/ZuUIManager.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/gameready/ZuUIL_GameReady_TeamRoom_Player_Item.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_InviteFriend_Popup.h"
#include "lobby/shell/ZuUIL_InviteFrined_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

void RegisterLobbyTeamPrepare() {
    pf::TypeRegistry::Register<ZuUIL_GameReady_TeamRoom_Player_Item>("ZuUIL_GameReady_TeamRoom_Player_Item");
    pf::TypeRegistry::Register<ZuUIL_InviteFriend_Popup>("ZuUIL_InviteFriend_Popup");
    // The spelling "InviteFrined" is part of the registered name, so a lookup by string has to use
    // it as it stands.
    pf::TypeRegistry::Register<ZuUIL_InviteFrined_Item, ZuUIScrollViewItem>("ZuUIL_InviteFrined_Item");
    pf::RegisterTemplate("UIL_InviteFriend_Popup", ZuUIL_InviteFriend_Popup::BuildTemplate);
    // The row's template name is the popup's own constant, which keeps the two in step.
    pf::RegisterTemplate(ZuUIL_InviteFriend_Popup::ITEM_TEMPLATE, ZuUIL_InviteFrined_Item::BuildTemplate);
}
