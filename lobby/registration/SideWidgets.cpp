/*
 * Registers the component types of the lobby's side widgets by name and binds no templates.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include "lobby/shell/ZuUIL_LobbyIsmpassButton.h"
#include "lobby/shell/ZuUIL_LobbyTeamChat.h"
#include "lobby/shell/ZuUIL_LobbyYVLive.h"
#include "lobby/shell/ZuUIL_Lobby_TournamentInfo.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbySideWidgets() {
    // The one type here that also exposes a method by name, so its close handler can be reached
    // through the string "OnClick_Btn_Close" as well as by a direct call.
    pf::TypeRegistry::Register<ZuUIL_LobbyYVLive>("ZuUIL_LobbyYVLive")
        .Method("OnClick_Btn_Close", &ZuUIL_LobbyYVLive::OnClick_Btn_Close);
    pf::TypeRegistry::Register<ZuUIL_LobbyIsmpassButton>("ZuUIL_LobbyIsmpassButton");
    pf::TypeRegistry::Register<ZuUIL_LobbyTeamChat>("ZuUIL_LobbyTeamChat");
    pf::TypeRegistry::Register<ZuUIL_LobbyTeamChat_User_Item>("ZuUIL_LobbyTeamChat_User_Item");
    pf::TypeRegistry::Register<ZuUIL_Lobby_TournamentInfo>("ZuUIL_Lobby_TournamentInfo");
}
