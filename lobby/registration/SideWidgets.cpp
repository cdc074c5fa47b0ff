#include "lobby/registration/LobbyRegistrationParts.h"

#include <deque>
#include <string>

#include "battle/matching/MatchingSocketHooks.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyIsmpassButton.h"
#include "lobby/shell/ZuUIL_LobbyTeamChat.h"
#include "lobby/shell/ZuUIL_LobbyYVLive.h"
#include "lobby/shell/ZuUIL_Lobby_TournamentInfo.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "platform/engine/TypeRegistry.h"

namespace {

ZuUIL_Lobby* Home() { return ZuUIManager::Instance().p_lobbyUI(); }

} // namespace

void RegisterLobbySideWidgets() {
    pf::TypeRegistry::Register<ZuUIL_LobbyYVLive>("ZuUIL_LobbyYVLive")
        .Method("OnClick_Btn_Close", &ZuUIL_LobbyYVLive::OnClick_Btn_Close);
    pf::TypeRegistry::Register<ZuUIL_LobbyIsmpassButton>("ZuUIL_LobbyIsmpassButton");
    pf::TypeRegistry::Register<ZuUIL_LobbyTeamChat>("ZuUIL_LobbyTeamChat");
    pf::TypeRegistry::Register<ZuUIL_LobbyTeamChat_User_Item>("ZuUIL_LobbyTeamChat_User_Item");
    pf::TypeRegistry::Register<ZuUIL_Lobby_TournamentInfo>("ZuUIL_Lobby_TournamentInfo");

    dw::MatchingSocketHooks& matching = dw::MatchingSocketHooks::Get();
    matching.lobbyTournamentInfo = [](std::int32_t count, std::int64_t reward) {
        if (ZuUIL_Lobby* home = Home())
            if (ZuUIL_Lobby_TournamentInfo* info = home->p_tournamentInfo()) info->UpdateTournamentInfo(count, reward);
    };
    matching.lobbyTeamChat = [](const std::deque<std::string>& lines) {
        if (ZuUIL_Lobby* home = Home())
            if (ZuUIL_LobbyTeamChat* panel = home->p_teamChat())
                if (ZuUIL_Chat_Matching* chat = panel->p_chat()) chat->UpdateChat(lines);
    };
}
